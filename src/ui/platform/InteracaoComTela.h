#pragma once

#include "core/common/Interacao.h"

#include <QStringList>
#include <functional>
#include <utility>

// The person as the screen model speaks to it, with the window brought up to date before
// every message, question or dialog: a box opened in the middle of a command shows over
// the screen as the command has left it so far (the lot list already loaded behind "choose
// a lot"), not as it stood before the command.
class InteracaoComTela final : public Interacao {
public:
    explicit InteracaoComTela(Interacao& pessoa) : m_pessoa(pessoa) {}

    void AntesDeFalar(std::function<void()> mostra) { m_mostra = std::move(mostra); }
    // The person itself, for what the window does beyond the screen's commands.
    Interacao& Pessoa() { return m_pessoa; }
    // The pages the screen asked to show since the last call: the window shows the paper of
    // the proposal in its preview instead of handing them to an outside browser.
    QStringList TomaPaginasMostradas() { return std::exchange(m_paginasMostradas, {}); }

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override;
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override;
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override;
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override;
    bool AbreNavegador(const QString& caminhoArquivo) override;
    std::optional<EscolhaFontesPrecos> EscolheFontesPrecos(const PedidoFontesPrecos& pedido) override;

private:
    void Mostra() const;

    Interacao& m_pessoa;
    std::function<void()> m_mostra;
    QStringList m_paginasMostradas;
};
