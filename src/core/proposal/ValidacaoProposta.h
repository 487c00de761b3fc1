#pragma once

class TelaProposta;

// The proposal screen's checks before anything is written or printed: no zero value left in
// an open lot, a validity date and a movement date, the supplier's document, and totals the
// money range can hold. Each check that fails shows its message and points at what to mend,
// then answers false; the command that asked stops there. The screen keeps the state and
// opens the event; these read it (and mark the cell or the date they found).
class ValidacaoProposta final {
public:
    explicit ValidacaoProposta(TelaProposta& tela) : m_tela(tela) {}
    ValidacaoProposta(const ValidacaoProposta&) = delete;
    ValidacaoProposta& operator=(const ValidacaoProposta&) = delete;

    // Every item of the open lot priced: a value that is zero, no number or zero once rounded
    // to the lot's three decimals becomes "0,0000" and the current cell.
    bool SemZerados();
    // The validity box holds a whole date, which the screen keeps as DataValidade.
    bool Validade();
    bool DataMovimento();
    bool DocumentoFornecedor();
    // The grid about to be written (the working copy of the lots, or the item grid): its
    // totals, and a lot's unit values (none may round past nine whole digits).
    bool TotaisNoLimite(bool lote);

private:
    TelaProposta& m_tela;
};
