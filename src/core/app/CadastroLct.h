#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// `mero-lct cadastro DADOS.json [--pasta DIR]`: the JSON `mero-lct info --json` gives of a
// registration file, typed into the registration screen as a person would type it, then
// the screen's generate command into DIR (the current folder when not given). Exit status
// as MeroLct's: 0 with the file's name on `saida`; 1 with the screen's message(s) on
// `erro` and nothing written; 2 for a usage error (a JSON that is not such a description).
namespace CadastroLct {

int Executa(const QStringList& argumentos, QTextStream& saida, QTextStream& erro, const QString& pastaPrograma);

} // namespace CadastroLct
