#pragma once

#include <QtGlobal>

// The item record of quotation and proposal files, in its two lengths. Every position and
// width lives in the table of CampoItem.cpp; reading and writing both follow from it.

inline constexpr int TamRegistroAtual = 9640;
inline constexpr int TamRegistroAntigo = 9620;

// The value of each layout is its record length, so a layout is also its `TamRegistro`.
enum class LayoutItem : int { Atual = TamRegistroAtual, Antigo = TamRegistroAntigo };

enum class CampoItem : int {
    Chave,
    CodItem,
    CodItemLote,
    Unidade,
    Descricao,
    Quantidade,
    ValorItem,
    MarcaItem,
    ValorTotal,
    NomeCliente,
    Observacoes,
    NumLote,
    Sequencia,   // current layout only
    SeqRegistro,
    Marcador,
};
inline constexpr int QuantidadeCamposItem = int(CampoItem::Marcador) + 1;

// Offset from 0 and width in bytes; a field the layout lacks has width 0.
struct PosicaoCampo {
    int inicio = 0;
    int largura = 0;
};

constexpr int TamRegistro(LayoutItem layout) { return int(layout); }
constexpr LayoutItem LayoutPara(bool layoutAntigo) { return layoutAntigo ? LayoutItem::Antigo : LayoutItem::Atual; }

PosicaoCampo PosicaoDe(LayoutItem layout, CampoItem campo);
