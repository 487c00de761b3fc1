/*
 * Gives the columns of the proposal's grids plain int indexes and checks at compile time that the
 * item grid and the working copy agree with the columns the pages print from. Quantas stands last
 * in each enum, so it equals the number of columns; a new column goes before it. Moving a column
 * that the pages share stops the build.
 */
#pragma once

#include "core/document/ColunasDocumento.h"

// Column numbers of the proposal screen's three grids.
namespace ColItens {
enum : int { Chave = 0, Sequencia, Codigo, Unidade, Descricao, Quantidade, Valor, Marca, Total, Lote, Seq, Quantas };
}
namespace ColCopia {
// There is no Sequencia here, so the columns after Chave sit one lower than in ColItens: Valor is
// 5 here and 6 there.
enum : int { Chave = 0, Codigo, Unidade, Descricao, Quantidade, Valor, Marca, Total, Lote, Seq, Quantas };
}
namespace ColLotes {
enum : int { Numero = 0, Valor, Quantas };
}

// The pages print from these grids by the document's own column names.
static_assert(int(ColItens::Sequencia) == int(ColunasPaginaItens::Sequencia) && int(ColItens::Codigo) == int(ColunasPaginaItens::CodItem)
              && int(ColItens::Unidade) == int(ColunasPaginaItens::Unidade) && int(ColItens::Descricao) == int(ColunasPaginaItens::Descricao)
              && int(ColItens::Quantidade) == int(ColunasPaginaItens::Quantidade) && int(ColItens::Valor) == int(ColunasPaginaItens::ValorItem)
              && int(ColItens::Marca) == int(ColunasPaginaItens::Marca) && int(ColItens::Total) == int(ColunasPaginaItens::ValorTotal));
static_assert(int(ColCopia::Codigo) == int(ColunasPaginaLote::CodItem) && int(ColCopia::Unidade) == int(ColunasPaginaLote::Unidade)
              && int(ColCopia::Descricao) == int(ColunasPaginaLote::Descricao) && int(ColCopia::Quantidade) == int(ColunasPaginaLote::Quantidade)
              && int(ColCopia::Valor) == int(ColunasPaginaLote::ValorItem) && int(ColCopia::Marca) == int(ColunasPaginaLote::Marca)
              && int(ColCopia::Total) == int(ColunasPaginaLote::ValorTotal) && int(ColCopia::Lote) == int(ColunasPaginaLote::NumLote));
