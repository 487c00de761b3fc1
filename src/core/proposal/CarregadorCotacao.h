#pragma once

#include "core/common/Interacao.h"
#include "core/common/TabelaTexto.h"
#include "core/exchange/ImpressaoCotacao.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

// What the key and the records tell the screen's header while a quotation is read.
struct CabecalhoCotacao {
    bool temChave = false;       // some record had a key: the two fields below are set
    QString cnpjCliente;         // "##.###.###/####-##"
    QString processo;            // "000123/2019"
    bool temNome = false;
    QString nomeCliente;
    // From key position 25 of a proposal file: 1 legal entity, 0 natural person, -1 none.
    int tipoPessoa = -1;
    QString documentoFornecedor; // punctuated, for the field of that person type
};

struct ResultadoCarga {
    int tamRegistro = 9640;
    bool comLotes = false;
    // No record length fits the file (a record without the marker, a last record cut short):
    // it is refused, and nothing of it was read into the grids, which are as they were.
    bool recusado = false;
    // A record without the marker was met while reading, so the file changed since its
    // detection: the grids were emptied of what had been read (opening a lot: the lot's rows).
    bool versaoIncompativel = false;
    // A lot's value leaves the money range (its row is empty), or an item's unit value rounds
    // past what a lot holds (it shows as the file has it, and no total, page or file takes it).
    bool valorForaDoLimite = false;
    bool cortado = false;            // the file's size is no whole number of records
    bool falhou = false;             // the file could not be opened or read: the common error box was shown
    CabecalhoCotacao cabecalho;
    QByteArray ultimoRegistro;       // the last record read, in the file's own layout
    // The file as this reading found it (not valid after a failure or a change under the
    // reading): later commands open lots from it while the file is unchanged.
    ImpressaoCotacao impressao;
    // Each record's unit as the file holds it (trimmed), record n at n - 1; loading only.
    std::vector<QString> unidades;
};

// Reads a quotation (or a proposal written earlier) into the screen's grids: without lots
// into the item grid, with lots into the working copy and the lot list, whose values it
// computes. The record length is found in the same pass: the current one is read, and only
// a record without the marker sends the reading back for the older one. Failures to read
// are said through `interacao`. Returns when every record is in the grids.
ResultadoCarga CarregaCotacao(const QString& caminho, Interacao& interacao, TabelaTexto& itens,
                              TabelaTexto& lotes, TabelaTexto& copia);

// The items of one lot, read again from the file, into the (emptied) item grid. A file that
// no record length fits any more gives no rows and `versaoIncompativel`. While the file is
// still the one `carga` was taken of (the loading's ResultadoCarga::impressao), its record
// length is taken from it instead of being detected again over the whole file.
ResultadoCarga CarregaItensLote(const QString& caminho, qint64 lote, Interacao& interacao, TabelaTexto& itens,
                                const ImpressaoCotacao& carga = {});

// The items of several lots read in one pass over the file: each lot as CarregaItensLote
// reads it (its rows, what its records say of the header, whether a record without the
// marker ended it), so many lots cost one reading instead of one each.
struct LoteLido {
    std::vector<std::vector<QString>> linhas;
    CabecalhoCotacao cabecalho;
    bool versaoIncompativel = false;
};
struct ResultadoLotes {
    int tamRegistro = 9640;
    // false: the file could not be read (already said through `interacao`), or no record
    // length fits it any more (nothing said)
    bool aberto = false;
    bool falhou = false;   // a record could not be read: opening a lot would show the failure
    QByteArray ultimoRegistro;
    QHash<qint64, LoteLido> lotes;
};
// The records are read on `threads` threads as the loading reads them (0: as many as pay
// off); the result is the same whatever their number.
ResultadoLotes CarregaItensLotes(const QString& caminho, const QSet<qint64>& lotes, Interacao& interacao,
                                 const ImpressaoCotacao& carga = {}, int threads = 0);

// The lot values of the lot list from the working copy, with its unit values normalised;
// false when a lot's value leaves the money range (that lot's row is left empty).
bool CalculaValoresLotes(TabelaTexto& copia, TabelaTexto& lotes);
