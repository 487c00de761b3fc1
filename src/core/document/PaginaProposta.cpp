/*
 * Builds the item pages of a proposal as HTML text and writes them, or hands them to a set.
 * DividePaginas first cuts the rows into files; imprimirPaginaHtml then makes one page per call:
 * it clamps the range, sums the rows, joins head, table and foot, and publishes the bytes. The sum
 * comes before the build, so a total that cannot be formed leaves no file. The PaginaHtml helpers
 * also serve the lot page, and PaginaImpressa carries the outcome back to the caller.
 */
#include "core/document/PaginaProposta.h"

#include "core/document/DocumentoProposta.h"
#include "core/document/GravacaoDocumento.h"
#include "core/document/SegmentoHtml.h"

#include "core/document/ColunasDocumento.h"
#include "core/common/Aviso.h"
#include "core/common/CodigoPagina.h"
#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"

using SegmentoHtml::Acrescenta;
using SegmentoHtml::Escapa;

namespace {

using namespace ColunasPaginaItens;

// In the table below `largura` is `recuo` plus the length of the tag, as in 30 + 36 = 66 for the
// first cell; keep them in step when a tag changes.
struct Celula {
    QStringView abertura;
    int recuo;
    int largura;
    int coluna;
};

// The entries follow the order of the eight heading cells in MontaTabelaItens, so a column added
// or moved here must change there too.
constexpr Celula CelulasItem[] = {
    {u"<td  align='center' valign='middle'>", 30, 66, Sequencia},
    {u"<td align='center' valign='middle'>", 30, 65, CodItem},
    {u"<td valign='middle'>", 30, 50, Descricao},
    {u"<td valign='middle'>", 30, 50, Marca},
    {u"<td align='center' valign='middle'>", 30, 65, Unidade},
    {u"<td align='right' valign='middle'>", 30, 64, Quantidade},
    {u"<td align='right' valign='middle'>", 30, 64, ValorItem},
    {u"<td align='right' valign='middle'>", 30, 64, ValorTotal},
};

} // namespace

QList<PaginaProposta> DividePaginas(int n)
{
    // With no item rows this gives one page from 1 to 0, and AjustaFaixa later turns it down.
    if (n <= 300) return {{QString::fromUtf16(NomePaginaUnica), 1, n}};
    QList<PaginaProposta> paginas;
    for (int p = 0; p < 4; ++p) {
        const int inicio = 200 * p + 1;
        // 450 rows give 1 to 200, 201 to 400 and 401 to 450; the fourth would start at 601 and
        // ends the loop.
        if (inicio > n) break;
        // The fourth page has no upper limit, so 1000 rows put 601 to 1000 on it and none is
        // dropped.
        const int fim = p == 3 ? n : qMin(n, 200 * (p + 1));
        paginas.append({QStringLiteral("PROPOSTA%1.HTML").arg(p + 1), inicio, fim});
    }
    return paginas;
}

// Takes the range as given: the caller must have clamped it with AjustaFaixa, and the total must
// belong to the same rows.
QString MontaTabelaItens(const TabelaTexto& grid, int linhaInicial, int linhaFinal, const QString& totalPagina)
{
    QString t;
    // An estimate of 900 characters a row, 183000 for 200 rows; qMax keeps a reversed range from
    // shrinking it. A low guess only costs a reallocation.
    t.reserve(3000 + qMax(0, linhaFinal - linhaInicial + 1) * 900);
    Acrescenta(t, u"<div class='row'>", 10, 156);
    Acrescenta(t, u"<div class='col-md-12'>", 15, 156);
    Acrescenta(t, u"<table class='table table-bordered table-condensed table-responsive table-striped table-hover'>",
               20, 156);
    Acrescenta(t, u"<tbody>", 24, 156);
    Acrescenta(t, u"<tr class='info text-center'>", 28, 156);
    Acrescenta(t, u"<td width='3%'><strong>Seq.</strong></td>", 32, 156);
    Acrescenta(t, u"<td valign='middle'><strong>Código</strong></td>", 32, 156);
    Acrescenta(t, u"<td><strong>Descrição</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='15%' valign='middle'><strong>Marca</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='4%' valign='middle'><strong>Un</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='8%'><strong>Quantidade</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='8%'><strong>Valor Unitário</strong></td>", 32, 156);
    Acrescenta(t, u"<td width='8%'><strong>Valor Total</strong></td>", 32, 156);
    Acrescenta(t, u"</tr>", 28, 156);
    for (int linha = linhaInicial; linha <= linhaFinal; ++linha) {
        Acrescenta(t, u"<tr>", 28, 152);
        for (const Celula& c : CelulasItem) {
            Acrescenta(t, c.abertura, c.recuo, c.largura);
            t += Escapa(grid.Texto(linha, c.coluna));
            t += u"</td>";
        }
        Acrescenta(t, u"</tr>", 28, 33);
    }
    Acrescenta(t, u"</tbody>", 24, 155);
    Acrescenta(t, u"</table>", 20, 155);
    Acrescenta(t, u"<div class='row'>", 20, 155);
    Acrescenta(t, u"<div class='col-md-8'>&nbsp;</div>", 25, 155);
    Acrescenta(t, u"<div class='col-md-4 text-right text-info'><h4><strong>Valor Total: R$</strong>", 22, 102);
    t += Escapa(totalPagina);
    Acrescenta(t, u"</h4></div>", 0, 50);
    Acrescenta(t, u"</div>", 20, 155);
    Acrescenta(t, u"</div>", 14, 155);
    Acrescenta(t, u"</div>", 12, 155);
    return t;
}

