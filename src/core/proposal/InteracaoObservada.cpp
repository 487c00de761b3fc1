/*
 * Forwards each call to the wrapped Interacao and notes messages, errors and opened pages on the
 * way, for the caller to read after a command and clear with Esquece before the next.
 */
#include "core/proposal/InteracaoObservada.h"

void InteracaoObservada::Mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    // Stays set through later messages that are no error, until Esquece.
    if (icone == Icone::Erro) m_falhou = true;
    m_ultimaMensagem = texto;
    m_pessoa.Mensagem(texto, titulo, icone);
}

Resposta InteracaoObservada::Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone)
{
    return m_pessoa.Pergunta(texto, titulo, botoes, icone);
}

QString InteracaoObservada::EscolheArquivoAbrir(const PedidoArquivo& pedido) { return m_pessoa.EscolheArquivoAbrir(pedido); }

QString InteracaoObservada::EscolheArquivoSalvar(const PedidoArquivo& pedido)
{
    return m_pessoa.EscolheArquivoSalvar(pedido);
}

bool InteracaoObservada::AbreNavegador(const QString& caminhoArquivo)
{
    const bool aberta = m_pessoa.AbreNavegador(caminhoArquivo);
    // A page that did not open is left out of the list.
    if (aberta) m_paginas.append(caminhoArquivo);
    return aberta;
}

std::optional<EscolhaFontesPrecos> InteracaoObservada::EscolheFontesPrecos(const PedidoFontesPrecos& pedido)
{
    return m_pessoa.EscolheFontesPrecos(pedido);
}

void InteracaoObservada::Esquece()
{
    m_paginas.clear();
    m_falhou = false;
    m_ultimaMensagem.clear();
}
