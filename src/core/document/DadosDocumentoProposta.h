#pragma once

#include <QDate>
#include <QString>

// What the proposal screen shows and the document prints, as the screen holds it: box texts
// as displayed (masks included), the supplier's name of the run, the last accepted validity
// date and the observations of the last quotation record read.
struct DadosDocumentoProposta {
    QString Txt_PrsLct; // processoLicitatorio
    QString Txt_Nome; // nomeOrgaoLicitante
    QString NomeFornecedor;
    QDate DataValidade; // not valid before any date was accepted: printed empty
    QString Msk_CpfFrn; // as displayed, "___.___.___-__" when empty
    QString Msk_CnpjFrn; // as displayed, "__.___.___/____-__" when empty

    // The personal-data panel Frame_Dados.
    QString Txt_IncEstadual;
    QString Txt_CidFrn;
    QString Txt_Estado;
    QString Txt_Endereco;
    QString Msk_TelFrn;
    QString Msk_FaxFrn;
    QString Txt_Email;
    QString Txt_Banco;
    QString Txt_Agencia;
    QString Txt_Conta;
    QString Txt_NomRep;
    QString Txt_RgRep;
    QString Txt_OrgaoExp;
    QString Txt_EstadoCivil;
    QString Txt_Nacionalidade;
    QString Msk_CpfRep;
    QString Txt_EmailRep;

    // All 800 characters of the record's field, trailing blanks included.
    QString Observacoes;
};
