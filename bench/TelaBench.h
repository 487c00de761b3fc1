#pragma once

#include "InteracaoMuda.h"
#include "core/common/IdentificacaoFornecedor.h"
#include "core/proposal/TelaProposta.h"

#include <QTemporaryDir>
#include <memory>

// A proposal screen without a window for the benchmarks: a supplier identified by CNPJ,
// a program folder of its own, a silent person and today fixed.
struct TelaBench {
    TelaBench();

    QTemporaryDir pasta;
    IdentificacaoFornecedor id;
    InteracaoMuda interacao;
    std::unique_ptr<TelaProposta> tela;
};
