#pragma once

#include <QtGlobal>
#include <QString>

class EstadoControles;

// The light-yellow background of a box that failed a validation, and its way back to
// white. Only the boxes (text, masked, list) ever take it.
namespace Destaques {

inline constexpr quint32 Amarelo = 0xFFFFFF80; // RGB(255, 255, 128)
inline constexpr quint32 Branco = 0xFFFFFFFF;

void Destaca(EstadoControles& controles, const QString& nome);
void Clareia(EstadoControles& controles, const QString& nome);
bool Destacado(const EstadoControles& controles, const QString& nome);
// Every box of the screen that is exactly the highlight colour turns white.
void LimpaDestaques(EstadoControles& controles);

} // namespace Destaques
