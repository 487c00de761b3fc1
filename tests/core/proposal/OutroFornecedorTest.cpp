/*
 * Loads files whose key names the same supplier, another one or none, and checks that the screen's
 * identification never changes. A different supplier brings one notice with its formatted
 * document. The proposal generated afterwards must carry the screen's supplier in its name and
 * key, not the loaded one's.
 */
#include "TelaPropostaTeste.h"

#include <QDir>

using namespace TextosProposta;
using CotacaoProposta::Item;

namespace {

// A proposal file carries in its key who answered. The supplier identified for the run
// stays on the screen whatever the file says; another supplier's file is named as such.
struct CasoFornecedor {
    const char* nome;
    bool lotes;
    QString fimDaChave;  // key positions 25-39
    QString outro;       // the document the message names; empty: no message
};

class OutroFornecedorTest : public TelaPropostaTeste, public ::testing::WithParamInterface<CasoFornecedor> {};

TEST_P(OutroFornecedorTest, IdentificacaoPermaneceEOutroFornecedorEAvisado)
{
    const CasoFornecedor& c = GetParam();
    const QString chave = CotacaoProposta::Prefixo + c.fimDaChave;
    // Both records carry the same key, yet only one notice may appear. Lot 0 makes a quotation
    // without lots.
    Carrega({{.codigo = "A", .valor = "2", .total = "20", .lote = c.lotes ? 1 : 0, .chave = chave},
             {.codigo = "B", .valor = "3", .total = "30", .lote = c.lotes ? 1 : 0, .chave = chave}});

    // Loading may show other messages, so only the notice in question is filtered out and counted.
    const QStringList avisos = pessoa.Textos().filter(QStringLiteral("outro fornecedor"));
    if (c.outro.isEmpty()) {
        EXPECT_TRUE(avisos.isEmpty()) << pessoa.Textos().join('|').toStdString();
    } else {
        ASSERT_EQ(avisos.size(), 1) << pessoa.Textos().join('|').toStdString();
        EXPECT_EQ(avisos[0], OutroFornecedor.arg(c.outro));
        EXPECT_EQ(pessoa.mensagens[pessoa.Textos().indexOf(avisos[0])].icone, Icone::Informacao);
    }
    // Holds for the CPF case too: a CPF in the file must not switch the option or fill the CPF
    // field.
    EXPECT_TRUE(tela->Controles().Marcado(ControleProposta::Opt_Cnpj));
    EXPECT_FALSE(tela->Controles().Marcado(ControleProposta::Opt_Cpf));
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjFrn), CnpjFornecedor);
    EXPECT_EQ(Texto(ControleProposta::Msk_CpfFrn), "___.___.___-__");

    // The proposal is written under the identification's document.
    if (c.lotes) tela->AbreLote(1);
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    tela->ClicaCmd_GerarArq();
    QFile f(QDir(programa.filePath("Arquivos")).filePath("11222333000181" "2019" "000123" ".LCT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pessoa.Textos().join('|').toStdString();
    // Skips 24 bytes and compares key positions 25 to 39: the kind digit, then the 14 digits of
    // the CNPJ.
    EXPECT_EQ(f.read(39).mid(24), "1" "11222333000181");
}

// A CPF has 11 digits, so three blanks fill it to the 14 places of a CNPJ. An empty ending names
// no supplier, hence no notice.
INSTANTIATE_TEST_SUITE_P(
    Chaves, OutroFornecedorTest,
    ::testing::Values(
        CasoFornecedor{"LotesOutroCnpj", true, "1" "11444777000161", "11.444.777/0001-61"},
        CasoFornecedor{"LotesCpf", true, "0" "52998224725" "   ", "529.982.247-25"},
        CasoFornecedor{"SemLotesOutroCnpj", false, "1" "11444777000161", "11.444.777/0001-61"},
        CasoFornecedor{"LotesMesmoFornecedor", true, "1" "11222333000181", ""},
        CasoFornecedor{"SemLotesMesmoFornecedor", false, "1" "11222333000181", ""},
        CasoFornecedor{"CotacaoSemFornecedor", true, "", ""}),
    [](const ::testing::TestParamInfo<CasoFornecedor>& i) { return std::string(i.param.nome); });

} // namespace
