/*
 * Drives a masked input box by keys, clipboard, mouse and direct setting, and checks both the text
 * shown with its markers and the bare characters inside it. The mask is first translated to a Qt
 * input mask, which then decides what enters at each place and which literals are skipped. A
 * setter fills or clears the box without the edited signal that typing raises. Each case builds
 * its own box, so the cases share no widget, while the paste case puts its own text on the
 * application's clipboard.
 */
#include "common/Mascaras.h"
#include "platform/CampoMascarado.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

namespace {

TEST(CampoMascaradoTest, MascaraQtDeCadaMascara)
{
    // A place for a letter or a digit takes either, in capitals.
    EXPECT_EQ(CampoMascarado::MascaraQt(Mascaras::MascaraCnpj), QStringLiteral(">nn.nnn.nnn/nnnn-00;_"));
    // A mask with no letter places gets no leading ">", since there is nothing to turn into
    // capitals. The ";_" at the end is Qt's syntax for the character drawn in an unfilled place.
    EXPECT_EQ(CampoMascarado::MascaraQt(Mascaras::MascaraCpf), QStringLiteral("000.000.000-00;_"));
    EXPECT_EQ(CampoMascarado::MascaraQt(Mascaras::MascaraTelefone), QStringLiteral("(00) 0000-0000;_"));
    // Qt's own mask letters among the literals stay literals.
    EXPECT_EQ(CampoMascarado::MascaraQt(u"#A-9;"), QStringLiteral("0\\A-\\9\\;;_"));
}

TEST(CampoMascaradoTest, ComecaVazioComOsMarcadores)
{
    CampoMascarado campo(Mascaras::MascaraCnpj);
    EXPECT_EQ(campo.TextoExibido(), Mascaras::VazioCnpj);
    EXPECT_EQ(campo.Digitos(), QString());
    EXPECT_TRUE(campo.Vazio());
}

TEST(CampoMascaradoTest, DigitosTecladosEntramNosLugaresEPulamOsLiterais)
{
    CampoMascarado campo(Mascaras::MascaraCnpj);
    QStringList editados;
    QObject::connect(&campo, &CampoMascarado::textoExibidoEditado, [&](const QString& t) { editados.append(t); });
    campo.setCursorPosition(0);

    QTest::keyClicks(&campo, QStringLiteral("12345678"));

    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("12.345.678/____-__"));
    EXPECT_EQ(campo.Digitos(), QStringLiteral("12345678"));
    EXPECT_FALSE(campo.Vazio());
    // One signal per key: the dots and the slash that get skipped on the way add none, so eight
    // digits give eight texts.
    ASSERT_EQ(editados.size(), 8);
    EXPECT_EQ(editados.last(), QStringLiteral("12.345.678/____-__"));

    // Typing goes on from where the cursor stopped, past the slash: 0001 fills the branch places
    // and 81 the two after the hyphen.
    QTest::keyClicks(&campo, QStringLiteral("000181"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("12.345.678/0001-81"));
}

TEST(CampoMascaradoTest, LetrasNaoEntram)
{
    CampoMascarado campo(Mascaras::MascaraCpf);
    campo.setCursorPosition(0);
    // The letter, the hyphen and the space add nothing to Digitos. The bare digits are compared,
    // not the shown text, so the case does not settle which places they landed in.
    QTest::keyClicks(&campo, QStringLiteral("5a2-9 9"));
    EXPECT_EQ(campo.Digitos(), QStringLiteral("5299"));
}

TEST(CampoMascaradoTest, CnpjAlfanumericoDigitadoEmMinusculasApareceEmMaiusculas)
{
    CampoMascarado campo(Mascaras::MascaraCnpj);
    QStringList editados;
    QObject::connect(&campo, &CampoMascarado::textoExibidoEditado, [&](const QString& t) { editados.append(t); });
    campo.setCursorPosition(0);

    // Lower case goes in and capitals come out, in the shown text, in Digitos and in the text the
    // signal carries, so a listener has no need to convert.
    QTest::keyClicks(&campo, QStringLiteral("12abc34501de35"));

    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(campo.Digitos(), QStringLiteral("12ABC34501DE35"));
    ASSERT_FALSE(editados.isEmpty());
    EXPECT_EQ(editados.last(), QStringLiteral("12.ABC.345/01DE-35"));

    // Setting the text follows the same capital rule as typing, and the literals in the given text
    // match those of the mask. The last two places take digits, here 80.
    campo.DefineTextoExibido(QStringLiteral("ab.cde.fgh/ijkl-80"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("AB.CDE.FGH/IJKL-80"));
    EXPECT_EQ(campo.Digitos(), QStringLiteral("ABCDEFGHIJKL80"));
}

// One box, the keys sent to it and what it must show afterwards. The mask is a view that owns
// nothing, so it has to point at text that outlives the registered cases.
struct CasoTecla {
    const char* nome;
    QStringView mascara;
    const char16_t* teclas;
    const char16_t* exibido;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const CasoTecla& caso, std::ostream* os) { *os << caso.nome; }

class TeclaForaDoAsciiTest : public testing::TestWithParam<CasoTecla> {};

// Letters and digits of other alphabets would show in the box and never reach the
// document the checks are given: they do not enter.
TEST_P(TeclaForaDoAsciiTest, NaoEntra)
{
    CampoMascarado campo(GetParam().mascara);
    campo.setCursorPosition(0);
    // The loop sends one UTF-16 unit per event, so a key outside the basic plane would arrive as
    // two halves. The key code is left unknown and the character travels in the event's text.
    for (QChar c : QString::fromUtf16(GetParam().teclas)) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&campo, &tecla);
    }
    EXPECT_EQ(campo.TextoExibido(), QString::fromUtf16(GetParam().exibido));
}

