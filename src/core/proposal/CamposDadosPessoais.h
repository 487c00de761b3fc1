#pragma once

#include "core/common/Mascaras.h"
#include "core/proposal/ControlesProposta.h"

#include <QStringView>

// The boxes of the personal-data panel (Frame_Dados): a text box with its limit of
// characters, or a masked box with its mask.
struct CampoDadosPessoais {
    ControleProposta controle;
    int limite; // 0 for a masked box
    QStringView mascara;
};

inline constexpr CampoDadosPessoais CamposDadosPessoais[] = {
    {ControleProposta::Txt_IncEstadual, 25, {}},
    {ControleProposta::Txt_Endereco, 60, {}},
    {ControleProposta::Txt_CidFrn, 60, {}},
    {ControleProposta::Txt_Estado, 36, {}},
    {ControleProposta::Msk_TelFrn, 0, Mascaras::MascaraTelefone},
    {ControleProposta::Msk_FaxFrn, 0, Mascaras::MascaraTelefone},
    {ControleProposta::Txt_Email, 36, {}},
    {ControleProposta::Txt_Banco, 26, {}},
    {ControleProposta::Txt_Agencia, 26, {}},
    {ControleProposta::Txt_Conta, 26, {}},
    {ControleProposta::Txt_NomRep, 60, {}},
    {ControleProposta::Txt_RgRep, 60, {}},
    {ControleProposta::Txt_OrgaoExp, 23, {}},
    {ControleProposta::Txt_EstadoCivil, 60, {}},
    {ControleProposta::Txt_Nacionalidade, 26, {}},
    {ControleProposta::Msk_CpfRep, 0, Mascaras::MascaraCpf},
    {ControleProposta::Txt_EmailRep, 36, {}},
};
