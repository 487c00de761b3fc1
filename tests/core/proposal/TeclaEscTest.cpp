#include "TelaPropostaTeste.h"

using namespace TextosProposta;

namespace {

constexpr int kEsc = 27;

// Esc in a lot with its items on the screen: a panel over the screen is closed first, as
// today; with none open, Esc leaves the lot as "Voltar" does, asking about its values.
struct CasoEsc {
    const char* nome;
    bool abreDados;      // "Informar Dados" was opened
    bool abreDescricao;  // an item's description is shown
    bool comValor;       // a value was typed in the lot
    bool pergunta;       // Esc asks the lot's question
    VistaProposta vista; // the view once Esc is done (the question answered Yes)
};

class TeclaEscTest : public TelaPropostaTeste, public ::testing::WithParamInterface<CasoEsc> {
protected:
    void SetUp() override
    {
        TelaPropostaTeste::SetUp();
        Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L2-a", .quantidade = "5", .lote = 2}});
        tela->Grid_Atualizacao().DefineCelulaAtual(1, 0);
        tela->RowColChangeGrid_Atualizacao();
        tela->DblClickGrid_Atualizacao();
        pessoa.Limpa();
    }
};

TEST_P(TeclaEscTest, FechaOPainelOuVoltaDoLote)
{
    const CasoEsc& c = GetParam();
    ASSERT_EQ(tela->Vista(), VistaProposta::LoteAberto);
    if (c.comValor) {
        Preenche(1, "10", "Acme");
        tela->LostFocusGrid_DadosArq();
    }
    if (c.abreDados) tela->ClicaCmd_CadDados();
    if (c.abreDescricao) {
        tela->Grid_DadosArq().DefineCelulaAtual(1, ColItens::Descricao);
        tela->DblClickGrid_DadosArq();
        ASSERT_FALSE(tela->Visivel(ControleProposta::Frame8));
    }
    ASSERT_EQ(tela->DadosPessoaisAbertos(), c.abreDados);
    ASSERT_EQ(tela->DescricaoAberta(), c.abreDescricao);
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};

    tela->TeclaFormulario(kEsc);

    EXPECT_FALSE(tela->DadosPessoaisAbertos());
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frame_Dados));
    EXPECT_FALSE(tela->DescricaoAberta());
    EXPECT_FALSE(tela->Visivel(ControleProposta::FrameDescricao));
    EXPECT_EQ(tela->Vista(), c.vista);
    EXPECT_EQ(tela->Visivel(ControleProposta::Frm_lote), c.vista == VistaProposta::ListaLotes);
    // The back button shows again with the lot, and goes with it.
    EXPECT_EQ(tela->Visivel(ControleProposta::Frame8), c.vista == VistaProposta::LoteAberto);
    if (c.pergunta) {
        ASSERT_EQ(pessoa.mensagens.size(), 1);
        EXPECT_EQ(pessoa.mensagens[0].texto, ConfirmaValorLote + "20,0000");
        EXPECT_EQ(pessoa.mensagens[0].botoes, Botoes::SimNaoCancelar);
        EXPECT_EQ(Lote(1, ColLotes::Valor), "20,0000");
    } else {
        EXPECT_TRUE(pessoa.mensagens.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TeclaEscTest,
    ::testing::Values(CasoEsc{"LoteComValorPergunta", false, false, true, true, VistaProposta::ListaLotes},
                      CasoEsc{"LoteSemValorVolta", false, false, false, false, VistaProposta::ListaLotes},
                      CasoEsc{"DadosPessoaisFechamPrimeiro", true, false, true, false, VistaProposta::LoteAberto},
                      CasoEsc{"DescricaoFechaPrimeiro", false, true, true, false, VistaProposta::LoteAberto},
                      CasoEsc{"OsDoisPaineisFecham", true, true, true, false, VistaProposta::LoteAberto}),
    [](const ::testing::TestParamInfo<CasoEsc>& info) { return std::string(info.param.nome); });

// Cancelling the question keeps the lot open with what was typed.
TEST_F(TelaPropostaTeste, EscNoLoteCanceladoMantemOLote)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}});
    tela->Grid_Atualizacao().DefineCelulaAtual(1, 0);
    tela->DblClickGrid_Atualizacao();
    Preenche(1, "3", "X");
    tela->LostFocusGrid_DadosArq();
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Cancelar};
    tela->TeclaFormulario(kEsc);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(tela->Vista(), VistaProposta::LoteAberto);
    EXPECT_EQ(Item(1, ColItens::Valor), "3,0000");
}

// Outside a lot Esc closes nothing that is not open and asks nothing: the item grid of a
// quotation without lots, and the lot list.
TEST_F(TelaPropostaTeste, EscForaDeUmLoteNaoPergunta)
{
    Carrega({{.codigo = "A", .quantidade = "2"}});
    Preenche(1, "3", "X");
    pessoa.Limpa();
    tela->TeclaFormulario(kEsc);
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(tela->Vista(), VistaProposta::GradeItens);

    pessoa.respostas = {Resposta::Sim}; // the typed values may go
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}});
    pessoa.Limpa();
    tela->TeclaFormulario(kEsc);
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(tela->Vista(), VistaProposta::ListaLotes);
}

} // namespace
