#pragma once

#include "core/document/DocumentoImpressao.h"

#include <QWidget>
#include <functional>
#include <memory>

class DesenhoPapel;
class Interacao;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

// "Visualizar proposta": the real A4 sheets of the proposal, as our renderer lays them out
// for paper, with their count and zoom; "Imprimir..." (the system's print dialog, to any
// printer), "Salvar PDF..." (one PDF of the whole proposal, by default in the folder chosen
// for the proposal file) and "Abrir no navegador" (the HTML page, for whoever wants it).
// Esc closes it. It is not modal: the screen stays usable behind it.
class JanelaVisualizacao final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JanelaVisualizacao)
public:
    JanelaVisualizacao(PropostaImpressa proposta, Interacao& interacao, QWidget* parent = nullptr);
    ~JanelaVisualizacao() override;

    // Lays the sheets out and shows them; false when there is no paper to show (the person
    // has been told why).
    bool Abre();

    // The print dialog; tests put their own printer setup here. True to print.
    void DefineEscolhaImpressora(std::function<bool(QPrinter&)> escolhe) { m_escolheImpressora = std::move(escolhe); }

    int Folhas() const;
    void Imprime();
    void SalvaPdf();
    void AbreNoNavegador();

signals:
    // The printer has the whole proposal, or the printing failed (`ok` false).
    void impressaoTerminada(bool ok);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Pinta(QPrinter* impressora);
    void MostraFolhas();

    PropostaImpressa m_proposta;
    Interacao& m_interacao;
    std::unique_ptr<QPrinter> m_folha; // the sheets the preview shows
    std::function<bool(QPrinter&)> m_escolheImpressora;
    QPrintPreviewWidget* m_vista = nullptr;
    QLabel* m_folhas = nullptr;
    QPushButton* m_imprimir = nullptr;
    QPushButton* m_salvar = nullptr;
    QPushButton* m_navegador = nullptr;
};