// A refused key uses up no place: in 1ç2É the 1 and the 2 end up side by side as 12. The
// superscript two is in the list because Unicode counts it as a number although it is not one of 0
// to 9.
INSTANTIATE_TEST_SUITE_P(
    Casos, TeclaForaDoAsciiTest,
    testing::Values(CasoTecla{"CnpjLetraAcentuada", Mascaras::MascaraCnpj, u"1ç2É", u"12.___.___/____-__"},
                    CasoTecla{"CnpjAlgarismoArabe", Mascaras::MascaraCnpj, u"1٣2", u"12.___.___/____-__"},
                    CasoTecla{"CpfAlgarismoArabe", Mascaras::MascaraCpf, u"5٣2", u"52_.___.___-__"},
                    CasoTecla{"CpfExpoente", Mascaras::MascaraCpf, u"5²2", u"52_.___.___-__"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CampoMascaradoTest, ColarTextoComLetraForaDoAsciiNaoEntra)
{
    CampoMascarado campo(Mascaras::MascaraCnpj);
    campo.setCursorPosition(0);
    // The paste is refused whole: the 12 at the end would fit the mask, yet the box stays blank.
    QApplication::clipboard()->setText(QStringLiteral("ção12"));
    campo.paste();
    EXPECT_EQ(campo.TextoExibido(), Mascaras::VazioCnpj);

    // After the refused paste the same box still takes a good one, and text without separators is
    // spread over the places as if typed.
    QApplication::clipboard()->setText(QStringLiteral("12abc34501de35"));
    campo.paste();
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("12.ABC.345/01DE-35"));
}

TEST(CampoMascaradoTest, TextoDefinidoLimpaOuPreencheSemAvisarComoEdicao)
{
    CampoMascarado campo(Mascaras::MascaraCpf);
    int editados = 0;
    // The counter listens to the first box, through one filling and one clearing, and must still
    // be zero at the end.
    QObject::connect(&campo, &CampoMascarado::textoExibidoEditado, [&] { ++editados; });

    campo.DefineTextoExibido(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(campo.Digitos(), QStringLiteral("52998224725"));

    campo.DefineTextoExibido(Mascaras::VazioCpf.toString());
    EXPECT_EQ(campo.TextoExibido(), Mascaras::VazioCpf);
    EXPECT_TRUE(campo.Vazio());

    CampoMascarado cnpj(Mascaras::MascaraCnpj);
    // A partly filled text is accepted as it stands: eight digits, with the markers kept in the
    // other places.
    cnpj.DefineTextoExibido(QStringLiteral("12.345.674/____-__"));
    EXPECT_EQ(cnpj.TextoExibido(), QStringLiteral("12.345.674/____-__"));
    EXPECT_EQ(editados, 0);
}

TEST(CampoMascaradoTest, DepoisDeLimpoODigitoVaiParaOPrimeiroLugar)
{
    CampoMascarado campo(Mascaras::MascaraCnpj);
    // The box is not shown by a window, so it gets a fixed size here for the click below to have a
    // known spot, 190 pixels from the left.
    campo.resize(200, 24);
    // Filling and then clearing is what could leave the cursor at the end. No cursor position is
    // set before the keys, so the 11 shows where the box itself put it.
    campo.DefineTextoExibido(QStringLiteral("11.222.333/0001-81"));
    campo.DefineTextoExibido(Mascaras::VazioCnpj.toString());
    QTest::keyClicks(&campo, QStringLiteral("11"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("11.___.___/____-__"));

    // A click far into the blanks still types at the first unfilled place.
    QTest::mouseClick(&campo, Qt::LeftButton, {}, QPoint(campo.width() - 10, campo.height() / 2));
    QTest::keyClicks(&campo, QStringLiteral("2"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("11.2__.___/____-__"));
}

TEST(CampoMascaradoTest, CorDeFundo)
{
    CampoMascarado campo(Mascaras::MascaraData);
    campo.DefineCorFundo(QColor(255, 255, 128));
    EXPECT_EQ(campo.CorFundo(), QColor(255, 255, 128));
    // A second colour has to replace the first, which a getter stuck on the first value would
    // fail.
    campo.DefineCorFundo(Qt::white);
    EXPECT_EQ(campo.CorFundo(), QColor(Qt::white));
}

} // namespace
