/*
 * Checks how screens designed in twips are scaled: first which scale is picked for a given area,
 * through a table of cases, then what a scale does to a live tree of widgets. The second part
 * places the widgets at full size, notes their measures and switches the scale back and forth.
 */
#include "ui/platform/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct CasoEscala {
    const char* nome;
    double largura; // the area, as a share of the design size
    double altura;
    double esperada;
};

class EscalaParaCaberTest : public ::testing::TestWithParam<CasoEscala> {};

TEST_P(EscalaParaCaberTest, MaiorEscalaQueCabe)
{
    const QSize desenho(15000, 9000);
    const QSize pixels(Twips::Pixels(desenho.width()), Twips::Pixels(desenho.height()));
    const QSize area(int(pixels.width() * GetParam().largura), int(pixels.height() * GetParam().altura));
    // The design goes in as twips and the area as pixels. int() cuts fractions of a pixel, hence
    // the tolerance: one pixel in 600 shifts the ratio by about 0.0017.
    EXPECT_NEAR(Twips::EscalaParaCaber(desenho, area, nullptr), GetParam().esperada, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscalaParaCaberTest,
    ::testing::Values(CasoEscala{"MaiorQueODesenho", 2.0, 1.5, 1.0}, CasoEscala{"DoTamanhoDoDesenho", 1.0, 1.0, 1.0},
                      CasoEscala{"LarguraDecide", 0.8, 1.2, 0.8}, CasoEscala{"AlturaDecide", 1.3, 0.9, 0.9},
                      CasoEscala{"PequenaDemaisFicaNaMenor", 0.3, 0.3, 0.6}),
    [](const ::testing::TestParamInfo<CasoEscala>& info) { return std::string(info.param.nome); });

// A screen drawn smaller and back: every place, icon and font comes from the design, never
// from the last drawing, and a box inside a frame with a style sheet follows too.
TEST(DefineEscalaTest, DesenhoReduzidoEDeVoltaSemAcumular)
{
    QWidget tela;
    auto* quadro = new QGroupBox(QStringLiteral("Quadro"), &tela);
    quadro->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    Twips::Posiciona(*quadro, 150, 300, 6000, 3000);
    auto* campo = new QLineEdit(quadro);
    Twips::Posiciona(*campo, 150, 450, 3000, 285);
    auto* botao = new QToolButton(&tela);
    Twips::Posiciona(*botao, 6300, 300, 600, 555);
    Twips::DefineIcone(*botao, 390);
    auto* destacado = new QLineEdit(&tela);
    QFont grande = destacado->font();
    grande.setPointSizeF(12);
    // This field has a font of its own, set before it is placed, while campo keeps the one it
    // inherits; both have to follow the scale.
    destacado->setFont(grande);
    Twips::Posiciona(*destacado, 150, 3450, 3000, 285);
    tela.show();

    // Read after show(), when Qt has applied style sheets and fonts. They are measured because the
    // default font and style vary by platform.
    const double pontos = campo->font().pointSizeF();
    const QRect lugarCampo = campo->geometry();
    const QSize icone = botao->iconSize();

    // If the current font were multiplied by the scale, 12 points would become 6 and stay 6 at
    // scale 1.0. The second round shows that coming back leaves nothing behind.
    for (int vez = 0; vez < 2; ++vez) {
        Twips::DefineEscala(tela, 0.5);
        // Set on tela, yet read from a field nested inside the frame.
        EXPECT_EQ(Twips::Escala(campo), 0.5);
        EXPECT_EQ(quadro->geometry(), QRect(Twips::Pixels(150) / 2, Twips::Pixels(300) / 2, Twips::Pixels(6000) / 2,
                                            Twips::Pixels(3000) / 2));
        EXPECT_EQ(campo->geometry(), Twips::Retangulo(150, 450, 3000, 285, campo));
        EXPECT_EQ(botao->iconSize(), QSize(Twips::Pixels(390, botao), Twips::Pixels(390, botao)));
        EXPECT_DOUBLE_EQ(campo->font().pointSizeF(), pontos * 0.5) << vez;
        EXPECT_DOUBLE_EQ(destacado->font().pointSizeF(), 6.0) << vez;
        // The bold comes from the style sheet and must survive the change of font size.
        EXPECT_TRUE(quadro->font().bold());

        Twips::DefineEscala(tela, 1.0);
        EXPECT_EQ(campo->geometry(), lugarCampo);
        EXPECT_EQ(botao->iconSize(), icone);
        EXPECT_DOUBLE_EQ(campo->font().pointSizeF(), pontos) << vez;
        EXPECT_DOUBLE_EQ(destacado->font().pointSizeF(), 12.0) << vez;
    }
}

} // namespace
