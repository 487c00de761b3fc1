/*
 * Keeps two stacks of pricing steps and moves a step between them as it is undone or redone.
 * Comeca opens a step, Anota adds rows to it and empties the redo stack, and Desfaz and Refaz
 * write prices back through the PropostaCotacao they are given. The pointer they return aims into
 * a stack, so it holds only until that stack next changes.
 */
#include "core/proposal/HistoricoPrecos.h"

#include <algorithm>

void HistoricoPrecos::Comeca(int coluna)
{
    Fecha();
    // An empty step left by a key that changed nothing is no step.
    if (!m_desfazer.empty() && m_desfazer.back().linhas.empty()) m_desfazer.pop_back();
    m_desfazer.push_back({coluna, {}});
    m_aberto = true;
}

void HistoricoPrecos::Anota(const ItemPrecificado& feito, int coluna)
{
    if (!feito.Mudou()) return;
    if (!m_aberto) Comeca(coluna);
    auto& linhas = m_desfazer.back().linhas;
    // A row priced 10, then 12, then 15 in one step keeps antes = 10.
    const bool jaNoPasso = std::any_of(linhas.begin(), linhas.end(),
                                       [&](const ItemPrecificado& i) { return i.linha == feito.linha; });
    if (!jaNoPasso) linhas.push_back(feito);
    // What was undone belongs to another history once something new is priced.
    m_refazer.clear();
}

void HistoricoPrecos::Limpa()
{
    m_desfazer.clear();
    m_refazer.clear();
    m_aberto = false;
}

const HistoricoPrecos::Passo* HistoricoPrecos::Desfaz(PropostaCotacao& proposta)
{
    // Closed first, or the next price would join an older step.
    Fecha();
    while (!m_desfazer.empty() && m_desfazer.back().linhas.empty()) m_desfazer.pop_back();
    if (m_desfazer.empty()) return nullptr;
    Passo passo = std::move(m_desfazer.back());
    m_desfazer.pop_back();
    for (auto it = passo.linhas.rbegin(); it != passo.linhas.rend(); ++it) {
        // Read before antes overwrites it, since Refaz restores this value.
        it->depois = proposta.PrecoDaLinha(it->linha);
        proposta.RepoePreco(it->linha, it->antes);
    }
    m_refazer.push_back(std::move(passo));
    return &m_refazer.back();
}

const HistoricoPrecos::Passo* HistoricoPrecos::Refaz(PropostaCotacao& proposta)
{
    Fecha();
    if (m_refazer.empty()) return nullptr;
    Passo passo = std::move(m_refazer.back());
    m_refazer.pop_back();
    for (const ItemPrecificado& i : passo.linhas) proposta.RepoePreco(i.linha, i.depois);
    m_desfazer.push_back(std::move(passo));
    return &m_desfazer.back();
}
