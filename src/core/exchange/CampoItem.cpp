#include "core/exchange/CampoItem.h"

#include <array>

namespace {

struct LinhaLayout {
    CampoItem campo;
    int inicioAtual;  // 1-based position, as the file format is described
    int larguraAtual;
    int inicioAntigo; // 0 when the older layout lacks the field
    int larguraAntigo;
};

// Both layouts share fields 1 to 12; the older one has no `Sequencia`, so `SeqRegistro`
// follows `NumLote` directly and the marker moves 20 bytes back.
constexpr std::array<LinhaLayout, QuantidadeCamposItem> Tabela{{
    {CampoItem::Chave, 1, 39, 1, 39},
    {CampoItem::CodItem, 40, 40, 40, 40},
    {CampoItem::CodItemLote, 80, 40, 80, 40},
    {CampoItem::Unidade, 120, 20, 120, 20},
    {CampoItem::Descricao, 140, 8000, 140, 8000},
    {CampoItem::Quantidade, 8140, 50, 8140, 50},
    {CampoItem::ValorItem, 8190, 100, 8190, 100},
    {CampoItem::MarcaItem, 8290, 200, 8290, 200},
    {CampoItem::ValorTotal, 8490, 200, 8490, 200},
    {CampoItem::NomeCliente, 8690, 50, 8690, 50},
    {CampoItem::Observacoes, 8740, 800, 8740, 800},
    {CampoItem::NumLote, 9540, 40, 9540, 40},
    {CampoItem::Sequencia, 9580, 20, 0, 0},
    {CampoItem::SeqRegistro, 9600, 40, 9580, 40},
    {CampoItem::Marcador, 9640, 1, 9620, 1},
}};

// The table must tile each record exactly: every field starts where the previous one ends
// and the last ends at the record length.
constexpr bool CobreRegistro(bool antigo)
{
    int proximo = 1;
    for (int i = 0; i < QuantidadeCamposItem; ++i) {
        const LinhaLayout& l = Tabela[size_t(i)];
        if (int(l.campo) != i) return false;
        const int inicio = antigo ? l.inicioAntigo : l.inicioAtual;
        const int largura = antigo ? l.larguraAntigo : l.larguraAtual;
        if (largura == 0) continue;
        if (inicio != proximo) return false;
        proximo = inicio + largura;
    }
    return proximo - 1 == (antigo ? TamRegistroAntigo : TamRegistroAtual);
}
static_assert(CobreRegistro(false), "current item layout does not tile 9640 bytes");
static_assert(CobreRegistro(true), "older item layout does not tile 9620 bytes");

} // namespace

PosicaoCampo PosicaoDe(LayoutItem layout, CampoItem campo)
{
    const int i = int(campo);
    if (i < 0 || i >= QuantidadeCamposItem) return {};
    const LinhaLayout& l = Tabela[size_t(i)];
    if (layout == LayoutItem::Antigo)
        return l.larguraAntigo == 0 ? PosicaoCampo{} : PosicaoCampo{l.inicioAntigo - 1, l.larguraAntigo};
    return {l.inicioAtual - 1, l.larguraAtual};
}
