/*
 * Keeps a probe installed in GravacaoSegura for an object's lifetime, and builds probes that fail
 * one chosen step. The destructor installs an empty probe instead of restoring an earlier one, so
 * these objects must not be nested.
 */
#include "SondaGravacao.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

SondaGravacao::SondaGravacao(GravacaoSegura::Sonda sonda) { GravacaoSegura::DefineSonda(std::move(sonda)); }

SondaGravacao::~SondaGravacao() { GravacaoSegura::DefineSonda({}); }

GravacaoSegura::Sonda SondaGravacao::FalhaEm(GravacaoSegura::Passo passo, const QString& nomeArquivo, int erro)
{
    // The flag is shared so that copies of the returned function still fail only once between
    // them.
    auto falhou = std::make_shared<bool>(false);
    return [=](GravacaoSegura::Passo p, const QString& caminho) {
        if (*falhou || p != passo || QFileInfo(caminho).fileName() != nomeArquivo) return 0;
        *falhou = true;
        return erro;
    };
}

const char* NomePasso(GravacaoSegura::Passo passo)
{
    switch (passo) {
    case GravacaoSegura::Passo::Cria: return "Cria";
    case GravacaoSegura::Passo::Escreve: return "Escreve";
    case GravacaoSegura::Passo::Sincroniza: return "Sincroniza";
    case GravacaoSegura::Passo::Substitui: return "Substitui";
    case GravacaoSegura::Passo::Apaga: return "Apaga";
    }
    return "?";
}

QStringList TemporariosEm(const QString& pasta)
{
    QStringList nomes;
    // Without the Hidden filter, entryList would leave out names starting with a dot on Unix.
    for (const QString& nome : QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (GravacaoSegura::EhTemporario(nome)) nomes << nome;
    return nomes;
}
