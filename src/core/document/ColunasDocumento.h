#pragma once

// The columns of the tables the pages print from: the item table (one row per item, the
// header row first) and the all-items table the lot document groups. The proposal screen's
// grids keep these positions (checked where the grids' columns are declared). The names are
// the ones the pages' cells use.
namespace ColunasPaginaItens {
enum : int { Sequencia = 1, CodItem, Unidade, Descricao, Quantidade, ValorItem, Marca, ValorTotal };
}
namespace ColunasPaginaLote {
enum : int { CodItem = 1, Unidade, Descricao, Quantidade, ValorItem, Marca, ValorTotal, NumLote };
}
