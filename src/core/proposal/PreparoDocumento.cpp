/*
 * Rewrites grid cells in place so that later reading finds usable texts. Both entry points first
 * clip a row range with AjustaFaixa, then let one helper settle totals and brands while summing.
 * The item grid is summed page by page; the lots get one sum over the whole range, and only if it
 * holds are unit values settled lot by lot.
 */
#include "core/proposal/PreparoDocumento.h"

#include "core/proposal/ColunasProposta.h"
#include "core/common/Dinheiro.h"
#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"
#include "core/document/PaginaProposta.h"
#include "core/document/PaginaPropostaLote.h"

namespace {

// False where the sum of the totals leaves the money range: the page stops there.
bool AcertaTotaisEMarcas(TabelaTexto& grade, int linhaInicial, int linhaFinal, int colunaTotal, int colunaMarca)
{
    Dinheiro soma;
    for (int linha = linhaInicial; linha <= linhaFinal; ++linha) {
        if (!NumeroTexto::EhNumero(grade.Texto(linha, colunaTotal)))
            grade.DefineTexto(linha, colunaTotal, QStringLiteral("0,000"));
        if (grade.Texto(linha, colunaMarca).trimmed().isEmpty()) grade.DefineTexto(linha, colunaMarca, QStringLiteral("."));
        const auto valor = NumeroTexto::LeDinheiro(grade.Texto(linha, colunaTotal));
        // The row that breaks the sum has already had its own total and brand settled; only the
        // rows after it are left untouched.
        if (!valor || !soma.Soma(*valor)) return false;
    }
    return true;
}

} // namespace

namespace PreparoDocumento {

void Itens(TabelaTexto& itens)
{
    for (const PaginaProposta& p : DividePaginas(itens.LinhasItens())) {
        qint32 inicio = p.linhaInicial, fim = p.linhaFinal;
        if (!PaginaHtml::AjustaFaixa(itens, inicio, fim)) return;
        // The result is ignored on purpose of the loop: each page has its own sum, so one that
        // stops early does not keep the next page from being settled.
        AcertaTotaisEMarcas(itens, inicio, fim, ColItens::Total, ColItens::Marca);
    }
}

void Lotes(TabelaTexto& copia)
{
    qint32 inicio = 1, fim = copia.Linhas() - 1;
    if (!PaginaHtml::AjustaFaixa(copia, inicio, fim)) return;
    if (!AcertaTotaisEMarcas(copia, inicio, fim, ColCopia::Total, ColCopia::Marca)) return;
    const QString zero = NumeroTexto::Formata(Dinheiro(), 3);
    for (const LoteImpresso& lote : LotesImpressos(copia, inicio, fim)) {
        Dinheiro total;
        for (const int linha : lote.linhas) {
            if (!NumeroTexto::EhNumero(copia.Texto(linha, ColCopia::Valor)))
                copia.DefineTexto(linha, ColCopia::Valor, QStringLiteral("0"));
            // Read again after the replacement above, so a text such as "abc" first becomes "0"
            // and then, being zero, "0,000".
            const auto unitario = NumeroTexto::Le(copia.Texto(linha, ColCopia::Valor));
            if (unitario && unitario->EhZero()) copia.DefineTexto(linha, ColCopia::Valor, zero);
            if (copia.Texto(linha, ColCopia::Total).isEmpty()) continue;
            const auto valor = NumeroTexto::LeDinheiro(copia.Texto(linha, ColCopia::Total));
            // The lot document stops at the first lot whose total cannot be held.
            if (!valor || !total.Soma(*valor)) return;
        }
    }
}

} // namespace PreparoDocumento