namespace PaginaHtml {

// Works on the caller's variables: 5 to 12 on ten rows becomes 5 to 10. True does not promise a
// row, since 12 to 20 becomes 12 to 10, which the loops over rows simply skip.
bool AjustaFaixa(const TabelaTexto& grid, qint32& linhaInicial, qint32& linhaFinal)
{
    if (grid.LinhasItens() <= 0) return false;
    linhaInicial = qMax(linhaInicial, 1);
    linhaFinal = qMin(linhaFinal, qint32(grid.LinhasItens()));
    return true;
}

std::optional<Dinheiro> SomaColuna(const TabelaTexto& grid, int linhaInicial, int linhaFinal, int coluna)
{
    Dinheiro total;
    for (int linha = linhaInicial; linha <= linhaFinal; ++linha) {
        const auto valor = NumeroTexto::LeDinheiro(grid.Texto(linha, coluna));
        // One value that cannot be read or added voids the whole sum instead of being skipped, so
        // a partial total is not returned. Soma runs only on a value that was read.
        if (!valor || !total.Soma(*valor)) return std::nullopt;
    }
    return total;
}

void Publica(const QString& pasta, const QString& nomePagina, const QString& texto, PaginaImpressa& pagina,
             DestinoPagina destino)
{
    QByteArray bytes = CodigoPagina::Codifica(texto);
    bytes.append("\r\n");
    // With a set, `escrita` and `aviso` stay as they were and the result of Prepara is not passed
    // on; the caller has to ask the set.
    if (destino.conjunto) {
        GravacaoDocumento::Prepara(*destino.conjunto, pasta, nomePagina, bytes, destino.ordem);
        return;
    }
    // A page that could not be written says what happened to it (a full disk, a name taken
    // by a folder or a link): blaming the browser would send the person the wrong way.
    QString erro;
    if (GravacaoDocumento::Grava(pasta, nomePagina, bytes, &erro))
        pagina.escrita = GravacaoDocumento::Caminho(pasta, nomePagina);
    else if (!erro.isEmpty())
        pagina.aviso = Aviso{erro, QString::fromUtf16(TituloAtencao), Icone::Erro};
    else
        pagina.aviso = ProblemaNavegador();
}

Aviso ProblemaNavegador()
{
    return Aviso{QString::fromUtf16(TextoProblemaNavegador), QString::fromUtf16(TituloProblemaNavegador), Icone::Erro};
}

} // namespace PaginaHtml

PaginaImpressa imprimirPaginaHtml(const TabelaTexto& grid, const QString& processoLicitatorio,
                                  const QString& nomeOrgaoLicitante, const QString& nomePagina, qint32 linhaInicial,
                                  qint32 linhaFinal, const DadosDocumentoProposta& dados, const QString& pasta,
                                  DestinoPagina destino)
{
    PaginaImpressa pagina;
    if (!PaginaHtml::AjustaFaixa(grid, linhaInicial, linhaFinal)) return pagina;
    const QString documento = LinhaDocumento(dados.Msk_CpfFrn, dados.Msk_CnpjFrn);

    // Sums the clamped range, so the total covers exactly the rows that MontaTabelaItens prints
    // below.
    const auto total = PaginaHtml::SomaColuna(grid, linhaInicial, linhaFinal, ValorTotal);
    if (!total) {
        // A page with a wrong total must not reach the public body.
        pagina.aviso = DadosInconsistentes();
        return pagina;
    }

    const QString texto = MontaCabecalhoProposta(nomeOrgaoLicitante, processoLicitatorio, documento, dados)
        + MontaTabelaItens(grid, linhaInicial, linhaFinal, NumeroTexto::Formata(*total, 3))
        + MontaRodapeProposta(dados.Observacoes);
    PaginaHtml::Publica(pasta, nomePagina, texto, pagina, destino);
    // Set whatever Publica's outcome, so the caller can still add up the pages. The page shows
    // three decimals, this text four.
    pagina.total = NumeroTexto::Formata(*total, 4);
    return pagina;
}
