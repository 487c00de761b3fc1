#include "core/document/GravacaoDocumento.h"

#include <QDir>
#include <QSaveFile>

namespace GravacaoDocumento {

static bool NomeSimples(const QString& nome)
{
    return !nome.isEmpty() && nome != u"." && nome != u".." && !nome.contains(u'/') && !nome.contains(u'\\')
        && !nome.contains(u':');
}

QString Caminho(const QString& pasta, const QString& nomeArquivo) { return QDir(pasta).absoluteFilePath(nomeArquivo); }

bool Grava(const QString& pasta, const QString& nomeArquivo, const QByteArray& bytes)
{
    if (!NomeSimples(nomeArquivo) || pasta.isEmpty()) return false;
    QSaveFile arquivo(Caminho(pasta, nomeArquivo));
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    if (arquivo.write(bytes) != bytes.size()) {
        arquivo.cancelWriting();
        return false;
    }
    return arquivo.commit();
}

} // namespace GravacaoDocumento
