#pragma once

#include <QList>
#include <QString>
#include <string>

// Reads a page back along a table of what it must hold: fixed segments (indent of blanks,
// text, blanks up to the width) and inserted values. Every segment's indent and width is
// checked, and the page must end exactly where the table does.
struct PecaPagina {
    QString nome; // "A16", "B21", … for the failure message
    QString texto;
    int recuo = -1; // -1: a value, written as it stands
    int largura = 0;
};

PecaPagina Fixo(const QString& nome, const QString& texto, int recuo, int largura);
PecaPagina Valor(const QString& nome, const QString& texto);

// Empty when the text matches the table from `inicio` on and ends with it (or, with
// `ateOFim` false, when the table matches a prefix); else what differs, first piece only.
// `fim` receives the position after the last piece.
std::string ConfereSegmentos(const QString& texto, const QList<PecaPagina>& pecas, qsizetype inicio = 0,
                             bool ateOFim = true, qsizetype* fim = nullptr);
