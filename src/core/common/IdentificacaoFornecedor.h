#pragma once

#include <QString>

// The supplier identification confirmed at start; the only state shared between screens.
struct IdentificacaoFornecedor {
    QString NomeFornecedor;
    QString TipoDocumento;      // "1" CNPJ, "2" CPF
    QString DocumentoFormatado; // as the masked field shows it, punctuation included
};
