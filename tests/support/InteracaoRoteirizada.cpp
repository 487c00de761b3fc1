/*
 * Plays the user's part in dialogs, taking replies from the front of queues a test fills
 * beforehand. Requests are stored before a reply is looked up, and the test compares them
 * afterwards.
 */
#include "InteracaoRoteirizada.h"

void InteracaoRoteirizada::Mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    mensagens.append({texto, titulo, icone, Botoes::Ok, false});
}

Resposta InteracaoRoteirizada::Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone)
{
    mensagens.append({texto, titulo, icone, botoes, true});
    // Cancelar is the fallback only when the question offers that button; other button sets get
    // Nao.
    if (respostas.isEmpty()) return botoes == Botoes::SimNaoCancelar ? Resposta::Cancelar : Resposta::Nao;
    return respostas.takeFirst();
}

QString InteracaoRoteirizada::EscolheArquivoAbrir(const PedidoArquivo& pedido)
{
    pedidos.append(pedido);
    return arquivosAbrir.isEmpty() ? QString() : arquivosAbrir.takeFirst();
}

QString InteracaoRoteirizada::EscolheArquivoSalvar(const PedidoArquivo& pedido)
{
    pedidos.append(pedido);
    return arquivosSalvar.isEmpty() ? QString() : arquivosSalvar.takeFirst();
}

bool InteracaoRoteirizada::AbreNavegador(const QString& caminhoArquivo)
{
    paginasAbertas.append(caminhoArquivo);
    return navegadorFunciona;
}

std::optional<EscolhaFontesPrecos> InteracaoRoteirizada::EscolheFontesPrecos(const PedidoFontesPrecos& pedido)
{
    pedidosFontes.append(pedido);
    if (fontesPrecos.isEmpty()) return std::nullopt;
    return fontesPrecos.takeFirst();
}

QStringList InteracaoRoteirizada::Textos() const
{
    QStringList t;
    for (const auto& m : mensagens) t.append(m.texto);
    return t;
}

// Empties only what was recorded. Replies still queued and navegadorFunciona stay, so a test can
// clear between steps without preparing them again.
void InteracaoRoteirizada::Limpa()
{
    mensagens.clear();
    pedidos.clear();
    pedidosFontes.clear();
    paginasAbertas.clear();
}
