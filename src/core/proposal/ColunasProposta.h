#pragma once

// Column numbers of the proposal screen's three grids.
namespace ColItens {
enum : int { Chave = 0, Sequencia, Codigo, Unidade, Descricao, Quantidade, Valor, Marca, Total, Lote, Seq, Quantas };
}
namespace ColCopia {
enum : int { Chave = 0, Codigo, Unidade, Descricao, Quantidade, Valor, Marca, Total, Lote, Seq, Quantas };
}
namespace ColLotes {
enum : int { Numero = 0, Valor, Quantas };
}
