#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The command line of mero-lct, read the same way for every command: a command declares
// its options and how many files it takes, and `Le` turns the arguments into what the
// command's body uses, or into the one fault the person is told of. The faults are worded
// once, here, so that every command says them alike.
namespace ArgumentosLct {

enum class Tipo {
    Valor, // --opcao VALOR: the next argument, taken as it stands (a dash is no exception)
    Marca, // --opcao alone
    // --opcao [VALOR]: the next argument when `aceitaValor` takes it. Found wherever it stands,
    // also where another option expects its value: the executable decides on the mere sight
    // of it whether to load what the option needs, and the two must agree.
    ValorOpcional,
    Valores, // --opcao VALOR, as many times as wanted: every value kept, in order
};

struct Opcao {
    QString nome;
    Tipo tipo = Tipo::Valor;
    bool obrigatoria = false; // missing: "Falta a opção ..."
    QString dispensadaPor;    // an option whose presence makes an obligatory one optional
    bool repetivel = false;   // given again: the same as once, else a fault
    bool (*aceitaValor)(const QString& argumento) = nullptr; // ValorOpcional only
};

// The three kinds, as a declaration reads best.
Opcao ComValor(const QString& nome, bool obrigatoria = false);
Opcao Marca(const QString& nome, bool repetivel = false);
Opcao ValorOpcional(const QString& nome, bool (*aceitaValor)(const QString& argumento));
Opcao ComValores(const QString& nome);

struct Comando {
    QStringList nomes; // the first argument that calls it; more than one for aliases
    QList<Opcao> opcoes;
    int posicionais = 0;      // exactly this many files
    QString faltaPosicional;  // the fault when there are more or fewer
    // Exactly one of these options must be given (the supplier's document, say).
    QStringList umDe;
    QString faltaUmDe;
    // What follows the command's name is not read at all (help and version answer so).
    bool ignoraResto = false;
};

struct Lidos {
    QStringList posicionais;
    QHash<QString, QString> valores; // by option name: the options with a value given
    QHash<QString, QStringList> listas; // by option name: every value of a Valores option
    QSet<QString> chaves;            // every option given, with a value or not
    QString erro;                    // the fault, "" when none

    bool Ok() const { return erro.isEmpty(); }
};

// `argumentos` without the command's name. The faults, in the order they are looked for:
// a repeated ValorOpcional; then, in the order of the arguments, an option without its
// value, an option given twice, an unknown option ("-" alone is a file); then the number of
// files; then `umDe`; then the required options in the order they are declared (one whose
// `dispensadaPor` was given is not required).
Lidos Le(const Comando& comando, const QStringList& argumentos);

QString TextoUso();

// A usage error: the fault (when there is one) and the usage text on `erro`; the exit status.
int Uso(QTextStream& erro, const QString& motivo);

} // namespace ArgumentosLct
