#pragma once

#include "core/common/ResultadoComando.h"

class InteracaoObservada;
class LotesProposta;
class PropostaCotacao;

// The price spreadsheet commands of a proposal: exporting its prices through the save
// dialog and importing them back through the open dialog.
class ComandosPlanilha final {
public:
    ComandosPlanilha(PropostaCotacao& proposta, InteracaoObservada& pessoa, LotesProposta& lotes)
        : m_proposta(proposta), m_pessoa(pessoa), m_lotes(lotes)
    {
    }
    ComandosPlanilha(const ComandosPlanilha&) = delete;
    ComandosPlanilha& operator=(const ComandosPlanilha&) = delete;

    ResultadoComando Exporta();
    ResultadoComando Importa();

private:
    PropostaCotacao& m_proposta;
    InteracaoObservada& m_pessoa;
    LotesProposta& m_lotes;
};
