#pragma once

#include "core/proposal/PropostaCotacao.h"

#include <vector>

// The steps of pricing in the rows in view, to undo and redo them: a cell typed until the
// person leaves it, a Delete, a paste (however many rows). A step keeps each row's price as
// it was before the step; the price after is read when the step is undone, so the row's
// formatting on leaving it belongs to the step it finished.
class HistoricoPrecos final {
public:
    // Where the step's rows were priced: the column the cursor goes back to.
    struct Passo {
        int coluna = 0;
        std::vector<ItemPrecificado> linhas; // antes: before the step; depois: when last undone
    };

    // A new step begins; the one open is closed.
    void Comeca(int coluna);
    // The row priced joins the open step (one is begun when none is open): the first time
    // the step touches a row keeps the price it had. Nothing that changed nothing is kept.
    void Anota(const ItemPrecificado& feito, int coluna);
    // The open step ends; the next price begins another.
    void Fecha() { m_aberto = false; }
    // The step still open (a cell being typed in), or nothing.
    const Passo* PassoAberto() const { return m_aberto && !m_desfazer.empty() ? &m_desfazer.back() : nullptr; }
    // The rows are no longer those the steps were made on: nothing to undo or redo.
    void Limpa();

    bool PodeDesfazer() const { return !m_desfazer.empty(); }
    bool PodeRefazer() const { return !m_refazer.empty(); }
    // The last step's rows put back as they were (or, redoing, as the step left them); the
    // step undone or redone, or nothing when there is none.
    const Passo* Desfaz(PropostaCotacao& proposta);
    const Passo* Refaz(PropostaCotacao& proposta);

private:
    std::vector<Passo> m_desfazer, m_refazer;
    bool m_aberto = false;
};
