#pragma once

#include "core/document/DadosDocumentoProposta.h"

#include <QString>

inline constexpr const char16_t* CpfVazio = u"___.___.___-__";

// "CPF: " and the CPF box's text when it is filled, else "CNPJ" and the CNPJ box's text.
QString LinhaDocumento(const QString& textoCpf, const QString& textoCnpj);

// A masked box nobody filled shows its mask's placeholders on screen; on paper it is left
// empty, as a text box is, so the supplier can write the number in by hand.
QString SemMascaraVazia(const QString& texto);

// Block A, the head shared by both document kinds: the body's name, the validity, process
// and the supplier's data. Values are trimmed and escaped.
QString MontaCabecalhoProposta(const QString& nomeOrgaoLicitante, const QString& processoLicitatorio,
                               const QString& linhaDocumento, const DadosDocumentoProposta& dados);

// Block C: the declarations, the signature line and the observations, which are written
// untrimmed (the browser collapses their blanks).
QString MontaRodapeProposta(const QString& observacoes);
