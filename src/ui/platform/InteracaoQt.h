#pragma once

#include "core/common/Interacao.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class Preferencias;
class QFileDialog;
class QMessageBox;

// The real person: modal message boxes, Qt's own file dialogs (not the desktop's, so they
// speak Portuguese with Qt's translation) and the desktop's browser.
class InteracaoQt final : public Interacao {
public:
    // Boxes and dialogs are centred on `janela`, or on the active window when it is null.
    explicit InteracaoQt(QWidget* janela = nullptr);

    void DefineJanela(QWidget* janela) { m_janela = janela; }
    // Where the file dialogs remember the last folder of each kind of file (none: each
    // starts where its request says).
    void DefinePreferencias(Preferencias* preferencias) { m_preferencias = preferencias; }
    // The dialog where the sources of earlier prices are chosen belongs to the proposal
    // window, above this layer: the application hands it in. Without it the person gives up.
    using EscolhaFontes =
        std::function<std::optional<EscolhaFontesPrecos>(const PedidoFontesPrecos&, QWidget* janela, Preferencias*)>;
    void DefineEscolhaFontesPrecos(EscolhaFontes escolha) { m_escolhaFontes = std::move(escolha); }
    // The kind of a request as the folder memory names it (PedidoArquivo::tipo, or the mode
    // and the first pattern; quotations are Preferencias::DialogoCotacao).
    static QString TipoDialogo(const PedidoArquivo& pedido, bool abrir);
    // The folder a dialog of that request starts in: the one last left for its kind, the
    // first time the person's downloads folder (`baixados`, when it exists) for quotations,
    // else the request's own.
    static QString PastaInicial(const PedidoArquivo& pedido, bool abrir, const Preferencias* preferencias,
                                const QString& baixados);

    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override;
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes,
                      Icone icone = Icone::Pergunta) override;
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override;
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override;
    bool AbreNavegador(const QString& caminhoArquivo) override;
    std::optional<EscolhaFontesPrecos> EscolheFontesPrecos(const PedidoFontesPrecos& pedido) override;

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
    // A text of more than `linhas` lines, as a box shows it: its first and last lines around
    // a "…", so that the box fits the screen and still ends as the text ends. The whole text
    // goes under the box's "Mostrar detalhes" (CabeNaTela).
    static QString TextoQueCabe(const QString& texto, int linhas);
    static void CabeNaTela(QMessageBox& caixa, const QString& texto);

private:
    QWidget* Janela() const;
    QString EscolheArquivo(const PedidoArquivo& pedido, bool abrir);

    QPointer<QWidget> m_janela;
    Preferencias* m_preferencias = nullptr;
    EscolhaFontes m_escolhaFontes;
};
