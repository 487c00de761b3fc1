#pragma once

#include "core/document/DadosDocumentoProposta.h"

#include "core/common/Aviso.h"
#include "core/common/Dinheiro.h"

#include <QList>
#include <QString>
#include <optional>

class GravacaoConjunta;
class TabelaTexto;

inline constexpr const char16_t* NomePaginaUnica = u"PROPOSTA.HTML";
inline constexpr const char16_t* TextoProblemaNavegador
    = u"Verifique se o seu navegador Internet Explorer, esta instalado corretamente.";
inline constexpr const char16_t* TituloProblemaNavegador = u"Problemas com Navegador!";

// One page of a proposal: the file name and the item rows it prints (counted from 1).
struct PaginaProposta {
    QString nomePagina;
    int linhaInicial = 0;
    int linhaFinal = 0;
    friend bool operator==(const PaginaProposta&, const PaginaProposta&) = default;
};

// Where a page goes: without a set it is written at once; with one it is only prepared
// there, and put in place with the rest of the set. Either way the caller opens it.
struct DestinoPagina {
    GravacaoConjunta* conjunto = nullptr;
    int ordem = 0;
};

// What a page writer leaves for its caller, who speaks to the person.
struct PaginaImpressa {
    // The page total, as the writer's description says; nothing when none was printed.
    std::optional<QString> total;
    // Without a set, the page written (full path), for the caller to open; empty otherwise.
    QString escrita;
    // The box the person must see: the common error box for a total that does not fit, or
    // why a page written at once is not there (the browser message when nothing says why).
    std::optional<Aviso> aviso;
};

// Up to 300 item rows fit one page, "PROPOSTA.HTML"; longer proposals are cut every 200 rows
// into "PROPOSTA1.HTML" to "PROPOSTA4.HTML", the fourth taking all remaining rows.
QList<PaginaProposta> DividePaginas(int linhasItens);

// Block B for the item rows linhaInicial..linhaFinal of the item grid, with the page total
// already written with three decimals.
QString MontaTabelaItens(const TabelaTexto& grid, int linhaInicial, int linhaFinal, const QString& totalPagina);

// Writes one page of the item grid into `pasta`. The rows print as they stand: the screen
// has put "0,000" into non-numeric totals and "." into blank brands before, as the proposal
// file written next expects. The total is the page total with four decimals for
// `Label_Total`, or nothing when the grid has no item rows or the total does not fit (the
// common error box is returned, and no page written). A page that cannot be written
// returns why; nothing else stops. Into a set, a page that cannot be written fails the set,
// which says why.
PaginaImpressa imprimirPaginaHtml(const TabelaTexto& grid, const QString& processoLicitatorio,
                                  const QString& nomeOrgaoLicitante, const QString& nomePagina, qint32 linhaInicial,
                                  qint32 linhaFinal, const DadosDocumentoProposta& dados, const QString& pasta,
                                  DestinoPagina destino = {});

namespace PaginaHtml {

// The item rows a page may print, clamped to the grid; false when the grid has none.
bool AjustaFaixa(const TabelaTexto& grid, qint32& linhaInicial, qint32& linhaFinal);
// The sum of column `coluna` over the rows; nothing when a text is no number or the sum
// leaves the money range.
std::optional<Dinheiro> SomaColuna(const TabelaTexto& grid, int linhaInicial, int linhaFinal, int coluna);
// Encodes the page in the code page and writes it with its CR LF; `pagina` gets the page
// written (full path) and its aviso why it was not: what the disk said, or the browser
// message when nothing did (the person has only ever been told of the browser then). Into a
// set, the page is only prepared there, and the set says why it was not.
void Publica(const QString& pasta, const QString& nomePagina, const QString& texto, PaginaImpressa& pagina,
             DestinoPagina destino = {});

// The browser message, for a page that could not be shown.
Aviso ProblemaNavegador();

} // namespace PaginaHtml
