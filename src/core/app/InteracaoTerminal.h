#pragma once

#include "core/common/Interacao.h"

#include <QStringList>
#include <QTextStream>

// The person when there is no window: every message goes to standard error, questions are
// answered Yes (the commands that run without a window ask none the supplier would refuse),
// no dialog is shown and no browser is opened.
class InteracaoTerminal final : public Interacao {
public:
    // `soErros`: only messages with the error icon are printed (a reading that only informs).
    explicit InteracaoTerminal(QTextStream& erro, bool soErros = false) : m_erro(erro), m_soErros(soErros) {}

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override;
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override;
    QString EscolheArquivoAbrir(const PedidoArquivo&) override { return QString(); }
    QString EscolheArquivoSalvar(const PedidoArquivo&) override { return QString(); }
    // The pages are written; showing them is the supplier's choice.
    bool AbreNavegador(const QString& caminhoArquivo) override;

    const QStringList& Mensagens() const { return m_mensagens; }
    const QStringList& Paginas() const { return m_paginas; }

private:
    QTextStream& m_erro;
    bool m_soErros;
    QStringList m_mensagens;
    QStringList m_paginas;
};
