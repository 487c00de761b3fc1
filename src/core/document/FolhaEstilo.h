#pragma once

#include <QByteArray>
#include <QString>

inline constexpr const char16_t* NomeFolhaEstilo = u"proposta.min.css";

// The stylesheet the proposal pages link: one line of fixed segments, then CR LF.
QByteArray TextoFolhaEstilo();

// Deletes the single-page document of the previous run (only a regular file: anything else
// of that name is left for the page's own write to refuse), then writes the stylesheet into
// `pasta`. False when the stylesheet could not be written, with `erro` saying why; the pages
// still open without it.
bool GravaFolhaEstilo(const QString& pasta, QString* erro = nullptr);
