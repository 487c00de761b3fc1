#pragma once

#include <QRect>
#include <QSize>

class QAbstractButton;
class QWidget;

// Sizes and places of the screens are given in twips (1/1440 inch): 15 twips a pixel at
// 96 dpi, scaled by the logical dpi of the widget's screen (or the main screen).
//
// The twips are a screen's design size. Where the main window is too small for it, the whole
// screen is drawn smaller by one factor (DefineEscala): its controls, their fonts, their icons
// and the grids' columns alike, so that nothing of it lies beyond the window. A screen is
// never drawn larger than designed.
namespace Twips {

// Pixels of the widget's screen, times the scale of the screen the widget belongs to.
int Pixels(int twips, const QWidget* referencia = nullptr);
int DePixels(int pixels, const QWidget* referencia = nullptr);
QRect Retangulo(int esquerda, int topo, int largura, int altura, const QWidget* referencia = nullptr);
// Moves and sizes the widget by twips, relative to its parent; the twips are kept, so a new
// scale places it again.
void Posiciona(QWidget& widget, int esquerda, int topo, int largura, int altura);
// A square icon of that side in twips, kept for a new scale as the place is.
void DefineIcone(QAbstractButton& botao, int lado);

// The scale of the screen the widget belongs to: the nearest one set on it or its parents,
// 1 where none is.
double Escala(const QWidget* referencia);
// The largest scale, at most 1, at which a screen of that design size in twips fits into
// that many pixels; never less than 0.6, where a window smaller still scrolls instead.
double EscalaParaCaber(QSize desenho, QSize disponivel, const QWidget* referencia);
// Draws the screen at that scale: every control placed by Posiciona and every icon set by
// DefineIcone again, and every font the screen's controls had when it was first scaled,
// times the scale.
void DefineEscala(QWidget& tela, double escala);

} // namespace Twips
