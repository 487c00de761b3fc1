/*
 * Puts a document's bytes into a folder, either at once through GravacaoSegura or as a member of a
 * GravacaoConjunta, with the same check of folder and name before both.
 */
#include "core/document/GravacaoDocumento.h"

#include "core/common/GravacaoConjunta.h"
#include "core/common/GravacaoSegura.h"

#include <QDir>

namespace GravacaoDocumento {

static bool NomeSimples(const QString& nome)
{
    // A separator, a colon or a dot name could lead the joined path out of `pasta`.
    return !nome.isEmpty() && nome != u"." && nome != u".." && !nome.contains(u'/') && !nome.contains(u'\\')
        && !nome.contains(u':');
}

QString Caminho(const QString& pasta, const QString& nomeArquivo) { return QDir(pasta).absoluteFilePath(nomeArquivo); }

bool Grava(const QString& pasta, const QString& nomeArquivo, const QByteArray& bytes, QString* erro)
{
    // QDir would resolve an empty `pasta` against the current directory, so it is refused too.
    if (!NomeSimples(nomeArquivo) || pasta.isEmpty()) return false;
    return GravacaoSegura::Grava(Caminho(pasta, nomeArquivo), bytes, erro);
}

bool Prepara(GravacaoConjunta& conjunto, const QString& pasta, const QString& nomeArquivo, const QByteArray& bytes,
             int ordem)
{
    if (!NomeSimples(nomeArquivo) || pasta.isEmpty()) return false;
    return conjunto.Prepara(Caminho(pasta, nomeArquivo), bytes, ordem);
}

} // namespace GravacaoDocumento
