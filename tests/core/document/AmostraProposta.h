#pragma once

#include "core/common/TabelaTexto.h"
#include "core/document/DadosDocumentoProposta.h"

#include <memory>

// Small proposals built in code for the document tests.
namespace AmostraProposta {

// The item grid with its 11 columns and header row.
std::unique_ptr<TabelaTexto> GradeItens();
// The hidden all-items grid with its 10 columns and header row.
std::unique_ptr<TabelaTexto> GradeOculta();

// Appends item row `seq` with the given total and brand; other cells are plausible texts.
void AcrescentaItem(TabelaTexto& grade, int seq, const QString& total, const QString& marca = QStringLiteral("ACME"));
// Appends a hidden-grid row of `lote` (its cell text as given).
void AcrescentaItemLote(TabelaTexto& grade, const QString& codigo, const QString& lote, const QString& unitario,
                        const QString& total, const QString& marca = QStringLiteral("ACME"));

// A supplier with every field filled, a CNPJ and no CPF.
DadosDocumentoProposta Dados();

} // namespace AmostraProposta
