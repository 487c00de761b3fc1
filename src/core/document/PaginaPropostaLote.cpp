/*
 * Builds the proposal page that groups its rows by lot, one table for each lot printed.
 * imprimirPaginaHtmlLote clamps the range and sums all its rows, then MontaTabelasLote asks
 * LotesImpressos which lots to print, totals each with TotalLote and appends it with
 * AcrescentaLote. Either step can fail on a value that does not fit, and the page is published
 * only after both succeed. Clamping, summing and publishing are those of the item page, in
 * PaginaHtml.
 */
#include "core/document/PaginaPropostaLote.h"

#include "core/document/DocumentoProposta.h"
#include "core/document/PaginaProposta.h"
#include "core/document/SegmentoHtml.h"

#include "core/document/ColunasDocumento.h"
#include "core/common/Aviso.h"
#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"

#include <unordered_map>
#include <vector>

using SegmentoHtml::Acrescenta;
using SegmentoHtml::Escapa;

namespace {

using namespace ColunasPaginaLote;

// Holds no indent or width, unlike the item page's cells: AcrescentaLote uses 30 for all and works
// the width out from the tag.
struct Celula {
    QStringView abertura;
    int coluna;
};

// Seven cells in the order of the headings in AcrescentaLote; the lot number has no column, as it
// stands in the line above them.
constexpr Celula CelulasItem[] = {
    {u"<td align='center' valign='middle'>", CodItem},
    {u"<td valign='middle'>", Descricao},
    {u"<td valign='middle'>", Marca},
    {u"<td align='center' valign='middle'>", Unidade},
    {u"<td align='right' valign='middle'>", Quantidade},
    {u"<td align='right' valign='middle'>", ValorItem},
    {u"<td align='right' valign='middle'>", ValorTotal},
};

// The lot's total over its rows that have one. Nothing when a total does not fit in money,
// or a unit value rounds past what a lot holds: the file would refuse it, so no page shows it.
std::optional<Dinheiro> TotalLote(const TabelaTexto& grid, const std::vector<int>& linhas)
{
    Dinheiro total;
    for (const int linha : linhas) {
        // Stands before the blank-total test, so a row without a total still has its unit value
        // checked. A unit text that is no number passes; only a number that ArredondaValorLote
        // refuses voids the lot.
        if (const auto unitario = NumeroTexto::Le(grid.Texto(linha, ValorItem));
            unitario && !NumeroTexto::ArredondaValorLote(*unitario))
            return std::nullopt;
        // A blank total adds nothing and does not void the lot: "10,000", "" and "5,500" make
        // 15,500.
        if (grid.Texto(linha, ValorTotal).isEmpty()) continue;
        const auto valor = NumeroTexto::LeDinheiro(grid.Texto(linha, ValorTotal));
        if (!valor || !total.Soma(*valor)) return std::nullopt;
    }
    return total;
}

// Only writes: the caller has already checked the lot and formatted its total, and `linhas` sets
// the order of the rows.
void AcrescentaLote(QString& t, const TabelaTexto& grid, const std::vector<int>& linhas, const QString& textoLote,
                    const QString& totalLote)
{
    Acrescenta(t, u"<table class='table table-bordered table-condensed table-responsive table-striped table-hover'>",
               20, 156);
    Acrescenta(t, u"<tbody>", 24, 156);
    Acrescenta(t, u"<tr class='info text-center'>", 28, 156);
    // This colspan of 2 and the 5 of the total's cell add up to the seven columns below, so a new
    // column must widen one of them.
    Acrescenta(t, u"<td colspan='2' align='left'><strong>Lote:", 32, 75);
    t += Escapa(textoLote);
    Acrescenta(t, u"</strong></td>", 0, 14);
    Acrescenta(t, u"<td colspan='5' align='left'><strong>Total do Lote: R$", 32, 87);
    t += Escapa(totalLote);
    Acrescenta(t, u"</strong></td>", 0, 14);
    Acrescenta(t, u"</tr>", 28, 156);
    Acrescenta(t, u"<tr class='info text-center'>", 28, 156);
    Acrescenta(t, u"<td valign='middle'><strong>Código</strong></td>", 32, 156);
    Acrescenta(t, u"<td><strong>Descrição</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='18%' valign='middle'><strong>Marca</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='4%' valign='middle'><strong>Un</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='8%'><strong>Quantidade</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='8%'><strong>Valor Unitário</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='8%'><strong>Valor Total</strong></td>", 32, 156);
    Acrescenta(t, u"</tr>", 28, 156);
    for (const int linha : linhas) {
        Acrescenta(t, u"<tr>", 28, 152);
        for (const Celula& c : CelulasItem) {
            // The width follows the tag's length, so a tag of 35 characters gives 65 and an edited
            // tag needs no other change.
            Acrescenta(t, c.abertura, 30, 30 + int(c.abertura.size()));
            t += Escapa(grid.Texto(linha, c.coluna));
            t += u"</td>";
        }
        Acrescenta(t, u"</tr>", 28, 33);
    }
    Acrescenta(t, u"</tbody>", 24, 32);
    Acrescenta(t, u"</table>", 20, 28);
    Acrescenta(t, u"<hr>", 8, 12);
}

} // namespace

