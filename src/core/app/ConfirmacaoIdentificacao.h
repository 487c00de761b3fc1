#pragma once

#include "core/common/Aviso.h"
#include "core/common/IdentificacaoFornecedor.h"

#include <QString>
#include <optional>

// Why an identification was refused: what the person is told, and which of the two it
// speaks of.
struct RecusaIdentificacao {
    enum class Campo { Documento, Nome };
    Aviso aviso;
    Campo campo = Campo::Documento;
};

// The identification of the supplier who answers: the document (as its masked box shows
// it) checked first, then the name. Accepted, it fills `identificacao`; refused, it leaves
// it as it was.
std::optional<RecusaIdentificacao> ConfirmaIdentificacao(const QString& nome, bool pessoaJuridica,
                                                         const QString& documentoExibido,
                                                         IdentificacaoFornecedor& identificacao);
