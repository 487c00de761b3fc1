#pragma once

#include "CampoItem.h"

// What the record reader and writer need to know of a fixed-length record: its length and
// where its marker "#" lies (offset from 0). The item records are two such descriptions;
// the supplier registration record is another.
struct DescricaoRegistro {
    int tamanho = 0;
    int posicaoMarcador = 0;

    constexpr bool Valida() const { return tamanho > 0 && posicaoMarcador >= 0 && posicaoMarcador < tamanho; }
    friend constexpr bool operator==(const DescricaoRegistro&, const DescricaoRegistro&) = default;
};

// An item layout's record: the marker is its last byte.
constexpr DescricaoRegistro DescricaoDe(LayoutItem layout)
{
    return {TamRegistro(layout), TamRegistro(layout) - 1};
}
