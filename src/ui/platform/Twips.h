#pragma once

#include <QRect>

class QWidget;

// Sizes and places of the screens are given in twips (1/1440 inch): 15 twips a pixel at
// 96 dpi, scaled by the logical dpi of the widget's screen (or the main screen).
namespace Twips {

int Pixels(int twips, const QWidget* referencia = nullptr);
int DePixels(int pixels, const QWidget* referencia = nullptr);
QRect Retangulo(int esquerda, int topo, int largura, int altura, const QWidget* referencia = nullptr);
// Moves and sizes the widget by twips, relative to its parent.
void Posiciona(QWidget& widget, int esquerda, int topo, int largura, int altura);

} // namespace Twips
