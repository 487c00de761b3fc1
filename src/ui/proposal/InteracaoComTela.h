#pragma once

#include "core/common/Interacao.h"

#include <functional>

// The person as the screen model speaks to it, with the window brought up to date before
// every message, question or dialog: a box opened in the middle of a command shows over
// the screen as the command has left it so far (the lot list already loaded behind "choose
// a lot"), not as it stood before the command.
class InteracaoComTela final : public Interacao {
public:
    explicit InteracaoComTela(Interacao& pessoa) : m_pessoa(pessoa) {}

    void AntesDeFalar(std::function<void()> mostra) { m_mostra = std::move(mostra); }

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override;
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override;
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override;
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override;
    bool AbreNavegador(const QString& caminhoArquivo) override;

private:
    void Mostra() const;

    Interacao& m_pessoa;
    std::function<void()> m_mostra;
};
