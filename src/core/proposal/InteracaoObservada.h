#pragma once

#include "common/Interacao.h"

#include <QStringList>

// Passes everything on to the person and notes what a step showed: the pages it opened
// and whether it reported a failure (a message with the error icon). The screen turns that
// into the outcome of its command without reading any message's text.
class InteracaoObservada final : public Interacao {
public:
    explicit InteracaoObservada(Interacao& pessoa) : m_pessoa(pessoa) {}

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override;
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override;
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override;
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override;
    bool AbreNavegador(const QString& caminhoArquivo) override;

    const QStringList& PaginasAbertas() const { return m_paginas; }
    bool HouveFalha() const { return m_falhou; }

private:
    Interacao& m_pessoa;
    QStringList m_paginas;
    bool m_falhou = false;
};
