#pragma once

#include "core/common/ResultadoComando.h"

#include <QString>

struct CabecalhoCotacao;
class TelaProposta;

// The proposal screen's loading: the open dialog, the checks that a file is a quotation that
// can be read at all, reading it into the grids, the header it names, and the layout
// detection every later pass over it starts with. The screen keeps the state and opens the
// event; these read and change it.
class CargaProposta final {
public:
    explicit CargaProposta(TelaProposta& tela) : m_tela(tela) {}
    CargaProposta(const CargaProposta&) = delete;
    CargaProposta& operator=(const CargaProposta&) = delete;

    // The open dialog, then the file chosen; cancelling keeps what the screen shows.
    void Localiza();
    ResultadoComando CarregaDe(const QString& caminho);
    // The file the screen names, read again.
    ResultadoComando Carrega();
    void AplicaCabecalho(const CabecalhoCotacao& cabecalho);
    void Redetecta();

    // The refusal of a quotation file of that many bytes, too large to be loaded (empty
    // when it is not); the screen shows it before reading anything.
    static QString RecusaTamanho(const QString& caminho, qint64 tamanho);

private:
    bool ArquivoLegivel(const QString& caminho);
    ResultadoComando Abre(const QString& caminho);

    TelaProposta& m_tela;
};
