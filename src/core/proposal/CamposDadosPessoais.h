/*
 * Ties the boxes of the personal-data panel to proposal fields in one constant table, so code can
 * walk the rows and move text between box and field without naming each pair. A row sets either a
 * character limit or a mask and leaves the other at 0 or empty.
 */
#pragma once

#include "core/common/Mascaras.h"
#include "core/proposal/ControlesProposta.h"
#include "core/proposal/PropostaCotacao.h"

#include <QStringView>

// The boxes of the personal-data panel (Frame_Dados), each with the field of the proposal it
// shows: a text box with its limit of characters, or a masked box with its mask.
struct CampoDadosPessoais {
    ControleProposta controle;
    // A pointer to member, not to a string: it needs a DadosPessoaisProposta object to reach the
    // text, as in dados.*campo, so one table serves any instance.
    QString DadosPessoaisProposta::*campo;
    int limite; // 0 for a masked box
    // A view that owns nothing, so the mask's text must live as long as the table; empty for a
    // text box.
    QStringView mascara;
};

inline constexpr CampoDadosPessoais CamposDadosPessoais[] = {
    {ControleProposta::Txt_IncEstadual, &DadosPessoaisProposta::inscricaoEstadual, 25, {}},
    {ControleProposta::Txt_Endereco, &DadosPessoaisProposta::endereco, 60, {}},
    {ControleProposta::Txt_CidFrn, &DadosPessoaisProposta::cidade, 60, {}},
    {ControleProposta::Txt_Estado, &DadosPessoaisProposta::estado, 36, {}},
    {ControleProposta::Msk_TelFrn, &DadosPessoaisProposta::telefone, 0, Mascaras::MascaraTelefone},
    {ControleProposta::Msk_FaxFrn, &DadosPessoaisProposta::fax, 0, Mascaras::MascaraTelefone},
    {ControleProposta::Txt_Email, &DadosPessoaisProposta::email, 36, {}},
    {ControleProposta::Txt_Banco, &DadosPessoaisProposta::banco, 26, {}},
    {ControleProposta::Txt_Agencia, &DadosPessoaisProposta::agencia, 26, {}},
    {ControleProposta::Txt_Conta, &DadosPessoaisProposta::conta, 26, {}},
    {ControleProposta::Txt_NomRep, &DadosPessoaisProposta::nomeRepresentante, 60, {}},
    {ControleProposta::Txt_RgRep, &DadosPessoaisProposta::rgRepresentante, 60, {}},
    {ControleProposta::Txt_OrgaoExp, &DadosPessoaisProposta::orgaoExpedidor, 23, {}},
    {ControleProposta::Txt_EstadoCivil, &DadosPessoaisProposta::estadoCivil, 60, {}},
    {ControleProposta::Txt_Nacionalidade, &DadosPessoaisProposta::nacionalidade, 26, {}},
    {ControleProposta::Msk_CpfRep, &DadosPessoaisProposta::cpfRepresentante, 0, Mascaras::MascaraCpf},
    {ControleProposta::Txt_EmailRep, &DadosPessoaisProposta::emailRepresentante, 36, {}},
};
