#include "PastasTrabalho.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

// Where the installed files lie relative to the installed executable (GNUInstallDirs: from
// bin to share/mero); the build says, so that another layout keeps working.
#ifndef MERO_RECURSOS_RELATIVOS
#define MERO_RECURSOS_RELATIVOS "../share/mero"
#endif

namespace PastasTrabalho {

namespace {

QString Junta(const QString& pasta, QStringView nome)
{
    return QDir(pasta).filePath(nome.toString());
}

// True when the folder is there afterwards. A plain file of that name is not a folder,
// and mkpath then fails, as it should. The folders above are made too: under the person's
// documents the MERO folder may not exist yet.
bool CriaSeFaltar(const QString& pasta)
{
    if (QFileInfo(pasta).isDir()) return true;
    return QDir().mkpath(pasta);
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
    return Junta(PastaRecursos(pastaPrograma), NomeIcone);
}

bool PastaGravavel(const QString& pasta)
{
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) return false;
    QTemporaryFile prova(Junta(pasta, u".mero-gravacao-XXXXXX"));
    return prova.open(); // removed again when it goes out of scope
}

QString PastaDeTrabalho(const QString& pastaPrograma, const QString& pastaDocumentos, SondaGravacao gravavel)
{
    if (gravavel(pastaPrograma)) return pastaPrograma;
    // Nothing is made here: the screens make their folders, and this one with them, when
    // they load; when it cannot be made either, their writers say so when they need it.
    return Junta(pastaDocumentos.isEmpty() ? QDir::homePath() : pastaDocumentos, NomePastaUsuario);
}

QString PastaDocumentosDoUsuario()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString PastaRecursos(const QString& pastaPrograma)
{
    if (QFileInfo(Junta(pastaPrograma, NomeIcone)).isFile()) return pastaPrograma;
    const QString instalada = QDir::cleanPath(Junta(pastaPrograma, QStringLiteral(MERO_RECURSOS_RELATIVOS)));
    if (QFileInfo(instalada).isDir()) return instalada;
    return pastaPrograma;
}

} // namespace PastasTrabalho
