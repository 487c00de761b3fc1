#pragma once

#include "exchange/CampoItem.h"
#include "exchange/DescricaoRegistro.h"

#include <QStringView>

// The record of the supplier registration file: 2138 bytes, 48 fields, the marker last.
// Every position and width lives in the table of CampoCadastro.cpp; the record, its
// writer and its reader all follow from it.

inline constexpr int TamRegistroCadastro = 2138;
inline constexpr DescricaoRegistro DescricaoCadastro{TamRegistroCadastro, TamRegistroCadastro - 1};

enum class CampoCadastro : int {
    ChaveFornecedor,
    // The supplier part, identical in every record of a file.
    RazaoSocial,
    NomeFantasia,
    EmpresaEstrangeira,
    DocEstrangeiro,
    CpfCnpjFornecedor,
    UfInscricao,
    InscricaoEstadual,
    ObjetoSocial,
    TipoLogradouro,
    Logradouro,
    NumeroEndereco,
    Complemento,
    Bairro,
    Cep,
    Cidade,
    Uf,
    Fone1,
    Fone2,
    Fax,
    Contato,
    Email,
    HomePage,
    Observacao,
    // One line of business a record.
    Atividade,
    // The supplier part again.
    TipoRegistro,
    NumeroRegistro,
    DataRegistro,
    MicroEmpresa,
    CompanhiaAberta,
    NumeroCVM,
    DataCVM,
    // The owner part: at most one owner a record.
    DocSocio,
    NomeSocio,
    NacionalidadeSocio,
    RgSocio,
    OrgExpSocio,
    EstadoCivilSocio,
    TipoLogradouroSocio,
    LogradouroSocio,
    NumeroSocio,
    BairroSocio,
    CidadeSocio,
    UfSocio,
    ComplementoSocio,
    CepSocio,
    TipoParticipacao,
    Marcador,
};
inline constexpr int QuantidadeCamposCadastro = int(CampoCadastro::Marcador) + 1;

// Offset from 0 and width in bytes.
PosicaoCampo PosicaoCadastro(CampoCadastro campo);
// The field's name as the file format names it ("RazaoSocial", "DataCVM").
QStringView NomeCampoCadastro(CampoCadastro campo);

// Fields 2 to 24 and 26 to 32.
constexpr bool ParteFornecedor(CampoCadastro campo)
{
    return campo >= CampoCadastro::RazaoSocial && campo <= CampoCadastro::DataCVM && campo != CampoCadastro::Atividade;
}
// Fields 33 to 47.
constexpr bool ParteSocio(CampoCadastro campo)
{
    return campo >= CampoCadastro::DocSocio && campo <= CampoCadastro::TipoParticipacao;
}
inline constexpr int QuantidadeCamposSocio = int(CampoCadastro::TipoParticipacao) - int(CampoCadastro::DocSocio) + 1;
