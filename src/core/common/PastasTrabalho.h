#pragma once

#include <QString>
#include <QStringView>

// The working folders live under the program folder, the folder of the executable.
// The program folder is passed in (the application gives QCoreApplication::applicationDirPath())
// so that tests can point it anywhere.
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

} // namespace PastasTrabalho
