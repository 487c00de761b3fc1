/*
 * Feeds key codes to the value and brand cell editors and checks the resulting text and the
 * reported effect. The first suite types whole sequences, carrying the cell text and its "new"
 * flag from one key to the next. The second types a single character into a brand to check which
 * ones the proposal file's code page admits.
 */
#include "proposal/TeclasGrade.h"

#include <gtest/gtest.h>

using TeclasGrade::Efeito;

namespace {

struct CasoTeclas {
    const char* nome;
    bool marca;        // brand column, else unit value
    const char* antes;
    // While true, the first character typed replaces the old text; later ones append, so "55" over
    // "1.234,0000" gives "55".
    bool celulaNova;
    const char* teclas; // typed in order; '\b' is Backspace, '\r' Enter, '\x1b' Esc
    const char* depois;
    bool excedeu;
};

class TeclasTest : public ::testing::TestWithParam<CasoTeclas> {};

TEST_P(TeclasTest, MontaOTextoDaCelula)
{
    const auto& c = GetParam();
    QString celula = QString::fromUtf8(c.antes);
    bool nova = c.celulaNova;
    bool excedeu = false;
    for (const char* k = c.teclas; *k; ++k) {
        // Plain char may be signed; going through unsigned char keeps a byte above 127 from
        // becoming a negative key code.
        const int codigo = static_cast<unsigned char>(*k);
        const Efeito e = c.marca ? TeclasGrade::TeclaMarca(celula, codigo, nova) : TeclasGrade::TeclaValor(celula, codigo, nova);
        // Stays true once set, so a later accepted key cannot hide an earlier excess.
        excedeu = excedeu || e == Efeito::Excedeu;
    }
    EXPECT_EQ(celula.toStdString(), std::string(c.depois));
    EXPECT_EQ(excedeu, c.excedeu);
}

// The value limit is nine digits before the comma, not counting grouping points or leading zeros:
// "012345678" still takes a 9, but "123456789" refuses a 0. Decimals have no limit. Backspace does
// not end the "new" state: from "12", "\b7" first leaves "1", then the 7 replaces it. Brands stop
// at 27 characters.
INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasTest,
    ::testing::Values(
        CasoTeclas{"CelulaNovaSubstitui", false, "1.234,0000", true, "5", "5", false},
        CasoTeclas{"DepoisAcrescenta", false, "1.234,0000", true, "55", "55", false},
        CasoTeclas{"BackspaceEmCelulaNovaApagaUltimo", false, "1.234,0000", true, "\b", "1.234,000", false},
        CasoTeclas{"BackspaceNaoLimpaCelulaNova", false, "12", true, "\b7", "7", false},
        CasoTeclas{"LetraIgnorada", false, "12", false, "a-. ", "12", false},
        CasoTeclas{"Virgula", false, "12", false, ",5", "12,5", false},
        CasoTeclas{"SegundaVirgulaRecusada", false, "1,2", false, ",3", "1,23", false},
        CasoTeclas{"VirgulaEmCelulaNovaSubstitui", false, "1,5000", true, ",5", ",5", false},
        CasoTeclas{"NoveDigitos", false, "", false, "123456789", "123456789", false},
        CasoTeclas{"DecimoDigitoExcede", false, "123456789", false, "0", "123456789", true},
        CasoTeclas{"DecimaisSemLimite", false, "123456789,", false, "123456789", "123456789,123456789", false},
        CasoTeclas{"AgrupadoNoveDigitos", false, "999.999.999,0000", false, "1", "999.999.999,00001", false},
        CasoTeclas{"ZerosAEsquerdaNaoContam", false, "012345678", false, "9", "0123456789", false},
        CasoTeclas{"CelulaNovaIgnoraLimite", false, "123456789", true, "4", "4", false},
        CasoTeclas{"MarcaQualquerCaractere", true, "", false, "Acme-1 ./", "Acme-1 ./", false},
        CasoTeclas{"MarcaEnterIgnorado", true, "X", false, "\r", "X", false},
        CasoTeclas{"MarcaEscIgnorado", true, "X", false, "\x1b", "X", false},
        CasoTeclas{"Marca27Caracteres", true, "12345678901234567890123456", false, "7", "123456789012345678901234567", false},
        CasoTeclas{"Marca28Excede", true, "123456789012345678901234567", false, "8", "123456789012345678901234567", true},
        CasoTeclas{"MarcaBackspace", true, "Acme", false, "\b\b", "Ac", false},
        CasoTeclas{"MarcaNovaSubstitui", true, "Acme", true, "B", "B", false}),
    [](const auto& info) { return std::string(info.param.nome); });

// A brand goes to the proposal file in Windows-1252: a character it cannot hold is not
// taken, rather than written as "?".
struct CasoCaractere {
    const char* nome;
    // A single UTF-16 unit, so an emoji can only arrive as half of a surrogate pair.
    char16_t codigo;
    bool aceito;
};

class TeclaMarcaCodigoPaginaTest : public ::testing::TestWithParam<CasoCaractere> {};

TEST_P(TeclaMarcaCodigoPaginaTest, SoOQueOArquivoGuarda)
{
    QString celula = QStringLiteral("Ab");
    // Not a new cell, so an accepted character is appended to "Ab" and a refused one leaves "Ab"
    // whole.
    bool nova = false;
    const Efeito e = TeclasGrade::TeclaMarca(celula, GetParam().codigo, nova);
    EXPECT_EQ(e, GetParam().aceito ? Efeito::Alterou : Efeito::Nenhum);
    EXPECT_EQ(celula, GetParam().aceito ? QStringLiteral("Ab") + QChar(GetParam().codigo) : QStringLiteral("Ab"));
}

// The euro sign and curly quotes are in Windows-1252 though not in Latin-1, so a Latin-1 check
// would wrongly refuse them. A typed "?" must be accepted too, which rules out treating every "?"
// after conversion as a failed character.
INSTANTIATE_TEST_SUITE_P(Casos, TeclaMarcaCodigoPaginaTest,
                         ::testing::Values(CasoCaractere{"Cedilha", u'ç', true}, CasoCaractere{"Euro", u'€', true},
                                           CasoCaractere{"AspasCurvas", u'\u201C', true},
                                           CasoCaractere{"Interrogacao", u'?', true},
                                           CasoCaractere{"Omega", u'\u03A9', false},
                                           CasoCaractere{"Kanji", u'\u6F22', false},
                                           CasoCaractere{"MetadeDeEmoji", u'\xD83D', false}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
