#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <vector>

class GravacaoSegura;

// Several files that change together, or not at all: the proposal file with the pages that
// print it. Each file is first written whole into its temporary file beside its target
// (GravacaoSegura) and flushed; nothing replaces an old file until every one of them is
// complete. Conclui then puts them in place one by one, by `ordem` (lower first; equal ones
// in the order they were given), so a program killed halfway leaves the earlier ones new
// and the later ones old, never the other way round.
//
// The first failure while preparing fails the whole set: every temporary file is removed
// and no old file is touched. Dropping the set before Conclui does the same.
//
//     GravacaoConjunta conjunto;
//     conjunto.Prepara(arquivo, bytes, 0);
//     conjunto.Prepara(pagina, texto, 1);
//     if (conjunto.Falhou()) ... conjunto.Erro(), nothing changed
//     if (!conjunto.Conclui()) ... conjunto.Erro(); conjunto.Alterados() are already new
class GravacaoConjunta final {
    Q_DISABLE_COPY_MOVE(GravacaoConjunta)
public:
    GravacaoConjunta();
    ~GravacaoConjunta();

    // One file of the set, written whole now; it takes its target's place at Conclui.
    bool Prepara(const QString& caminho, QByteArrayView bytes, int ordem = 0, bool substituiSomenteLeitura = false);
    // A file written through its own writer and prepared there (GravacaoSegura::Prepara).
    bool Acolhe(std::unique_ptr<GravacaoSegura> arquivo, int ordem = 0);
    // A regular file deleted at its turn in Conclui, unless a file of the set takes its name.
    void ApagaAoConcluir(const QString& caminho, int ordem = 0);

    // Puts every file in place. False at the first file that could not be: Erro() says
    // which and why, Alterados() the files already replaced or deleted before it, and the
    // rest stay as they were.
    bool Conclui();
    // Drops every file not yet in place.
    void Cancela();

    bool Falhou() const { return !m_erro.isEmpty(); }
    const QString& Erro() const { return m_erro; }
    const QStringList& Alterados() const { return m_alterados; }
    // The files the set writes, in the order they were given.
    QStringList Caminhos() const;

private:
    bool Falha(const QString& erro);

    struct Parte {
        std::unique_ptr<GravacaoSegura> arquivo; // or, when empty, a file to delete:
        QString apagar;
        int ordem = 0;
    };
    std::vector<Parte> m_partes;
    QStringList m_alterados;
    QString m_erro;
};
