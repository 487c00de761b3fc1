#pragma once

#include "core/common/ResultadoComando.h"

#include <QString>

#include <functional>

class InteracaoObservada;
class PropostaCotacao;

// Loading a proposal: the open dialog, the checks that a file is a quotation that can be
// read at all, reading it into the proposal's rows, the header it names, and the layout
// detection every later pass over it starts with.
class CargaProposta final {
public:
    CargaProposta(PropostaCotacao& proposta, InteracaoObservada& pessoa) : m_proposta(proposta), m_pessoa(pessoa) {}
    CargaProposta(const CargaProposta&) = delete;
    CargaProposta& operator=(const CargaProposta&) = delete;

    // The open dialog, then the file chosen; cancelling keeps the proposal as it was.
    void Localiza();
    ResultadoComando CarregaDe(const QString& caminho);
    // Asked once a readable file was chosen, before it replaces what the proposal holds:
    // false keeps the proposal as it was. Unset, every file is loaded.
    std::function<bool()> podeSubstituir;
    // Told once a quotation was read into the proposal (not when it was refused).
    std::function<void()> carregou;
    // The proposal's own file, read again.
    ResultadoComando Carrega();
    void Redetecta();

    // The refusal of a quotation file of that many bytes, too large to be loaded (empty
    // when it is not), said before anything is read.
    static QString RecusaTamanho(const QString& caminho, qint64 tamanho);

private:
    bool ArquivoLegivel(const QString& caminho);
    ResultadoComando Abre(const QString& caminho);

    PropostaCotacao& m_proposta;
    InteracaoObservada& m_pessoa;
};
