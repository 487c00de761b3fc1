#pragma once

#include "common/Mascaras.h"

#include <QStringView>

// The boxes of the personal-data panel (Frame_Dados), by control name: a text box with its
// limit of characters, or a masked box with its mask.
struct CampoDadosPessoais {
    const char* nome;
    int limite; // 0 for a masked box
    QStringView mascara;
};

inline constexpr CampoDadosPessoais CamposDadosPessoais[] = {
    {"Txt_IncEstadual", 25, {}},
    {"Txt_Endereco", 60, {}},
    {"Txt_CidFrn", 60, {}},
    {"Txt_Estado", 36, {}},
    {"Msk_TelFrn", 0, Mascaras::MascaraTelefone},
    {"Msk_FaxFrn", 0, Mascaras::MascaraTelefone},
    {"Txt_Email", 36, {}},
    {"Txt_Banco", 26, {}},
    {"Txt_Agencia", 26, {}},
    {"Txt_Conta", 26, {}},
    {"Txt_NomRep", 60, {}},
    {"Txt_RgRep", 60, {}},
    {"Txt_OrgaoExp", 23, {}},
    {"Txt_EstadoCivil", 60, {}},
    {"Txt_Nacionalidade", 26, {}},
    {"Msk_CpfRep", 0, Mascaras::MascaraCpf},
    {"Txt_EmailRep", 36, {}},
};
