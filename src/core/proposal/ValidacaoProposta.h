#pragma once

class Interacao;
class PropostaCotacao;

// The checks of a proposal before anything is written or printed: no zero value left in an
// open lot, a validity date and a movement date, the supplier's document, and totals the
// money range can hold. Each check that fails shows its message, notes what to mend
// (PropostaCotacao::campoPedido) and answers false; the command that asked stops there.
class ValidacaoProposta final {
public:
    ValidacaoProposta(PropostaCotacao& proposta, Interacao& pessoa) : m_proposta(proposta), m_pessoa(pessoa) {}
    ValidacaoProposta(const ValidacaoProposta&) = delete;
    ValidacaoProposta& operator=(const ValidacaoProposta&) = delete;

    // Every item of the open lot priced: a value that is zero, no number or zero once rounded
    // to the lot's three decimals becomes "0,0000" and the current cell.
    bool SemZerados();
    // The validity box holds a whole date, which the proposal keeps as dataValidade.
    bool Validade();
    bool DataMovimento();
    bool DocumentoFornecedor();
    // The rows about to be written (the working copy of the lots, or the item rows): their
    // totals, and a lot's unit values (none may round past nine whole digits).
    bool TotaisNoLimite(bool lote);

    // A validity already past is refused where a person types it; the command-line companion
    // keeps taking any whole date, as scripts written for it expect.
    bool recusaValidadePassada = false;

private:
    PropostaCotacao& m_proposta;
    Interacao& m_pessoa;
};
