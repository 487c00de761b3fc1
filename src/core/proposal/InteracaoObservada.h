#pragma once

#include "core/common/Interacao.h"
#include "core/common/ResultadoComando.h"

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
    std::optional<EscolhaFontesPrecos> EscolheFontesPrecos(const PedidoFontesPrecos& pedido) override;

    const QStringList& PaginasAbertas() const { return m_paginas; }
    bool HouveFalha() const { return m_falhou; }
    // The text of the last message shown, for the outcome of the command that showed it.
    const QString& UltimaMensagem() const { return m_ultimaMensagem; }
    // The outcome of a command that ended so, with the last message it showed.
    ResultadoComando Resultado(ResultadoComando::Desfecho desfecho) const
    {
        ResultadoComando r;
        r.desfecho = desfecho;
        r.mensagem = m_ultimaMensagem;
        return r;
    }
    // A new command starts with nothing noted.
    void Esquece();

private:
    Interacao& m_pessoa;
    QStringList m_paginas;
    bool m_falhou = false;
    QString m_ultimaMensagem;
};
