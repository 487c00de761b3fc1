#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Appending to a small file that must survive the program being killed: the draft of the
// typed work. The file is open only inside the call, as every file of the program; what the
// call wrote has been handed to the system when it returns, so a killed process loses
// nothing of it, and with `sincroniza` it is also on the disk (a power cut loses nothing).
//
// The call appends only to the file it expects: a regular file of exactly `tamanhoEsperado`
// bytes, or, with `tamanhoEsperado` 0, a file it creates itself. Anything else (the file
// missing, another size, a link, a folder) is not touched and answers Diferente, so the
// caller can write the file whole instead of gluing bytes to something it does not know.
namespace AnexoArquivo {

enum class Desfecho { Anexado, Diferente, Falhou };

struct Resultado {
    Desfecho desfecho = Desfecho::Falhou;
    int erro = 0; // the system's error number when Falhou (see GravacaoSegura::DescreveErroSistema)
};

Resultado Anexa(const QString& caminho, QByteArrayView bytes, qint64 tamanhoEsperado, bool sincroniza);

} // namespace AnexoArquivo
