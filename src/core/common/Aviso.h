#pragma once

#include <QString>

// What the person must be told, as a value: the layers that only read and write files
// return it, and the layer that speaks to the person shows it where the box belongs.

enum class Icone { Nenhum, Informacao, Alerta, Erro, Pergunta };

struct Aviso {
    QString texto;
    QString titulo;
    Icone icone = Icone::Erro;
    friend bool operator==(const Aviso&, const Aviso&) = default;
};

// The common error box of guarded routines.
inline constexpr const char16_t* TextoDadosInconsistentes =
    u"Foram encontrados dados inconsistentes. Valor maior do que o suportado!";
inline constexpr const char16_t* TituloAtencao = u"Atenção";

inline Aviso DadosInconsistentes(const QString& complemento = QString())
{
    return Aviso{QString::fromUtf16(TextoDadosInconsistentes) + complemento, QString::fromUtf16(TituloAtencao),
                 Icone::Erro};
}
