#pragma once

#include "core/common/Interacao.h"

#include <QStringList>

// The person of a fuzz run: answers No to every question, opens no dialog and no browser,
// and keeps what it was told, so a check can say which message came when none should.
class InteracaoCalada final : public Interacao {
public:
    void Mensagem(const QString& texto, const QString&, Icone) override { mensagens.append(texto); }
    Resposta Pergunta(const QString& texto, const QString&, Botoes, Icone) override
    {
        mensagens.append(texto);
        return Resposta::Nao;
    }
    QString EscolheArquivoAbrir(const PedidoArquivo&) override { return {}; }
    QString EscolheArquivoSalvar(const PedidoArquivo&) override { return {}; }
    bool AbreNavegador(const QString&) override { return true; }

    QStringList mensagens;
};
