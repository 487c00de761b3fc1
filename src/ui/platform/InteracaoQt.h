#pragma once

#include "core/common/Interacao.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;
class QMessageBox;

// The real person: modal message boxes, Qt's own file dialogs (not the desktop's, so they
// speak Portuguese with Qt's translation) and the desktop's browser.
class InteracaoQt final : public Interacao {
public:
    // Boxes and dialogs are centred on `janela`, or on the active window when it is null.
    explicit InteracaoQt(QWidget* janela = nullptr);

    void DefineJanela(QWidget* janela) { m_janela = janela; }

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override;
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes,
                      Icone icone = Icone::Pergunta) override;
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override;
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override;
    bool AbreNavegador(const QString& caminhoArquivo) override;

    // The filter texts of a file request as Qt's dialog wants them: "description (patterns)",
    // patterns separated by blanks. A description that already ends in its patterns is kept.
    static QStringList FiltrosQt(const PedidoArquivo& pedido);
    // Prepares the dialog of a request: title, start folder, filters with the first chosen,
    // sizes and dates in Brazilian form, and measures that cut no text (AjustaMedidas).
    static void PreparaDialogo(QFileDialog& dialogo, const PedidoArquivo& pedido);
    static void AjustaMedidas(QFileDialog& dialogo);
    // The least width of a message box whose frame shows `titulo` whole (MostraTituloInteiro).
    static int LarguraParaTitulo(const QString& titulo);
    // Keeps a box at least that wide, whatever its text: call it once the box is set up.
    static void MostraTituloInteiro(QMessageBox& caixa);

private:
    QWidget* Janela() const;

    QPointer<QWidget> m_janela;
};
