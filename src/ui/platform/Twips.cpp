#include "ui/platform/Twips.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Twips {

namespace {

constexpr const char* kEscala = "mero_twips_escala";
constexpr const char* kRetangulo = "mero_twips_retangulo";
constexpr const char* kIcone = "mero_twips_icone";
constexpr const char* kPontos = "mero_twips_pontos";
constexpr double kMenorEscala = 0.6;

double PontosPorPolegada(const QWidget* referencia)
{
    if (referencia) return referencia->logicalDpiX();
    if (const QScreen* tela = QGuiApplication::primaryScreen()) return tela->logicalDotsPerInchX();
    return 96.0;
}

double PixelsPorTwip(const QWidget* referencia)
{
    return PontosPorPolegada(referencia) * Escala(referencia) / 1440.0;
}

} // namespace

double Escala(const QWidget* referencia)
{
    for (const QWidget* w = referencia; w; w = w->parentWidget()) {
        const QVariant escala = w->property(kEscala);
        if (escala.isValid()) return escala.toDouble();
    }
    return 1.0;
}

int Pixels(int twips, const QWidget* referencia)
{
    return int(std::lround(twips * PixelsPorTwip(referencia)));
}

int DePixels(int pixels, const QWidget* referencia)
{
    return int(std::lround(pixels / PixelsPorTwip(referencia)));
}

QRect Retangulo(int esquerda, int topo, int largura, int altura, const QWidget* referencia)
{
    return QRect(Pixels(esquerda, referencia), Pixels(topo, referencia), Pixels(largura, referencia),
                 Pixels(altura, referencia));
}

void Posiciona(QWidget& widget, int esquerda, int topo, int largura, int altura)
{
    widget.setProperty(kRetangulo, QRect(esquerda, topo, largura, altura));
    widget.setGeometry(Retangulo(esquerda, topo, largura, altura, &widget));
}

void DefineIcone(QAbstractButton& botao, int lado)
{
    botao.setProperty(kIcone, lado);
    const int pixels = Pixels(lado, &botao);
    botao.setIconSize(QSize(pixels, pixels));
}

double EscalaParaCaber(QSize desenho, QSize disponivel, const QWidget* referencia)
{
    if (desenho.isEmpty()) return 1.0;
    const double porTwip = PontosPorPolegada(referencia) / 1440.0;
    const double largura = disponivel.width() / (desenho.width() * porTwip);
    const double altura = disponivel.height() / (desenho.height() * porTwip);
    // Below that the captions are too small to read: the area scrolls to the rest instead.
    return std::clamp(std::min(largura, altura), kMenorEscala, 1.0);
}

void DefineEscala(QWidget& tela, double escala)
{
    QList<QWidget*> widgets = tela.findChildren<QWidget*>();
    widgets.prepend(&tela);
    // The design fonts are read before any of them changes: a child that takes only part
    // of its font from its parent would otherwise be read already scaled. A widget with a
    // style sheet is given its font as well: Qt passes a font change on to it, but not on
    // through it to its own children.
    for (QWidget* w : widgets) {
        const bool propria = w->testAttribute(Qt::WA_SetFont) || w->testAttribute(Qt::WA_StyleSheet);
        if ((w == &tela || propria) && !w->property(kPontos).isValid())
            w->setProperty(kPontos, w->font().pointSizeF());
    }
    tela.setProperty(kEscala, escala);
    for (QWidget* w : widgets) {
        const QVariant pontos = w->property(kPontos);
        if (pontos.isValid() && pontos.toDouble() > 0) {
            QFont fonte = w->font();
            fonte.setPointSizeF(pontos.toDouble() * escala);
            w->setFont(fonte);
        }
    }
    for (QWidget* w : widgets) {
        const QVariant retangulo = w->property(kRetangulo);
        if (retangulo.isValid()) {
            const QRect r = retangulo.toRect();
            w->setGeometry(Retangulo(r.x(), r.y(), r.width(), r.height(), w));
        }
        const QVariant icone = w->property(kIcone);
        if (auto* botao = qobject_cast<QAbstractButton*>(w); botao && icone.isValid())
            DefineIcone(*botao, icone.toInt());
    }
}

} // namespace Twips
