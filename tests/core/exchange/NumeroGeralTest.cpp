/*
 * Pins down how doubles are written as general number text and how the number at the start of a
 * byte key is read. The first suite feeds doubles straight to Formata. The second sends a key
 * through LeNumeroInicial and then Formata, and uses the length of that text as the yardstick for
 * TextoInicialMaisCurtoQue, so the two routes cannot drift apart unnoticed.
 */
#include "core/exchange/NumeroGeral.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace std::string_view_literals;

namespace {

struct CasoFormato {
    const char* nome;
    double valor;
    const char* texto;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the struct's
// namespace; without it a failure would print the parameter as raw bytes.
void PrintTo(const CasoFormato& c, std::ostream* os) { *os << c.nome; }


class FormatoGeralTest : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatoGeralTest, EscreveComoNumeroGeral)
{
    EXPECT_EQ(NumeroGeral::Formata(GetParam().valor), QString::fromUtf8(GetParam().texto));
}

// The cases sit on both sides of each switch in form. Fifteen nines stay plain while 1e15 takes an
// exponent, and 0.0001 stays plain while 0.00001 becomes 1E-05. Sixteen nines do not fit in
// fifteen digits, so rounding carries all the way up to 1E+16.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoGeralTest,
    ::testing::Values(CasoFormato{"Zero", 0, "0"},
                      CasoFormato{"Inteiro", 12345, "12345"},
                      CasoFormato{"QuinzeDigitos", 999999999999999.0, "999999999999999"},
                      CasoFormato{"DezElevadoAQuinze", 1e15, "1E+15"},
                      CasoFormato{"ExpoenteComMantissa", 1.2345678e23, "1,2345678E+23"},
                      CasoFormato{"ArredondaEmQuinzeDigitos", 1234567890123456789.0, "1,23456789012346E+18"},
                      CasoFormato{"NovesSobemParaOProximo", 9999999999999999.0, "1E+16"},
                      CasoFormato{"ExpoenteDeTresDigitos", 1e100, "1E+100"},
                      CasoFormato{"Fracao", 12.5, "12,5"},
                      CasoFormato{"FracaoLonga", 1.0 / 3.0, "0,333333333333333"},
                      CasoFormato{"DezMilesimos", 0.0001, "0,0001"},
                      CasoFormato{"AbaixoDeDezMilesimos", 0.00001, "1E-05"},
                      CasoFormato{"Negativo", -1234.5, "-1234,5"},
                      CasoFormato{"NegativoGrande", -2.5e20, "-2,5E+20"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoChave {
    const char* nome;
    // A view with its own length, because the Nul case holds a zero byte followed by eight digits;
    // a plain C string would end at that byte and test an empty key instead.
    std::string_view chave;
    const char* texto; // the general number text of the key's leading number
};

void PrintTo(const CasoChave& c, std::ostream* os) { *os << c.nome; }


class NumeroChaveTest : public ::testing::TestWithParam<CasoChave> {};

// The shortcut that spares the text for most keys gives the same answer as making it.
TEST_P(NumeroChaveTest, NumeroInicialEComprimentoConferem)
{
    const CasoChave& c = GetParam();
    const QByteArrayView chave(c.chave.data(), qsizetype(c.chave.size()));
    const QString texto = NumeroGeral::Formata(NumeroGeral::LeNumeroInicial(chave));
    EXPECT_EQ(texto, QString::fromLatin1(c.texto));
    // The longest expected text has 20 characters, so limits up to 22 cover both answers for every
    // case. The comparison is strict: "99999" is not shorter than 5 but is shorter than 6.
    for (qsizetype limite = 1; limite <= 22; ++limite)
        EXPECT_EQ(NumeroGeral::TextoInicialMaisCurtoQue(chave, limite), texto.size() < limite) << "limite " << limite;
}

// Rounding decides the text length in several keys. 19999999999999499999 keeps fifteen digits as
// 1,99999999999995E+19, whereas twenty digits with nines throughout after the 1 collapse to 2E+19.
// A 1 in the fifteenth place survives, and one in the sixteenth is rounded away.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroChaveTest,
    ::testing::Values(
        CasoChave{"ChaveDeCotacao", "123456780001950001232019"sv, "1,2345678000195E+23"},
        CasoChave{"ChaveDeProposta", "123456780001950001232019112345678000195"sv, "1,2345678000195E+38"},
        CasoChave{"ChaveCpfComBrancosNoFim", "123456780001950001232019012345678909   "sv, "1,2345678000195E+35"},
        CasoChave{"Vazia", ""sv, "0"},
        CasoChave{"Brancos", "                                       "sv, "0"},
        CasoChave{"Letras", "ABC123"sv, "0"},
        CasoChave{"Nul", "\0" "12345678"sv, "0"},
        CasoChave{"ZerosANaoContam", "000000000099999"sv, "99999"},
        CasoChave{"CemMil", "100000"sv, "100000"},
        CasoChave{"AbaixoDeCemMil", "99999 ABC"sv, "99999"},
        CasoChave{"BrancosNoMeioSaoIgnorados", "  123 45 6X789"sv, "123456"},
        CasoChave{"TabELinhaSaoIgnorados", "12\t34\n56"sv, "123456"},
        CasoChave{"DezElevadoAQuinze", "1000000000000000"sv, "1E+15"},
        CasoChave{"QuaseDezElevadoADezesseis", "9999999999999999"sv, "1E+16"},
        CasoChave{"NovesQueSobem", "19999999999999999999"sv, "2E+19"},
        CasoChave{"NovesQueNaoSobem", "19999999999999499999"sv, "1,99999999999995E+19"},
        CasoChave{"ZerosEUmNoDecimoQuinto", "1000000000000010000"sv, "1,00000000000001E+18"},
        CasoChave{"ZerosEUmNoDecimoSexto", "1000000000000001000"sv, "1E+18"},
        CasoChave{"ZerosENovesMisturados", "1090000000000000"sv, "1,09E+15"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
