/*
 * Fixes how control characters become visible text before they are shown. Plain text gets a
 * backslash, x and two capital hexadecimal digits, whether returned or appended to a string. JSON
 * is treated as bytes already written by Qt, and gets escapes that a parser turns back into the
 * same characters.
 */
#include "core/app/TextoTerminal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

struct CasoEscape {
    const char* nome;
    QString texto;
    QString escapado;
};

void PrintTo(const CasoEscape& c, std::ostream* os) { *os << c.nome; }

class EscapeTerminalTest : public ::testing::TestWithParam<CasoEscape> {};

TEST_P(EscapeTerminalTest, ControlesComoBarraXEDoisDigitos)
{
    EXPECT_EQ(TextoTerminal::Escapado(GetParam().texto), GetParam().escapado);
    // The appending form must keep what the destination already holds.
    QString destino = QStringLiteral("antes|");
    TextoTerminal::AcrescentaEscapado(destino, GetParam().texto);
    EXPECT_EQ(destino, QStringLiteral("antes|") + GetParam().escapado);
}

// A hexadecimal escape in a literal takes every hexadecimal digit after it, so "\x9B31m" would
// begin with the single character U+9B31; that is why U+009B is built apart. The escaped form
// stops at two digits: a carriage return before "0,00" gives \x0D0,00.
INSTANTIATE_TEST_SUITE_P(
    Casos, EscapeTerminalTest,
    ::testing::Values(CasoEscape{"SequenciaEsc", QStringLiteral("a\x1b[2Jb"), QStringLiteral("a\\x1B[2Jb")},
                      CasoEscape{"RetornoDeCarro", QStringLiteral("total\r0,00"), QStringLiteral("total\\x0D0,00")},
                      CasoEscape{"QuebraDeLinhaETabulacao", QStringLiteral("a\nb\tc"), QStringLiteral("a\\x0Ab\\x09c")},
                      CasoEscape{"Nulo", QString(QChar(0)) + u'x', QStringLiteral("\\x00x")},
                      CasoEscape{"Del", QStringLiteral("a\x7f"), QStringLiteral("a\\x7F")},
                      CasoEscape{"CsiDeOitoBits", QString(QChar(0x9B)) + QStringLiteral("31m"), QStringLiteral("\\x9B31m")},
                      CasoEscape{"SoControles", QStringLiteral("\x1b\x1b"), QStringLiteral("\\x1B\\x1B")},
                      CasoEscape{"TextoComum", QStringLiteral("Açaí € 1.234,5600 ☃"), QStringLiteral("Açaí € 1.234,5600 ☃")},
                      CasoEscape{"Vazio", QString(), QString()}),
    [](const auto& info) { return std::string(info.param.nome); });

// Qt's JSON writer escapes U+0000-U+001F itself; DEL and the C1 controls get the same
// form, and the text reads back unchanged.
TEST(JsonTerminalTest, DelEC1ViramEscapesQueVoltamComoEram)
{
    // "°" shares its first UTF-8 byte (0xC2) with the C1 controls and stays as it is.
    const QString valor = QChar(0x9B) + QStringLiteral("a\x1b[1m\r°") + QChar(0x7F) + QChar(0x9B) + QChar(0x85) +
                          QStringLiteral("ç€°") + QChar(0x7F);
    // Compact output has no line breaks of its own, which the loop below would reject as control
    // bytes.
    const QByteArray json = QJsonDocument(QJsonObject{{"v", valor}}).toJson(QJsonDocument::Compact);
    const QByteArray escapado = TextoTerminal::JsonEscapado(json);
    for (const char c : escapado) {
        // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20.
        const auto b = static_cast<unsigned char>(c);
        EXPECT_FALSE(b < 0x20 || b == 0x7F) << escapado.toStdString();
    }
    // In UTF-8 these controls take two bytes, 0xC2 and then 0x9B or 0x85, which the byte loop
    // cannot tell from ordinary text, so they are sought after decoding.
    EXPECT_FALSE(QString::fromUtf8(escapado).contains(QChar(0x9B)));
    EXPECT_FALSE(QString::fromUtf8(escapado).contains(QChar(0x85)));
    EXPECT_TRUE(escapado.contains("\"\\u009ba\\u001b[1m\\r°\\u007f\\u009b\\u0085ç€°\\u007f\"")) << escapado.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(escapado).object()["v"].toString(), valor);
    // Nothing to escape: the same bytes.
    const QByteArray comum = QJsonDocument(QJsonObject{{"v", QStringLiteral("Açaí")}}).toJson();
    // This JSON is indented, so its line breaks must pass through unescaped.
    EXPECT_EQ(TextoTerminal::JsonEscapado(comum), comum);
}

} // namespace
