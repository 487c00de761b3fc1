#pragma once

#include "core/proposal/CargaProposta.h"
#include "core/proposal/ComandosPlanilha.h"
#include "core/proposal/GeracaoProposta.h"
#include "core/proposal/InteracaoObservada.h"
#include "core/proposal/LotesProposta.h"
#include "core/proposal/PropostaCotacao.h"
#include "core/proposal/ValidacaoProposta.h"

#include <functional>

// Every operation on one proposal, wired to each other and to the person they speak to:
// what the proposal screen presents and what the command-line companion runs without a
// screen. `pessoa` notes what each command showed, for its outcome.
class OperacoesProposta final {
public:
    OperacoesProposta(PropostaCotacao& proposta_, Interacao& interacao, std::function<void(bool)> ocupado = {})
        : proposta(proposta_),
          pessoa(interacao),
          validacao(proposta_, pessoa),
          carga(proposta_, pessoa),
          lotes(proposta_, pessoa, validacao, std::move(ocupado)),
          geracao(proposta_, pessoa, validacao, carga, lotes),
          planilha(proposta_, pessoa, lotes)
    {
    }
    OperacoesProposta(const OperacoesProposta&) = delete;
    OperacoesProposta& operator=(const OperacoesProposta&) = delete;

    PropostaCotacao& proposta;
    InteracaoObservada pessoa;
    ValidacaoProposta validacao;
    CargaProposta carga;
    LotesProposta lotes;
    GeracaoProposta geracao;
    ComandosPlanilha planilha;
};