// Groups the rows by lot number first, then walks them again to pick the lots in rising order from
// 1. A lot's rows may therefore lie apart in the grid and still share one table.
std::vector<LoteImpresso> LotesImpressos(const TabelaTexto& grid, int linhaInicial, int linhaFinal)
{
    std::vector<qint64> numero; // by row, from linhaInicial
    numero.reserve(size_t(qMax(0, linhaFinal - linhaInicial + 1)));
    std::unordered_map<qint64, std::vector<int>> linhas;
    for (int linha = linhaInicial; linha <= linhaFinal; ++linha) {
        const qint64 n = NumeroTexto::LeInteiroInicial(grid.Texto(linha, NumLote));
        numero.push_back(n);
        linhas[n].push_back(linha);
    }
    // One pass, never going back: each lot number is met at most once.
    std::vector<LoteImpresso> lotes;
    qint64 esperado = 1;
    for (int linha = linhaInicial; linha <= linhaFinal; ++linha) {
        // Lots numbered 1, 1, 3, 2, 3 by row give lot 1 at row 1, lot 2 at row 4 and lot 3 at row
        // 5, the last with rows 3 and 5. A gap ends the list: after 1, a 3 with no 2 before it is
        // passed over.
        if (numero[size_t(linha - linhaInicial)] != esperado) continue;
        // The first loop entered every number found in `numero`, so at() finds its key. Moving the
        // rows out is fine because `esperado` only grows and no entry is read twice.
        lotes.push_back({linha, std::move(linhas.at(esperado))});
        ++esperado;
    }
    return lotes;
}

// `totalGeral` is printed as given and not compared with the lots' totals.
std::optional<QString> MontaTabelasLote(const TabelaTexto& grid, int linhaInicial, int linhaFinal, const QString& totalGeral)
{
    QString t;
    t.reserve(3000 + qMax(0, linhaFinal - linhaInicial + 1) * 900);
    Acrescenta(t, u"<div class='row'>", 10, 156);
    Acrescenta(t, u"<div class='col-md-12'>", 15, 156);
    for (const LoteImpresso& lote : LotesImpressos(grid, linhaInicial, linhaFinal)) {
        const auto total = TotalLote(grid, lote.linhas);
        // One lot without a valid total drops the whole text, including the tables already built.
        if (!total) return std::nullopt;
        // The heading's text comes from the row where the lot was picked, which need not be the
        // first of its rows.
        AcrescentaLote(t, grid, lote.linhas, grid.Texto(lote.linha, NumLote), NumeroTexto::Formata(*total, 3));
    }
    Acrescenta(t, u"<div class='row'>", 20, 155);
    Acrescenta(t, u"<div class='col-md-8'>&nbsp;</div>", 25, 155);
    Acrescenta(t, u"<div class='col-md-4 text-right text-info'><h4><strong>Valor Total dos Lotes: R$ </strong>", 22,
               112);
    t += Escapa(totalGeral);
    Acrescenta(t, u"</h4></div>", 0, 11);
    Acrescenta(t, u"</div>", 20, 155);
    Acrescenta(t, u"</div>", 14, 155);
    Acrescenta(t, u"</div>", 12, 155);
    return t;
}

PaginaImpressa imprimirPaginaHtmlLote(const TabelaTexto& grid, const QString& processoLicitatorio,
                                      const QString& nomeOrgaoLicitante, const QString& nomePagina,
                                      qint32 linhaInicial, qint32 linhaFinal, const DadosDocumentoProposta& dados,
                                      const QString& pasta, DestinoPagina destino)
{
    PaginaImpressa pagina;
    if (!PaginaHtml::AjustaFaixa(grid, linhaInicial, linhaFinal)) return pagina;
    const QString documento = LinhaDocumento(dados.Msk_CpfFrn, dados.Msk_CnpjFrn);

    // Taken straight from the rows of the range, not from the lots' totals, and worked out first
    // because the tables' closing line prints it.
    const auto total = PaginaHtml::SomaColuna(grid, linhaInicial, linhaFinal, ValorTotal);
    if (!total) {
        pagina.aviso = DadosInconsistentes();
        return pagina;
    }
    // The hidden label keeps the grand total with three decimals; the page prints that text.
    const QString totalGeral = NumeroTexto::Formata(*total, 3);

    const auto tabelas = MontaTabelasLote(grid, linhaInicial, linhaFinal, totalGeral);
    // TotalLote also checks unit values, so this can fail after the sum above has succeeded.
    if (!tabelas) {
        pagina.aviso = DadosInconsistentes();
        return pagina;
    }
    const QString texto = MontaCabecalhoProposta(nomeOrgaoLicitante, processoLicitatorio, documento, dados) + *tabelas
        + MontaRodapeProposta(dados.Observacoes);
    PaginaHtml::Publica(pasta, nomePagina, texto, pagina, destino);
    // Set even when the write failed, with `aviso` then telling why; the label and the page share
    // this one text.
    pagina.total = totalGeral;
    return pagina;
}
