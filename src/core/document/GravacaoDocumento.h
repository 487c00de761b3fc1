#pragma once

#include <QByteArray>
#include <QString>

namespace GravacaoDocumento {

// Writes the bytes into `pasta`/`nomeArquivo` through a temporary file renamed over the old
// one, so a failed write leaves the old file whole. `nomeArquivo` must be a bare name.
bool Grava(const QString& pasta, const QString& nomeArquivo, const QByteArray& bytes);
// The full path under which a page is written and opened.
QString Caminho(const QString& pasta, const QString& nomeArquivo);

} // namespace GravacaoDocumento
