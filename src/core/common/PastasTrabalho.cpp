#include "PastasTrabalho.h"

#include <QDir>
#include <QFileInfo>

namespace PastasTrabalho {

namespace {

QString Junta(const QString& pasta, QStringView nome)
{
    return QDir(pasta).filePath(nome.toString());
}

// True when the folder is there afterwards. A plain file of that name is not a folder,
// and mkdir then fails, as it should.
bool CriaSeFaltar(const QString& pasta)
{
    if (QFileInfo(pasta).isDir()) return true;
    return QDir().mkdir(pasta);
}

} // namespace

QString PastaArquivos(const QString& pastaPrograma)
{
    return Junta(pastaPrograma, NomeArquivos);
}

QString PastaCadastro(const QString& pastaPrograma)
{
    return Junta(PastaArquivos(pastaPrograma), NomeCadastro);
}

QString CriaPatasProposta(const QString& pastaPrograma)
{
    const QString arquivos = PastaArquivos(pastaPrograma);
    CriaSeFaltar(arquivos);
    return arquivos;
}

QString CriaPatasCadastro(const QString& pastaPrograma)
{
    const QString cadastro = PastaCadastro(pastaPrograma);
    if (CriaSeFaltar(PastaArquivos(pastaPrograma))) CriaSeFaltar(cadastro);
    return cadastro;
}

QString CaminhoIcone(const QString& pastaPrograma)
{
    return Junta(pastaPrograma, NomeIcone);
}

} // namespace PastasTrabalho
