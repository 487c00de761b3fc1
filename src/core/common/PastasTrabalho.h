#pragma once

#include <QString>
#include <QStringView>

// The working folders live under the program folder, the folder of the executable, or under
// <Documentos>/MERO when that folder cannot be written (an installed copy: see PastaDeTrabalho).
// The folder is passed in (the application gives PastaDeTrabalho of
// QCoreApplication::applicationDirPath()) so that tests can point it anywhere.
namespace PastasTrabalho {

inline constexpr QStringView NomeArquivos = u"Arquivos";
inline constexpr QStringView NomeCadastro = u"Cadastro do Fornecedor";
// Installed beside the executable; the registration screen shows it as its window icon.
inline constexpr QStringView NomeIcone = u"mero.ico";

// <programa>/Arquivos
QString PastaArquivos(const QString& pastaPrograma);
// <programa>/Arquivos/Cadastro do Fornecedor
QString PastaCadastro(const QString& pastaPrograma);

// The proposal screen's folders: creates PastaArquivos when missing and gives it back.
// A folder that cannot be created is no reason to stop the screen: nothing is said and
// the same path is given all the same.
QString CriaPatasProposta(const QString& pastaPrograma);

// The registration screen's folders: Arquivos, then Cadastro do Fornecedor inside it,
// each only when missing, stopping at the first that cannot be created. Gives
// PastaCadastro whatever happened, without a word.
QString CriaPatasCadastro(const QString& pastaPrograma);

QString CaminhoIcone(const QString& pastaPrograma);

// --- Where a copy of the program keeps its files ---

inline constexpr QStringView NomePastaUsuario = u"MERO";

// Whether files can be created in the folder: a file is really made there and removed, since
// the permission bits tell nothing about a read-only mount, and root passes any of them.
bool PastaGravavel(const QString& pasta);
using SondaGravacao = bool (*)(const QString& pasta);

// The folder under which the working folders (Arquivos with its subfolders, the proposal
// pages and their stylesheet) live: the program folder while it can be written, as in a
// copy that was simply unpacked or built; otherwise <pastaDocumentos>/MERO, since an
// installed copy's folder (/usr/bin) takes no files of the person's. Nothing is created:
// CriaPatasProposta and CriaPatasCadastro make the folders above theirs when missing.
// An empty `pastaDocumentos` stands for the home folder.
QString PastaDeTrabalho(const QString& pastaPrograma, const QString& pastaDocumentos,
                        SondaGravacao gravavel = PastaGravavel);

// The person's documents folder, as the desktop names it (~/Documentos on a Portuguese one).
QString PastaDocumentosDoUsuario();

// The files that come with the program (the icon, Qt's translation, the sample quotations):
// beside the executable in a build or an unpacked copy; in <prefixo>/share/mero, the same
// place relative to the executable, for an installed one.
QString PastaRecursos(const QString& pastaPrograma);

} // namespace PastasTrabalho
