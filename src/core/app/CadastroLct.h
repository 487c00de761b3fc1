#pragma once

#include <QTextStream>

namespace ArgumentosLct {
struct Lidos;
}

// `mero-lct cadastro DADOS.json [--pasta DIR]`, its arguments already read: the JSON `mero-lct info --json` gives of a
// registration file made into a registration value by the rules the screen applies to what
// a person types (its lists, its line-of-business and owner buttons), checked by the two
// stages of the generation and written into DIR (the current folder when not given). Exit
// status as MeroLct's: 0 with the file's name on `saida`; 1 with the screen's message(s)
// on `erro` and nothing written; 2 for a usage error (a JSON that is not such a
// description), with the usage text.
namespace CadastroLct {

int Executa(const ArgumentosLct::Lidos& argumentos, QTextStream& saida, QTextStream& erro);

} // namespace CadastroLct
