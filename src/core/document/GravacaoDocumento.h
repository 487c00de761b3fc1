#pragma once

#include <QByteArray>
#include <QString>

class GravacaoConjunta;

namespace GravacaoDocumento {

// Writes the bytes into `pasta`/`nomeArquivo` through GravacaoSegura: a temporary file
// renamed over the old one, so a failed write leaves the old file whole, and only over a
// regular file. `nomeArquivo` must be a bare name. On failure `erro` says what happened, in
// Portuguese (left empty for a name that is not a bare name: a fault of the caller).
bool Grava(const QString& pasta, const QString& nomeArquivo, const QByteArray& bytes, QString* erro = nullptr);
// The same as a file of `conjunto`: written whole now, put in place with the rest of the set.
// False when the set failed (its Erro() says why) or the name is not a bare name.
bool Prepara(GravacaoConjunta& conjunto, const QString& pasta, const QString& nomeArquivo, const QByteArray& bytes,
             int ordem = 0);
// The full path under which a page is written and opened.
QString Caminho(const QString& pasta, const QString& nomeArquivo);

} // namespace GravacaoDocumento
