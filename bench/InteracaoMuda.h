#pragma once

#include "core/common/Interacao.h"

#include <QString>

// The person of a benchmark: says nothing, answers every question with `resposta`, and
// counts what the screen said, so a benchmark can refuse a figure taken on an error path.
class InteracaoMuda final : public Interacao {
public:
    void Mensagem(const QString& texto, const QString&, Icone icone) override
    {
        ++mensagens;
        if (icone == Icone::Erro) {
            ++erros;
            ultimoErro = texto;
        }
    }
    Resposta Pergunta(const QString&, const QString&, Botoes, Icone) override
    {
        ++perguntas;
        return resposta;
    }
    QString EscolheArquivoAbrir(const PedidoArquivo&) override { return {}; }
    QString EscolheArquivoSalvar(const PedidoArquivo&) override { return {}; }
    bool AbreNavegador(const QString&) override { return true; }

    Resposta resposta = Resposta::Nao;
    int mensagens = 0;
    int perguntas = 0;
    int erros = 0;
    QString ultimoErro;
};
