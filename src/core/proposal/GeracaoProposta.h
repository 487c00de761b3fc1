#pragma once

#include "core/common/ResultadoComando.h"
#include "core/document/DocumentoImpressao.h"
#include "core/document/GeracaoDocumento.h"

#include <QString>
#include <optional>

class GravacaoConjunta;
class TelaProposta;

// The proposal screen's generation: the commands that write (Salvar, "Gerar arquivo para
// enviar", Imprimir, the preview), the proposal file (the quotation checked again, the
// supplier's document and the process number checked, the records written) and the printed
// pages with their totals. The screen keeps the state and opens the event; these read and
// change it.
//
// The pages, their stylesheet and the proposal file change together or not at all: each is
// first written whole beside its target, and only when all are complete do they take the
// old ones' place, the proposal file first. A failure or a refusal on the way leaves every
// old file as it was.
class GeracaoProposta final {
public:
    explicit GeracaoProposta(TelaProposta& tela) : m_tela(tela) {}
    GeracaoProposta(const GeracaoProposta&) = delete;
    GeracaoProposta& operator=(const GeracaoProposta&) = delete;

    ResultadoComando Salva();
    ResultadoComando GeraArquivo();
    ResultadoComando Imprime();
    std::optional<PropostaImpressa> Visualiza();

    // The writer alone, and the document step alone (Imprimir, the preview).
    void Grava(bool lote);
    void GeraDocumento(bool abrePaginas);

private:
    // What the document step prepared, until the set puts it in place.
    struct DocumentoPreparado {
        TotaisDocumento totais;
        qsizetype esperadas = 0; // the pages a whole proposal has
        QString nomePdf;
        std::shared_ptr<const PapelProposta> papel;
    };
    DocumentoPreparado PreparaDocumento(GravacaoConjunta& conjunto);
    // The pages in place: opened, and noted for the outcome and the printed copy.
    void PublicaDocumento(const DocumentoPreparado& documento, bool abrePaginas);
    // The pages, the stylesheet and the proposal file, as one set.
    void GeraDocumentoEArquivo(bool lote);
    void Grava(bool lote, GravacaoConjunta& conjunto, const DocumentoPreparado* documento);
    bool VerificaProcesso(QString& nomeArquivo);
    QString ObservacoesDaCotacao();

    TelaProposta& m_tela;
};
