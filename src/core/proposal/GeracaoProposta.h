#pragma once

#include "core/common/ResultadoComando.h"
#include "core/document/DocumentoImpressao.h"

#include <QString>
#include <optional>

class TelaProposta;

// The proposal screen's generation: the commands that write (Salvar, "Gerar arquivo para
// enviar", Imprimir, the preview), the proposal file (the quotation checked again, the
// supplier's document and the process number checked, the records written) and the printed
// pages with their totals. The screen keeps the state and opens the event; these read and
// change it.
class GeracaoProposta final {
public:
    explicit GeracaoProposta(TelaProposta& tela) : m_tela(tela) {}
    GeracaoProposta(const GeracaoProposta&) = delete;
    GeracaoProposta& operator=(const GeracaoProposta&) = delete;

    ResultadoComando Salva();
    ResultadoComando GeraArquivo();
    ResultadoComando Imprime();
    std::optional<PropostaImpressa> Visualiza();

    void Grava(bool lote);
    void GeraDocumento(bool abrePaginas);

private:
    bool VerificaProcesso(QString& nomeArquivo);
    QString ObservacoesDaCotacao();

    TelaProposta& m_tela;
};
