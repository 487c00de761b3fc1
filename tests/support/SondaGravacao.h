#pragma once

#include "core/common/GravacaoSegura.h"

#include <QString>
#include <QStringList>

// Stands between the steps of every safe write while it lives: a test fails a step of one
// file, or stops the process at one, and sees what was left.
class SondaGravacao final {
public:
    explicit SondaGravacao(GravacaoSegura::Sonda sonda);
    ~SondaGravacao();
    SondaGravacao(const SondaGravacao&) = delete;
    SondaGravacao& operator=(const SondaGravacao&) = delete;

    // Fails the first `passo` of the file named `nomeArquivo` (a bare name, in any folder)
    // with the system's error `erro`; every other step goes through.
    static GravacaoSegura::Sonda FalhaEm(GravacaoSegura::Passo passo, const QString& nomeArquivo, int erro);
};

const char* NomePasso(GravacaoSegura::Passo passo);

// The temporary files of ours in `pasta`, by name.
QStringList TemporariosEm(const QString& pasta);
