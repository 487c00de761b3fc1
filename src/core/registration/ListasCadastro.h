#pragma once

#include "core/registration/ControlesCadastro.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The fixed value lists of the registration screen; each list box shows exactly one.
namespace ListasCadastro {

const QStringList& UF();
const QStringList& Logradouro();
const QStringList& Registro();
const QStringList& Participacao();
const QStringList& EstadoCivil();

inline const QString UfPadrao = QStringLiteral("MG");
inline const QString LogradouroPadrao = QStringLiteral("RUA");
inline const QString EstadoCivilPadrao = QStringLiteral("Solteiro(a)");
inline const QString RepresentanteLegal = QStringLiteral("1 - Representante legal");
inline const QString MembroQuadro = QStringLiteral("2 - Membro do quadro societário");
inline const QString RepresentanteEMembro =
    QStringLiteral("3 - Representante legal E membro do quadro societário");

// The registration-type list opens wider than its box.
inline constexpr int LarguraListaRegistro = 250; // pixels

// The participation type's number: the whole number at the start of the text, 0 when
// there is none (an empty box).
int NumeroParticipacao(QStringView texto);

// A list box emptied and filled with a whole list; emptying it also clears its choice.
void Carrega(EstadoCadastro& controles, ControleCadastro caixa, const QStringList& lista);
// Chooses an entry of the box's list (an empty text clears the choice); false, and the
// choice unchanged, for a text the list does not hold.
bool Escolhe(EstadoCadastro& controles, ControleCadastro caixa, const QString& texto);

} // namespace ListasCadastro
