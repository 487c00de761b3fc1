/*
 * Tests what the proposal screen drops and what it keeps when the person moves on from a loaded
 * quotation. LimpezaTest loads one, with or without lots, perhaps opens lot 1, then cancels or
 * generates the proposal, and expects the same empty screen each time. The CotacaoAnteriorTest
 * cases load a second quotation over the first, or cancel the file dialog, after which the first
 * must still be good for a proposal.
 */
#include "TelaPropostaTeste.h"

using namespace TextosProposta;
using CotacaoProposta::Item;

namespace {

// The quotation in lots every case starts from: lot 1 priced in the file, lot 2 not.
const std::vector<Item> kComLotes = {
    {.codigo = "L1-a", .quantidade = "2", .valor = "10", .total = "20", .lote = 1},
    {.codigo = "L2-a", .quantidade = "3", .valor = "4", .total = "12", .lote = 2},
};
// Totals 3 x 12,5 = 37,5000 once loaded, so the zero total expected after the cleanup cannot be a
// leftover.
const std::vector<Item> kSemLotes = {{.codigo = "A-1", .quantidade = "3", .valor = "12,5"}};

enum class Acao { F4, Gerar };

struct CasoLimpeza {
    const char* nome;
    bool lotes;
    // Set only together with lotes, since a quotation without lots has none to open.
    bool abreLote;
    Acao acao;
};

// After F4 or a proposal written, the screen shows nothing of the quotation that was there:
// a zero total under the item caption, and no lot left open.
class LimpezaTest : public TelaPropostaTeste, public ::testing::WithParamInterface<CasoLimpeza> {};

TEST_P(LimpezaTest, NadaDaCotacaoAnteriorFica)
{
    const CasoLimpeza& c = GetParam();
    Carrega(c.lotes ? kComLotes : kSemLotes);
    if (c.abreLote) tela->AbreLote(1);
    // Proves the starting state: if the lot had not opened, finding no lot selected at the end
    // would show nothing.
    ASSERT_EQ(tela->LoteSelecionado(), c.abreLote ? 1 : 0);
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    // Loading in lots leaves the EscolhaLote message; without this, the generation cases could not
    // tell it from their own.
    pessoa.Limpa();

    if (c.acao == Acao::F4) {
        tela->Cancelar();
    } else {
        tela->ClicaCmd_GerarArq();
        ASSERT_FALSE(pessoa.mensagens.isEmpty());
        // Fatal on purpose: if no proposal was written, the screen has no reason to be empty and
        // the checks below would mislead.
        ASSERT_TRUE(pessoa.mensagens.back().texto.startsWith(Gerado)) << pessoa.Textos().join('|').toStdString();
    }

    EXPECT_EQ(Texto(ControleProposta::Label_Total), "0,0000");
    EXPECT_EQ(Texto(ControleProposta::Label3), RotuloTotalProposta);
    EXPECT_EQ(tela->LoteSelecionado(), 0);
    EXPECT_FALSE(tela->Visivel(ControleProposta::Label28));
    EXPECT_FALSE(tela->Visivel(ControleProposta::Label29));
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frame8)); // no "Voltar" to a lot that is gone
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame6));
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 0);
}

// Three starting points (no lots, lot list, open lot), each left by both actions.
INSTANTIATE_TEST_SUITE_P(Casos, LimpezaTest,
                         ::testing::Values(CasoLimpeza{"F4SemLotes", false, false, Acao::F4},
                                           CasoLimpeza{"GeradaSemLotes", false, false, Acao::Gerar},
                                           CasoLimpeza{"F4NaListaDeLotes", true, false, Acao::F4},
                                           CasoLimpeza{"GeradaDaListaDeLotes", true, false, Acao::Gerar},
                                           CasoLimpeza{"F4NoLote", true, true, Acao::F4},
                                           CasoLimpeza{"GeradaNoLote", true, true, Acao::Gerar}),
                         [](const ::testing::TestParamInfo<CasoLimpeza>& i) { return std::string(i.param.nome); });

class CotacaoAnteriorTest : public TelaPropostaTeste {};

TEST_F(CotacaoAnteriorTest, CotacaoComLotesNaoMostraONomeDaAnterior)
{
    Carrega(kSemLotes);
    // Without a name on the screen first, the empty one expected after the second load would prove
    // nothing.
    ASSERT_EQ(Texto(ControleProposta::Txt_Nome), CotacaoProposta::NomeCliente);
    Carrega(kComLotes);
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), "");
    // Opening a lot names the public body again, from the lot's records.
    tela->AbreLote(1);
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), CotacaoProposta::NomeCliente);
}

TEST_F(CotacaoAnteriorTest, CancelarODialogoMantemADataDaCotacaoCarregada)
{
    Carrega(kSemLotes);
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    // A null path is how the scripted dialog answers that the person cancelled.
    pessoa.arquivosAbrir = {QString()};
    tela->ClicaCmd_LocalizarArq();
    EXPECT_EQ(Texto(ControleProposta::Msk_DatMovimento), "21/12/2026");
    EXPECT_TRUE(pessoa.mensagens.isEmpty());

    // Generating now shows that the quotation itself survived the cancelled dialog, not just its
    // date: the only message is the one for a written proposal.
    tela->ClicaCmd_GerarArq();
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
    EXPECT_TRUE(pessoa.mensagens[0].texto.startsWith(Gerado));
}

} // namespace
