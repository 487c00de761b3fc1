#pragma once

#include "core/common/Interacao.h"

#include <QString>

// The common error box of guarded routines.
inline constexpr const char16_t* TextoDadosInconsistentes =
    u"Foram encontrados dados inconsistentes. Valor maior do que o suportado!";
inline constexpr const char16_t* TituloAtencao = u"Atenção";

void AvisoDadosInconsistentes(Interacao& interacao, const QString& complemento = QString());
