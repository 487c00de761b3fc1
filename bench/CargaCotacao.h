#pragma once

#include "core/exchange/CampoItem.h"
#include "core/exchange/RegistroItem.h"

#include <QString>

// Quotation files for the benchmarks, written with the project's own record writer.
//
// Realista: what public bodies send: a valid public-body CNPJ and a process in the key,
// short codes, units and quantities, descriptions of 50 to 500 characters of Portuguese
// text, blank values and brands, every field blank-padded to its width.
// PiorCaso: every field full to its last byte, descriptions of 8,000 characters.
namespace CargaCotacao {

enum class Tipo { Realista, PiorCaso };

struct Opcoes {
    Tipo tipo = Tipo::Realista;
    int registros = 10000;
    // 0: no lots. Otherwise the records are split in that many runs of consecutive
    // records, lots 1, 2, ...
    int lotes = 0;
    LayoutItem layout = LayoutItem::Atual;
    quint32 semente = 20190601;
    // Written one record per write, as a public body's system puts record after record;
    // otherwise in large blocks, as our own writer does. How a file was written changes how
    // the system caches it, and so how fast even a raw read of it is.
    bool registroARegistro = false;
};

// Writes the quotation into the folder and returns its path; an empty text on failure.
QString Gera(const QString& pasta, const Opcoes& opcoes);

// Record n of that quotation (1-based), for a benchmark that builds records itself.
RegistroItem Registro(const Opcoes& opcoes, int n);

// "12345678000195" with its two check digits computed: a valid CNPJ from 12 digits.
QString CnpjValido(const QString& doze);

} // namespace CargaCotacao
