#include "ui/platform/InteracaoComTela.h"

void InteracaoComTela::Mostra() const
{
    if (m_mostra) m_mostra();
}

void InteracaoComTela::Mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    Mostra();
    m_pessoa.Mensagem(texto, titulo, icone);
}

Resposta InteracaoComTela::Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone)
{
    Mostra();
    return m_pessoa.Pergunta(texto, titulo, botoes, icone);
}

QString InteracaoComTela::EscolheArquivoAbrir(const PedidoArquivo& pedido)
{
    Mostra();
    return m_pessoa.EscolheArquivoAbrir(pedido);
}

QString InteracaoComTela::EscolheArquivoSalvar(const PedidoArquivo& pedido)
{
    Mostra();
    return m_pessoa.EscolheArquivoSalvar(pedido);
}

std::optional<EscolhaFontesPrecos> InteracaoComTela::EscolheFontesPrecos(const PedidoFontesPrecos& pedido)
{
    Mostra();
    return m_pessoa.EscolheFontesPrecos(pedido);
}

// A page written is shown by the preview of the real sheets, which the window opens once
// the command has ended: a browser's own printing loses every rule of our paper.
bool InteracaoComTela::AbreNavegador(const QString& caminhoArquivo)
{
    m_paginasMostradas.append(caminhoArquivo);
    return true;
}
