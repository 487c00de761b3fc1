#pragma once

#include "core/document/DadosDocumentoProposta.h"

#include "core/common/Dinheiro.h"

#include <QList>
#include <QString>
#include <optional>

class GravacaoConjunta;
class Interacao;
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

// Where a page goes: without a set it is written and opened at once; with one it is only
// prepared there, and put in place and opened with the rest of the set.
struct DestinoPagina {
    GravacaoConjunta* conjunto = nullptr;
    int ordem = 0;
};

// Up to 300 item rows fit one page, "PROPOSTA.HTML"; longer proposals are cut every 200 rows
// into "PROPOSTA1.HTML" to "PROPOSTA4.HTML", the fourth taking all remaining rows.
QList<PaginaProposta> DividePaginas(int linhasItens);

// Block B for the item rows linhaInicial..linhaFinal of the item grid, with the page total
// already written with three decimals.
QString MontaTabelaItens(const TabelaTexto& grid, int linhaInicial, int linhaFinal, const QString& totalPagina);

// Writes one page of the item grid into `pasta` and opens it in the browser. The rows print
// as they stand: the screen has put "0,000" into non-numeric totals and "." into blank
// brands before, as the proposal file written next expects. Returns the page total with four
// decimals for `Label_Total`, or nothing when the grid has no item rows or the total does not
// fit (the common error box is shown). A page that cannot be written or opened shows the
// browser message; nothing else stops. Into a set, a page that cannot be written fails the
// set, which says why.
std::optional<QString> imprimirPaginaHtml(const TabelaTexto& grid, const QString& processoLicitatorio,
                                          const QString& nomeOrgaoLicitante, const QString& nomePagina,
                                          qint32 linhaInicial, qint32 linhaFinal, const DadosDocumentoProposta& dados,
                                          const QString& pasta, Interacao& interacao, DestinoPagina destino = {});

namespace PaginaHtml {

// The item rows a page may print, clamped to the grid; false when the grid has none.
bool AjustaFaixa(const TabelaTexto& grid, qint32& linhaInicial, qint32& linhaFinal);
// The sum of column `coluna` over the rows; nothing when a text is no number or the sum
// leaves the money range.
std::optional<Dinheiro> SomaColuna(const TabelaTexto& grid, int linhaInicial, int linhaFinal, int coluna);
// Encodes the page in the code page, writes it with its CR LF and opens it; any failure
// shows the browser message. True when the page was written and opened. Into a set, the
// page is only prepared there: true when it was.
bool Publica(const QString& pasta, const QString& nomePagina, const QString& texto, Interacao& interacao,
             DestinoPagina destino = {});

} // namespace PaginaHtml
