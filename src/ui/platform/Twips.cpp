#include "ui/platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Twips {

namespace {

double PontosPorPolegada(const QWidget* referencia)
{
    if (referencia) return referencia->logicalDpiX();
    if (const QScreen* tela = QGuiApplication::primaryScreen()) return tela->logicalDotsPerInchX();
    return 96.0;
}

} // namespace

int Pixels(int twips, const QWidget* referencia)
{
    return int(std::lround(twips * PontosPorPolegada(referencia) / 1440.0));
}

int DePixels(int pixels, const QWidget* referencia)
{
    return int(std::lround(pixels * 1440.0 / PontosPorPolegada(referencia)));
}

QRect Retangulo(int esquerda, int topo, int largura, int altura, const QWidget* referencia)
{
    return QRect(Pixels(esquerda, referencia), Pixels(topo, referencia), Pixels(largura, referencia),
                 Pixels(altura, referencia));
}

void Posiciona(QWidget& widget, int esquerda, int topo, int largura, int altura)
{
    widget.setGeometry(Retangulo(esquerda, topo, largura, altura, &widget));
}

} // namespace Twips
