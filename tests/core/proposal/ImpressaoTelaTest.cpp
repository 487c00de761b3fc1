/*
 * Prints proposals from the screen and reads the HTML pages back, comparing them with what the
 * screen holds. One group follows the validity date from its box to the page, the other compares
 * the total on the screen with the total on the last page.
 */
#include "TelaPropostaTeste.h"

#include "../document/LeituraPagina.h"

using namespace TextosProposta;
using CotacaoProposta::Item;

namespace {

// Expects exactly one validity line. Otherwise it returns a text with the number found, which
// matches no expected date and so shows the count in the failure.
QString ValidadeImpressa(const QString& pagina)
{
    const QStringList v = LeituraPagina::Capturas(LeituraPagina::Texto(pagina),
                                                  QStringLiteral("Validade de Proposta:</strong>([^<]*)</p>"));
    return v.size() == 1 ? v[0].trimmed() : QStringLiteral("<%1 linhas de validade>").arg(v.size());
}

// The validity printed is the one the box shows when the page is made, not one accepted
// for an earlier quotation.
struct CasoValidade {
    const char* nome;
    bool geraOutraAntes; // a proposal for quotation A was generated with 31/01/2027
    QString caixa;       // Msk_VldProp when quotation B is printed
    QString impressa;
};

class ValidadeImpressaTest : public TelaPropostaTeste, public ::testing::WithParamInterface<CasoValidade> {};

TEST_P(ValidadeImpressaTest, PaginaMostraAValidadeDaCaixa)
{
    const CasoValidade& c = GetParam();
    if (c.geraOutraAntes) {
        Carrega({{.codigo = "A", .valor = "1"}});
        tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
        tela->ClicaCmd_GerarArq();
        // Makes sure the first proposal's date was really accepted; without it there would be no
        // old date that could leak into the second page.
        ASSERT_EQ(tela->DataValidade(), QDate(2027, 1, 31));
    }
    Carrega({{.codigo = "B", .valor = "2"}});
    // Set after Carrega, so the box holds this text when the page is made, whatever loading did to
    // it.
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, c.caixa);
    tela->Imprimir();
    EXPECT_EQ(ValidadeImpressa(programa.filePath("PROPOSTA.HTML")), c.impressa);
}

// An empty mask and a half-typed date such as 15/02/20__ both print as blank, even when an earlier
// proposal had a full date.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidadeImpressaTest,
    ::testing::Values(CasoValidade{"CaixaVaziaDepoisDeOutraProposta", true, "__/__/____", ""},
                      CasoValidade{"DataNovaDepoisDeOutraProposta", true, "15/02/2027", "15/02/2027"},
                      CasoValidade{"DataDigitadaAntesDeGerar", false, "15/02/2027", "15/02/2027"},
                      CasoValidade{"DataIncompleta", false, "15/02/20__", ""}),
    [](const ::testing::TestParamInfo<CasoValidade>& i) { return std::string(i.param.nome); });

// A proposal cut into pages: each page totals its own rows, the screen the whole proposal.
struct CasoPaginas {
    const char* nome;
    int itens;
    QString totalTela;   // every item: quantity 10 × 1,2345
    QString ultimaPagina; // "Valor Total: R$" of the last page
};

class TotalDasPaginasTest : public TelaPropostaTeste, public ::testing::WithParamInterface<CasoPaginas> {};

// Printing in pages must not leave the last page's total in the screen's label.
TEST_P(TotalDasPaginasTest, RotuloMostraOTotalDaProposta)
{
    const CasoPaginas& c = GetParam();
    std::vector<CotacaoProposta::Item> itens(size_t(c.itens), CotacaoProposta::Item{.codigo = "X", .quantidade = "10", .valor = "1,2345"});
    Carrega(itens);
    tela->Imprimir();
    EXPECT_EQ(Texto(ControleProposta::Label_Total), c.totalTela);
    // Up to 300 items fit on one page; past that the proposal is cut into smaller pages, and the
    // last file's name depends on how many there are.
    const QString ultima = programa.filePath(c.itens <= 300 ? "PROPOSTA.HTML" : c.itens <= 400 ? "PROPOSTA2.HTML"
                                                                               : c.itens <= 600 ? "PROPOSTA3.HTML"
                                                                                                : "PROPOSTA4.HTML");
    EXPECT_EQ(LeituraPagina::Capturas(LeituraPagina::Texto(ultima), QStringLiteral("Valor Total: R\\$</strong> *([^<]*)<")),
              QStringList{c.ultimaPagina});
}

// Each item is worth 12,345. With 301 items the screen shows 3.715,8450 and the last page
// 1.246,845, which is 101 items, leaving 200 for the first. With 650, the fourth page has 50
// items: 617,250. The screen uses four decimals and the page three.
INSTANTIATE_TEST_SUITE_P(
    Paginas, TotalDasPaginasTest,
    ::testing::Values(CasoPaginas{"UmaPagina", 300, "3.703,5000", "3.703,500"},
                      CasoPaginas{"DuasPaginas", 301, "3.715,8450", "1.246,845"},
                      CasoPaginas{"QuatroPaginas", 650, "8.024,2500", "617,250"}),
    [](const ::testing::TestParamInfo<CasoPaginas>& i) { return std::string(i.param.nome); });

} // namespace
