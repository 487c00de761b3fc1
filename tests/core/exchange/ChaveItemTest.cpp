/*
 * Checks how the 39-character proposal key is built from a quotation key and a supplier's number,
 * and how its parts are shown on screen. Two tables of named cases each feed one parameterised
 * test body, and a plain test covers the person type. The cases rest on one layout: fourteen
 * characters of client CNPJ, six of process number, four of year, one of person type and fourteen
 * of supplier number.
 */
#include "exchange/ChaveItem.h"

#include <gtest/gtest.h>

using namespace ChaveItem;

namespace {

// The values after the name go in, and `chave` is the exact key expected, trailing blanks
// included.
struct CasoComposicao {
    const char* nome;
    const char* chaveCarregada;
    bool pessoaJuridica;
    const char* digitos;
    const char* chave;
};

// googletest finds this through the namespace of the argument, so it has to stay beside the
// struct; a failure then prints the case's name instead of its raw bytes.
void PrintTo(const CasoComposicao& c, std::ostream* os) { *os << c.nome; }


class ComposicaoTest : public ::testing::TestWithParam<CasoComposicao> {};

TEST_P(ComposicaoTest, ComporChavePropostaTemTrintaENoveCaracteres)
{
    const CasoComposicao& c = GetParam();
    const QString chave = ComporChaveProposta(QString::fromLatin1(c.chaveCarregada), c.pessoaJuridica,
                                              QString::fromLatin1(c.digitos));
    EXPECT_EQ(chave, QString::fromLatin1(c.chave));
    EXPECT_EQ(chave.size(), 39);
}

// A CPF is filled with zeros to 11 digits and then with blanks to 14, a CNPJ with zeros to 14:
// 345678909 becomes 00345678909 and three blanks. A prefix shorter than 24 is filled with blanks
// on the right, which keeps the person type at position 25.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComposicaoTest,
    ::testing::Values(
        CasoComposicao{"Cnpj", "123456780001950001232019", true, "11222333000181",
                       "123456780001950001232019111222333000181"},
        CasoComposicao{"Cpf", "123456780001950001232019", false, "12345678909",
                       "123456780001950001232019012345678909   "},
        CasoComposicao{"CnpjAlfanumerico", "123456780001950001232019", true, "12ABC34501DE35",
                       "123456780001950001232019112ABC34501DE35"},
        CasoComposicao{"CnpjComZerosAEsquerda", "123456780001950001232019", true, "1222333000181",
                       "123456780001950001232019101222333000181"},
        CasoComposicao{"CpfComZerosAEsquerda", "123456780001950001232019", false, "345678909",
                       "123456780001950001232019000345678909   "},
        // A proposal reopened and answered again: the old supplier part is replaced.
        CasoComposicao{"ChaveDePropostaAnterior", "123456780001950001232019012345678909   ", true,
                       "11222333000181", "123456780001950001232019111222333000181"},
        // Leading blanks are trimmed first, so the process fields shift left.
        CasoComposicao{"BrancosAntesDaChave", "  1234567800019500012320", false, "12345678909",
                       "1234567800019500012320  012345678909   "},
        CasoComposicao{"ChaveEmBranco", "", true, "11222333000181",
                       "                        111222333000181"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The formatter travels with the row, so functions of one signature share a single test body.
struct CasoExibicao {
    const char* nome;
    QString (*forma)(QStringView);
    const char* entrada;
    const char* saida;
};

void PrintTo(const CasoExibicao& c, std::ostream* os) { *os << c.nome; }


class ExibicaoTest : public ::testing::TestWithParam<CasoExibicao> {};

TEST_P(ExibicaoTest, MostraComoATela)
{
    const CasoExibicao& c = GetParam();
    EXPECT_EQ(c.forma(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.saida));
}

constexpr const char* Proposta = "123456780001950001232019111222333000181";
constexpr const char* PropostaCpf = "123456780001950000452021012345678909   ";

// The CNPJ formatters slice by position and keep their separators where the key runs out, so
// 1234567 gives 12.345.67/-, while the process formatter fills gaps with zeros. A unit is trimmed
// and keeps its last two characters, with a single letter aligned right.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExibicaoTest,
    ::testing::Values(
        CasoExibicao{"CnpjCliente", FormataCnpjCliente, Proposta, "12.345.678/0001-95"},
        CasoExibicao{"CnpjClienteDeChaveCurta", FormataCnpjCliente, "1234567", "12.345.67/-"},
        CasoExibicao{"Processo", FormataProcesso, Proposta, "000123/2019"},
        CasoExibicao{"ProcessoDeOutraChave", FormataProcesso, PropostaCpf, "000045/2021"},
        CasoExibicao{"ProcessoComBrancosEhCompletadoComZeros", FormataProcesso, "12345678000195   123  19", "000123/0019"},
        CasoExibicao{"ProcessoDeChaveCurta", FormataProcesso, "12345678000195", "000000/0000"},
        CasoExibicao{"CpfFornecedor", FormataCpfFornecedor, PropostaCpf, "123.456.789-09"},
        CasoExibicao{"CnpjFornecedor", FormataCnpjFornecedor, Proposta, "11.222.333/0001-81"},
        CasoExibicao{"CnpjFornecedorDeChaveDeCotacao", FormataCnpjFornecedor, "123456780001950001232019", "../-"},
        CasoExibicao{"UnidadeLonga", FormataUnidade, "UNIDADE", "DE"},
        CasoExibicao{"UnidadeDeDuasLetras", FormataUnidade, "CX", "CX"},
        CasoExibicao{"UnidadeDeUmaLetra", FormataUnidade, "M", " M"},
        CasoExibicao{"UnidadeComBrancos", FormataUnidade, "  KG    ", "KG"},
        CasoExibicao{"UnidadeEmBranco", FormataUnidade, "    ", ""},
        CasoExibicao{"PrefixoAparaECorta", Prefixo, "  123456780001950001232019111", "123456780001950001232019"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Position 25 counts from one. A quotation key ends at 24, and the missing type comes back as a
// null QChar.
TEST(ChaveItemTest, TipoPessoaNaPosicao25)
{
    EXPECT_EQ(TipoPessoa(QString::fromLatin1(Proposta)), u'1');
    EXPECT_EQ(TipoPessoa(QString::fromLatin1(PropostaCpf)), u'0');
    EXPECT_TRUE(TipoPessoa(u"123456780001950001232019").isNull());
}

} // namespace
