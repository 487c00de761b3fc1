#pragma once

#include <QString>
#include <QStringList>

// What a screen's command did: the outcome, the files it wrote and the last message the
// person was shown (empty when none was). The window shows the messages as they come; the
// command-line companion turns the outcome into its exit status. Nobody decides on the
// message's words.
struct ResultadoComando {
    enum class Desfecho {
        Feito,    // the command did its work
        Recusado, // the entry was refused; the message says why
        Falhou,   // a file could not be read or written, or an unexpected failure; reported with its message
        Nada,     // nothing to do (a dialog cancelled, a double click on the header row, ...)
    };

    Desfecho desfecho = Desfecho::Nada;
    QString mensagem;
    // Full paths, in the order they were written (the proposal's pages, then its file; the
    // registration file).
    QStringList arquivos = {};

    bool Ok() const { return desfecho == Desfecho::Feito; }
};
