#pragma once

#include "core/common/Dinheiro.h"
#include "core/proposal/FontePrecos.h"

#include <QString>
#include <vector>

// Fills the items of the current quotation with the prices the supplier gave before.
//
// An item takes the unit value and brand of an earlier item with the same code and unit
// (units compared as a proposal file keeps them, their last two characters):
//   - from a proposal to the same public body (the CNPJ in the item's key), or
//   - from a proposal to another body, when the description is also the same (trimmed,
//     ignoring case and repeated blanks);
//   - failing every proposal, from the price list, by code and unit.
// The newest proposal with a match wins; inside one file the first matching record does.
// An item that already has a value or a brand is left alone unless `substitui`.
//
// Use:
//   FontesPrecos fontes = LeFontesPrecos({.caminhos = arquivosOuPastas, .listaPrecos = lista,
//                                         .ehCadastro = EhArquivoCadastro});
//   auto r = ReaproveitaPrecos(itens, cnpjDaCotacao, fontes, substitui);
//   // put r.itens[k].valor and .marca into row k + 1 where .forma != FormaAchado::Nenhuma;
//   // r.primeiroSemValor becomes the current cell; ResumoReaproveitamento(r, fontes) is told.
// The items are the rows of the item grid (ColItens) or, for a quotation in lots, of the
// working copy (ColCopia). Nothing is written into a grid here: the caller applies the
// values as the spreadsheet import does (a lot's unit value rounded to three decimals).

// One item of the current quotation, as the screen's grid holds it.
struct ItemCotacao {
    QString codigo;
    QString unidade;
    QString descricao;
    QString valor; // the unit value's text; blank or zero is no value
    QString marca;
    QString lote;  // the lot number's text, for the caller; not used in matching
};

enum class FormaAchado {
    Nenhuma,      // nothing was found, or the item was kept as it was
    CodigoEOrgao, // same code and unit, answered to the same public body
    Descricao,    // same code, unit and description, answered to another body
    ListaPrecos,  // same code and unit in the price list
};

struct PrecoReaproveitado {
    FormaAchado forma = FormaAchado::Nenhuma;
    bool mantido = false;   // it had a value or a brand, and `substitui` was not given
    Dinheiro valor;         // as found: four decimals from an item proposal, three from a lot one
    QString marca;
    int proposta = -1;      // index into FontesPrecos::propostas when a proposal gave it
};

struct ResultadoReaproveitamento {
    std::vector<PrecoReaproveitado> itens; // one per item, in the same order
    std::vector<int> porProposta;          // items filled, per index of FontesPrecos::propostas
    int daLista = 0;
    int porCodigoEOrgao = 0;
    int porDescricao = 0;
    int mantidos = 0;
    // Items without a value after the fill (kept ones included when they had none), and
    // the index of the first, for the current cell; -1 when every item has a value.
    int semValor = 0;
    int primeiroSemValor = -1;

    int Preenchidos() const { return porCodigoEOrgao + porDescricao + daLista; }
};

// `cnpjCliente`: the current quotation's public body, with or without its punctuation.
ResultadoReaproveitamento ReaproveitaPrecos(const std::vector<ItemCotacao>& itens, const QString& cnpjCliente,
                                            const FontesPrecos& fontes, bool substitui);

// What was done, for the message box and for mero-lct: each source with its count, the
// counts by way of matching, the items left without a value, the files not used by reason,
// and a price list that could not be used with its faults.
QString ResumoReaproveitamento(const ResultadoReaproveitamento& resultado, const FontesPrecos& fontes);

// Where each filled item's price came from, one line an item in the order of `itens` (the
// items given to ReaproveitaPrecos), for the person to check any of them; empty when
// nothing was filled.
QString OrigemDosItens(const std::vector<ItemCotacao>& itens, const ResultadoReaproveitamento& resultado,
                       const FontesPrecos& fontes);

