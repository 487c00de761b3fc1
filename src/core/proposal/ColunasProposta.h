#pragma once

#include "core/document/ColunasDocumento.h"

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

// The pages print from these grids by the document's own column names.
static_assert(ColItens::Sequencia == ColunasPaginaItens::Sequencia && ColItens::Codigo == ColunasPaginaItens::Codigo
              && ColItens::Unidade == ColunasPaginaItens::Unidade && ColItens::Descricao == ColunasPaginaItens::Descricao
              && ColItens::Quantidade == ColunasPaginaItens::Quantidade && ColItens::Valor == ColunasPaginaItens::Valor
              && ColItens::Marca == ColunasPaginaItens::Marca && ColItens::Total == ColunasPaginaItens::Total);
static_assert(ColCopia::Codigo == ColunasPaginaLote::Codigo && ColCopia::Unidade == ColunasPaginaLote::Unidade
              && ColCopia::Descricao == ColunasPaginaLote::Descricao && ColCopia::Quantidade == ColunasPaginaLote::Quantidade
              && ColCopia::Valor == ColunasPaginaLote::Valor && ColCopia::Marca == ColunasPaginaLote::Marca
              && ColCopia::Total == ColunasPaginaLote::Total && ColCopia::Lote == ColunasPaginaLote::Lote);
