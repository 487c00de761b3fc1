#pragma once

#include <QString>

// What a command of the registration screen did, and the message the person was shown
// (empty when none was). Callers decide on the outcome, never on the message's words.
struct ResultadoCadastro {
    enum class Desfecho {
        Feito,    // the command did its work
        Recusado, // the entry was refused; the message says why
        Falhou,   // an unexpected failure, reported with the common error box
        Nada,     // nothing to do (a double click on the header row, ...)
    };

    Desfecho desfecho = Desfecho::Nada;
    QString mensagem;
    // The file a generation wrote (its full path), when it wrote one.
    QString arquivo;

    bool Ok() const { return desfecho == Desfecho::Feito; }
};
