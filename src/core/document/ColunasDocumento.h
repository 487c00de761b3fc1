#pragma once

// The columns of the tables the pages print from: the item table (one row per item, the
// header row first) and the all-items table the lot document groups. The proposal screen's
// grids keep these positions (checked where the grids' columns are declared).
namespace ColunasPaginaItens {
enum : int { Sequencia = 1, Codigo, Unidade, Descricao, Quantidade, Valor, Marca, Total };
}
namespace ColunasPaginaLote {
enum : int { Codigo = 1, Unidade, Descricao, Quantidade, Valor, Marca, Total, Lote };
}
