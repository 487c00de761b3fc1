#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// `mero-lct cadastro DADOS.json [--pasta DIR]`: the JSON `mero-lct info --json` gives of a
// registration file made into a registration value by the rules the screen applies to what
// a person types (its lists, its line-of-business and owner buttons), checked by the two
// stages of the generation and written into DIR (the current folder when not given). Exit
// status as MeroLct's: 0 with the file's name on `saida`; 1 with the screen's message(s)
// on `erro` and nothing written; 2 for a usage error (a JSON that is not such a
// description), after `textoUso`.
namespace CadastroLct {

int Executa(const QStringList& argumentos, QTextStream& saida, QTextStream& erro, const QString& textoUso);

} // namespace CadastroLct
