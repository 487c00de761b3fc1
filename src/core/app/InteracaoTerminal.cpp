/*
 * Carries a windowless run's messages and questions on one stream, and records their texts and the
 * page paths.
 */
#include "core/app/InteracaoTerminal.h"

void InteracaoTerminal::Mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    // Recorded before the filter, so Mensagens() also holds what was not printed.
    m_mensagens.append(texto);
    if (m_soErros && icone != Icone::Erro) return;
    QString linha = texto;
    linha.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_erro << titulo << ": " << linha << Qt::endl;
}

Resposta InteracaoTerminal::Pergunta(const QString& texto, const QString& titulo, Botoes, Icone)
{
    m_mensagens.append(texto);
    m_erro << titulo << ": " << texto << " Sim" << Qt::endl;
    return Resposta::Sim;
}

bool InteracaoTerminal::AbreNavegador(const QString& caminhoArquivo)
{
    m_paginas.append(caminhoArquivo);
    return true;
}
