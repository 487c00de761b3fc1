#pragma once

#include "core/registration/Destaques.h"

#include <QString>
#include <QStringView>
#include <vector>

// The registration file holds Windows-1252 text: a character outside it would be written
// as "?". Each text box whose text holds one is refused by the name the screen shows for
// it, as a brand is refused in a price spreadsheet, before anything is written.
namespace CaracteresCadastro {

// The name by which the refusal calls a text box: its label, with its frame where the
// same label appears twice ("Número (Endereço Completo)").
QString NomeCaixa(ControleCadastro caixa);

// The text boxes the generation writes from (the supplier's part of both tabs and the
// pending line of business), and those of the owner entry.
const std::vector<ControleCadastro>& CaixasFornecedor();
const std::vector<ControleCadastro>& CaixasSocio();

// One failure for each of `caixas` whose text holds a character the file cannot hold.
std::vector<Destaques::Falha> Falhas(const EstadoCadastro& controles, const std::vector<ControleCadastro>& caixas);

} // namespace CaracteresCadastro
