/*
 * Checks that the screen's view and the visibility of its three frames agree after loading a
 * quotation, opening a lot, going back or cancelling. Each case loads a file with or without lots,
 * runs its steps on the screen and names the view expected at the end.
 */
#include "TelaPropostaTeste.h"

#include <functional>

namespace {

struct CasoVista {
    const char* nome;
    bool comLotes;
    // Runs after the quotation is loaded; an empty function checks the view that loading itself
    // chooses.
    std::function<void(TelaProposta&)> passos;
    VistaProposta esperada;
};

// The work area's view is one value, and the three frames always show what it says.
class VistaPropostaTest : public TelaPropostaTeste, public ::testing::WithParamInterface<CasoVista> {};

// Opens the first lot by the events of a double click: the row must be current before the click
// arrives.
void AbreLote1(TelaProposta& t)
{
    t.Grid_Atualizacao().DefineCelulaAtual(1, 0);
    t.RowColChangeGrid_Atualizacao();
    t.DblClickGrid_Atualizacao();
}

TEST_P(VistaPropostaTest, QuadrosSeguemAVista)
{
    const CasoVista& c = GetParam();
    if (c.comLotes)
        Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L2-a", .quantidade = "5", .lote = 2}});
    else
        Carrega({{.codigo = "A-1", .quantidade = "2"}});
    c.passos(*tela);

    EXPECT_EQ(tela->Vista(), c.esperada);
    // Frame6 is shown for the item grid and for an open lot, which adds Frame8; the lot list shows
    // Frm_lote alone.
    EXPECT_EQ(tela->Visivel(ControleProposta::Frame6), c.esperada != VistaProposta::ListaLotes);
    EXPECT_EQ(tela->Visivel(ControleProposta::Frm_lote), c.esperada == VistaProposta::ListaLotes);
    EXPECT_EQ(tela->Visivel(ControleProposta::Frame8), c.esperada == VistaProposta::LoteAberto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VistaPropostaTest,
    ::testing::Values(CasoVista{"SemLotes", false, [](TelaProposta&) {}, VistaProposta::GradeItens},
                      CasoVista{"ComLotes", true, [](TelaProposta&) {}, VistaProposta::ListaLotes},
                      CasoVista{"LoteAberto", true, AbreLote1, VistaProposta::LoteAberto},
                      CasoVista{"LoteSemValorVolta", true,
                                [](TelaProposta& t) {
                                    AbreLote1(t);
                                    // Nothing was priced, so going back needs no answer queued.
                                    t.ClicaCmd_Voltar();
                                },
                                VistaProposta::ListaLotes},
                      CasoVista{"CancelarVoltaAGrade", true, [](TelaProposta& t) { t.Cancelar(); },
                                VistaProposta::GradeItens}),
    [](const ::testing::TestParamInfo<CasoVista>& i) { return std::string(i.param.nome); });

} // namespace
