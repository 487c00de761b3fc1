#pragma once

#include "core/common/ResultadoComando.h"
#include "core/document/DocumentoImpressao.h"
#include "core/document/GeracaoDocumento.h"

#include <QString>
#include <functional>
#include <optional>

class CargaProposta;
class GravacaoConjunta;
class InteracaoObservada;
class LotesProposta;
class PropostaCotacao;
class ValidacaoProposta;

// Writing a proposal: the commands that write (Salvar, "Gerar arquivo para enviar",
// Imprimir, the preview), the proposal file (the quotation checked again, the supplier's
// document and the process number checked, the records written) and the printed pages with
// their totals. What was written is noted in PropostaCotacao::ultimaGeracao and
// ultimaProposta.
//
// The pages, their stylesheet and the proposal file change together or not at all: each is
// first written whole beside its target, and only when all are complete do they take the
// old ones' place, the proposal file first. A failure or a refusal on the way leaves every
// old file as it was.
class GeracaoProposta final {
public:
    GeracaoProposta(PropostaCotacao& proposta, InteracaoObservada& pessoa, ValidacaoProposta& validacao,
                    CargaProposta& carga, LotesProposta& lotes)
        : m_proposta(proposta), m_pessoa(pessoa), m_validacao(validacao), m_carga(carga), m_lotes(lotes)
    {
    }
    GeracaoProposta(const GeracaoProposta&) = delete;
    GeracaoProposta& operator=(const GeracaoProposta&) = delete;

    ResultadoComando Salva();
    // The outcome of a command that writes the proposal file (and its pages).
    ResultadoComando ResultadoGeracaoArquivo() const;
    ResultadoComando GeraArquivo();
    ResultadoComando Imprime();
    std::optional<PropostaImpressa> Visualiza();

    // Asked once everything is checked, just before the items of a quotation without lots
    // are written: false writes nothing. Unset, they are written.
    std::function<bool()> podeGravarItens;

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

    PropostaCotacao& m_proposta;
    InteracaoObservada& m_pessoa;
    ValidacaoProposta& m_validacao;
    CargaProposta& m_carga;
    LotesProposta& m_lotes;
};
