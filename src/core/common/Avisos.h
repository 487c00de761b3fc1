#pragma once

#include "core/common/Aviso.h"
#include "core/common/Interacao.h"

#include <QString>

void AvisoDadosInconsistentes(Interacao& interacao, const QString& complemento = QString());

// Shows what an operation returned for the person.
void Mostra(Interacao& interacao, const Aviso& aviso);
