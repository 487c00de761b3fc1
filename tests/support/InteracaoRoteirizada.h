#pragma once

#include "core/common/Interacao.h"

#include <QList>
#include <QString>
#include <QStringList>

// A scripted person: records every message and question, answers from prepared queues.
// An unexpected question (empty queue) answers Cancelar/No and is recorded all the same,
// so a test that forgot to prepare an answer fails on what it checks, never hangs.
class InteracaoRoteirizada final : public Interacao {
public:
    struct Registro {
        QString texto;
        QString titulo;
        Icone icone = Icone::Nenhum;
        Botoes botoes = Botoes::Ok;
        bool pergunta = false;
    };

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override;
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override;
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override;
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override;
    bool AbreNavegador(const QString& caminhoArquivo) override;
    std::optional<EscolhaFontesPrecos> EscolheFontesPrecos(const PedidoFontesPrecos& pedido) override;

    QList<Registro> mensagens;       // messages and questions, in order
    QList<Resposta> respostas;       // answers for the next questions
    QStringList arquivosAbrir;       // names the open dialog returns ("" = cancel)
    QStringList arquivosSalvar;      // names the save dialog returns
    QList<PedidoArquivo> pedidos;    // every dialog shown
    // The sources the choice of earlier prices returns, in turn (none left = the person gives up).
    QList<EscolhaFontesPrecos> fontesPrecos;
    QList<PedidoFontesPrecos> pedidosFontes;
    QStringList paginasAbertas;      // every page sent to the browser
    bool navegadorFunciona = true;

    // The texts of the messages shown, for compact assertions.
    QStringList Textos() const;
    void Limpa();
};
