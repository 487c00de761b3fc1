#pragma once

#include "document/DocumentoImpressao.h"

#include <QWidget>
#include <functional>
#include <memory>

class Interacao;
class QPrinter;
class QPushButton;
class QWebEngineView;
class RenderizadorProposta;

// "Visualizar proposta": the pages just written, as they go to paper, with "Imprimir..."
// (the system's print dialog, to any printer) and "Salvar PDF..." (one PDF of the whole
// proposal, by default in the folder chosen for the proposal file).
class JanelaVisualizacao final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JanelaVisualizacao)
public:
    JanelaVisualizacao(PropostaImpressa proposta, Interacao& interacao, QWidget* parent = nullptr);
    ~JanelaVisualizacao() override;

    // Builds the printed copy from the pages and shows it; false when it could not (the
    // person has been told why).
    bool Abre();

    // The print dialog; tests put their own printer setup here. True to print.
    void DefineEscolhaImpressora(std::function<bool(QPrinter&)> escolhe) { m_escolheImpressora = std::move(escolhe); }

    void Imprime();
    void SalvaPdf();

signals:
    // The printer has the whole proposal, or the printing failed (`ok` false).
    void impressaoTerminada(bool ok);

private:
    PropostaImpressa m_proposta;
    Interacao& m_interacao;
    std::unique_ptr<RenderizadorProposta> m_motor;
    std::unique_ptr<QPrinter> m_impressora; // alive until the engine has printed
    std::function<bool(QPrinter&)> m_escolheImpressora;
    QWebEngineView* m_vista = nullptr;
    QPushButton* m_imprimir = nullptr;
    QPushButton* m_salvar = nullptr;
};
