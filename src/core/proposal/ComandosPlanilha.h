#pragma once

#include "core/common/ResultadoComando.h"

class TelaProposta;

// The proposal screen's price spreadsheet commands: exporting the grids' prices through the
// save dialog and importing them back through the open dialog. The screen keeps the state
// (the grids, the folders, the file read) and opens the event; these read and change it.
class ComandosPlanilha final {
public:
    explicit ComandosPlanilha(TelaProposta& tela) : m_tela(tela) {}
    ComandosPlanilha(const ComandosPlanilha&) = delete;
    ComandosPlanilha& operator=(const ComandosPlanilha&) = delete;

    ResultadoComando Exporta();
    ResultadoComando Importa();

private:
    TelaProposta& m_tela;
};
