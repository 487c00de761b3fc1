#pragma once

#include "core/registration/ControlesCadastro.h"
#include "core/common/TabelaTexto.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the person has typed on the registration screen, as it stood when the screen last
// matched a file or was emptied: every box's text, every tick, and both lists. Leaving,
// emptying or reading another file only asks when the screen no longer matches it.
class RetratoCadastro final {
public:
    void Toma(const EstadoCadastro& controles, const TabelaTexto& atividades, const TabelaTexto& proprietarios);
    bool Igual(const EstadoCadastro& controles, const TabelaTexto& atividades,
               const TabelaTexto& proprietarios) const;

private:
    struct Caixa {
        QString texto;
        bool marcado = false;
        bool operator==(const Caixa&) const = default;
    };
    static std::vector<Caixa> Caixas(const EstadoCadastro& controles);
    static QStringList Celulas(const TabelaTexto& tabela);

    std::vector<Caixa> m_caixas;
    QStringList m_atividades;
    QStringList m_proprietarios;
};
