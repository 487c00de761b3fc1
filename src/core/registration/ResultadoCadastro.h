#pragma once

#include "core/common/ResultadoComando.h"

// The registration screen's commands return the outcome every screen's commands return.
using ResultadoCadastro = ResultadoComando;
