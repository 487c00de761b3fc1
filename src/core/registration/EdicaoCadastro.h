#pragma once

#include "core/registration/DadosCadastro.h"

#include <QString>
#include <optional>
#include <vector>

// The two lists of the registration value as the person builds them: a line of business
// added, an owner entered. The screen shows the outcome in its grids; mero-lct builds the
// value with the same rules.

// Adds the line of business, trimmed, as the last one. The refusal's message when it is
// blank or a line already listed is the same text (letter case counts).
std::optional<QString> AdicionaAtividade(DadosCadastro& dados, const QString& atividade);

// Where an owner entry went: the owners overwritten in place (indices into the list,
// each keeping its own participation type), or else the participation types of the
// owners appended at the end.
struct InsercaoSocio {
    std::vector<qsizetype> sobrescritos;
    QStringList acrescentados;
};

// An owner entry (ValidaSocio passed) joins the list, every field trimmed. An owner listed
// with the same document and participation type (letter case ignored) is overwritten; none
// such, the entry is appended, once, or as its two roles when it is both legal
// representative and member.
InsercaoSocio InsereSocio(DadosCadastro& dados, const DadosSocio& entrada);
