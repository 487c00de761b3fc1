#pragma once

#include "core/registration/ControlesCadastro.h"
#include "core/registration/ValidacaoCadastro.h"

#include <QtGlobal>
#include <QString>
#include <functional>
#include <vector>

// The light-yellow background of a box that failed a validation, and its way back to
// white. Only the boxes (text, masked, list) ever take it.
namespace Destaques {

inline constexpr quint32 Amarelo = 0xFFFFFF80; // RGB(255, 255, 128)
inline constexpr quint32 Branco = 0xFFFFFFFF;

void Destaca(EstadoCadastro& controles, ControleCadastro caixa);
void Clareia(EstadoCadastro& controles, ControleCadastro caixa);
bool Destacado(const EstadoCadastro& controles, ControleCadastro caixa);
// Every box of the screen that is exactly the highlight colour turns white.
void LimpaDestaques(EstadoCadastro& controles);

// One failed check of a validation stage: its message and the boxes it turns yellow (the
// last one takes the focus).
struct Falha {
    QString mensagem;
    std::vector<ControleCadastro> caixas;
};
// The failures of the registration value on the screen: each field named becomes the box
// that shows it.
std::vector<Falha> NasCaixas(const FalhasCadastro& falhas, const std::function<ControleCadastro(CampoCadastro)>& caixa);

// A stage's failures shown together: the message, and the box that takes the focus.
struct Recusa {
    QString texto;
    ControleCadastro lembrada;
};
// Highlights every box of the failures (at least one) and composes their message under
// `cabecalho` (by default the validation's "Campo(s) obrigatório(s) não informado(s): ").
Recusa DestacaFalhas(EstadoCadastro& controles, const std::vector<Falha>& falhas,
                     const QString& cabecalho = QString());

} // namespace Destaques
