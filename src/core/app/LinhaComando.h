#pragma once

#include <QString>
#include <QStringList>

// The command line of the window program: `mero [ARQUIVO.LCT]`, plus --help and --version.
// Read twice: once on the raw arguments, before any window exists, so that --help and
// --version answer without a display; then on what Qt left after taking its own options
// (-platform, -style, ...), where anything else unknown is a usage error.
namespace LinhaComando {

enum class Acao { Abrir, Ajuda, Versao, ErroDeUso };

struct Pedido {
    Acao acao = Acao::Abrir;
    QString arquivo;  // the quotation to load once the supplier is identified ("" when none)
    QString erro;     // what was wrong, for ErroDeUso
};

// `argumentos` without the program name. --help and --version win wherever they stand
// before "--"; after "--" every argument is a file name.
Pedido Le(const QStringList& argumentos);

// The screen that opens a file given on the command line. A registration file is told by
// its records, as mero-lct info tells it (a file keeps its content when it is renamed);
// anything else goes to the proposal screen, whose loader says what is wrong with it.
enum class Tela { Proposta, Cadastro };
Tela TelaDoArquivo(const QString& caminho);

// "MERO <versão>", the answer of --version for both programs.
QString TextoVersao();
QString TextoAjuda();

} // namespace LinhaComando
