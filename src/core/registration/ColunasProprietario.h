#pragma once

// The columns of the owners grid (Grid_Proprietario), numbered from 0. The hidden ones
// (width 0) still hold what the registration file stores.
namespace ColProprietario {
enum : int {
    Zero = 0,
    Nome = 1,
    Documento = 2,
    Uf = 3,
    Participacao = 4,
    Endereco = 5,
    Cidade = 6,
    Bairro = 7,
    TipoLogradouro = 8,
    Logradouro = 9,
    Numero = 10,
    Complemento = 11,
    Rg = 12,
    OrgaoExpedidor = 13,
    EstadoCivil = 14,
    Nacionalidade = 15,
    TipFrn = 16,
    Cep = 17,
    Quantas = 18,
};
} // namespace ColProprietario
