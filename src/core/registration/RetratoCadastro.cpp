/*
 * Copies the typed content of the screen into plain lists, so that a later state can be compared
 * with it by value; Toma and Igual go through the same two helpers and so see the same things.
 */
#include "core/registration/RetratoCadastro.h"

std::vector<RetratoCadastro::Caixa> RetratoCadastro::Caixas(const EstadoCadastro& controles)
{
    std::vector<Caixa> caixas;
    caixas.reserve(size_t(ControlesCadastro::Quantos));
    for (int i = 0; i < ControlesCadastro::Quantos; ++i) {
        const EstadoControle& c = controles.Controle(ControleCadastro(i));
        // Text and tick alone are kept: a control that was merely shown, hidden or enabled does
        // not count as a change.
        caixas.push_back({c.texto, c.marcado});
    }
    return caixas;
}

QStringList RetratoCadastro::Celulas(const TabelaTexto& tabela)
{
    // The header row is the screen's own; only the data rows are the person's.
    QStringList celulas;
    for (int linha = 1; linha < tabela.Linhas(); ++linha) {
        for (int coluna = 0; coluna < tabela.Colunas(); ++coluna) celulas.append(tabela.Texto(linha, coluna));
    }
    // One flat list in row order, so adding a row to the same columns already makes the lists
    // differ in length.
    return celulas;
}

void RetratoCadastro::Toma(const EstadoCadastro& controles, const TabelaTexto& atividades,
                           const TabelaTexto& proprietarios)
{
    m_caixas = Caixas(controles);
    m_atividades = Celulas(atividades);
    m_proprietarios = Celulas(proprietarios);
}

bool RetratoCadastro::Igual(const EstadoCadastro& controles, const TabelaTexto& atividades,
                            const TabelaTexto& proprietarios) const
{
    return Caixas(controles) == m_caixas && Celulas(atividades) == m_atividades
           && Celulas(proprietarios) == m_proprietarios;
}
