/*
 * Maps each field of the registration record to its byte position, width and name through one
 * constexpr table, whose row number is the field's enum value. Both public functions index that
 * table directly instead of searching it. This is sound only because a compile-time check proves
 * that the rows follow the enum's order and cover the record without gaps or overlaps, so a wrong
 * edit to the layout stops the build.
 */
#include "CampoCadastro.h"

#include <array>

namespace {

// The field is stored although the row number already implies it, so that CobreRegistro can detect
// a row out of order.
struct LinhaCadastro {
    CampoCadastro campo;
    int inicio; // 1-based position, as the file format is described
    int largura;
    QStringView nome;
};

// Each start is the previous start plus the previous width: ObjetoSocial begins at 243 and takes
// 500, so TipoLogradouro begins at 743. Changing one width therefore means moving the start of
// every row after it.
constexpr std::array<LinhaCadastro, QuantidadeCamposCadastro> Tabela{{
    {CampoCadastro::ChaveFornecedor, 1, 20, u"ChaveFornecedor"},
    {CampoCadastro::RazaoSocial, 21, 60, u"RazaoSocial"},
    {CampoCadastro::NomeFantasia, 81, 60, u"NomeFantasia"},
    {CampoCadastro::EmpresaEstrangeira, 141, 20, u"EmpresaEstrangeira"},
    {CampoCadastro::DocEstrangeiro, 161, 30, u"DocEstrangeiro"},
    {CampoCadastro::CpfCnpjFornecedor, 191, 30, u"CpfCnpjFornecedor"},
    {CampoCadastro::UfInscricao, 221, 2, u"UfInscricao"},
    {CampoCadastro::InscricaoEstadual, 223, 20, u"InscricaoEstadual"},
    {CampoCadastro::ObjetoSocial, 243, 500, u"ObjetoSocial"},
    {CampoCadastro::TipoLogradouro, 743, 40, u"TipoLogradouro"},
    {CampoCadastro::Logradouro, 783, 40, u"Logradouro"},
    {CampoCadastro::NumeroEndereco, 823, 6, u"NumeroEndereco"},
    {CampoCadastro::Complemento, 829, 40, u"Complemento"},
    {CampoCadastro::Bairro, 869, 40, u"Bairro"},
    {CampoCadastro::Cep, 909, 10, u"Cep"},
    {CampoCadastro::Cidade, 919, 40, u"Cidade"},
    {CampoCadastro::Uf, 959, 2, u"Uf"},
    {CampoCadastro::Fone1, 961, 15, u"Fone1"},
    {CampoCadastro::Fone2, 976, 15, u"Fone2"},
    {CampoCadastro::Fax, 991, 15, u"Fax"},
    {CampoCadastro::Contato, 1006, 40, u"Contato"},
    {CampoCadastro::Email, 1046, 100, u"Email"},
    {CampoCadastro::HomePage, 1146, 100, u"HomePage"},
    {CampoCadastro::Observacao, 1246, 50, u"Observacao"},
    {CampoCadastro::Atividade, 1296, 40, u"Atividade"},
    {CampoCadastro::TipoRegistro, 1336, 100, u"TipoRegistro"},
    {CampoCadastro::NumeroRegistro, 1436, 20, u"NumeroRegistro"},
    {CampoCadastro::DataRegistro, 1456, 20, u"DataRegistro"},
    {CampoCadastro::MicroEmpresa, 1476, 10, u"MicroEmpresa"},
    {CampoCadastro::CompanhiaAberta, 1486, 10, u"CompanhiaAberta"},
    {CampoCadastro::NumeroCVM, 1496, 20, u"NumeroCVM"},
    {CampoCadastro::DataCVM, 1516, 20, u"DataCVM"},
    {CampoCadastro::DocSocio, 1536, 30, u"DocSocio"},
    {CampoCadastro::NomeSocio, 1566, 120, u"NomeSocio"},
    {CampoCadastro::NacionalidadeSocio, 1686, 50, u"NacionalidadeSocio"},
    {CampoCadastro::RgSocio, 1736, 20, u"RgSocio"},
    {CampoCadastro::OrgExpSocio, 1756, 40, u"OrgExpSocio"},
    {CampoCadastro::EstadoCivilSocio, 1796, 20, u"EstadoCivilSocio"},
    {CampoCadastro::TipoLogradouroSocio, 1816, 40, u"TipoLogradouroSocio"},
    {CampoCadastro::LogradouroSocio, 1856, 40, u"LogradouroSocio"},
    {CampoCadastro::NumeroSocio, 1896, 10, u"NumeroSocio"},
    {CampoCadastro::BairroSocio, 1906, 40, u"BairroSocio"},
    {CampoCadastro::CidadeSocio, 1946, 40, u"CidadeSocio"},
    {CampoCadastro::UfSocio, 1986, 2, u"UfSocio"},
    {CampoCadastro::ComplementoSocio, 1988, 40, u"ComplementoSocio"},
    {CampoCadastro::CepSocio, 2028, 10, u"CepSocio"},
    {CampoCadastro::TipoParticipacao, 2038, 100, u"TipoParticipacao"},
    {CampoCadastro::Marcador, 2138, 1, u"Marcador"},
}};

// The table must tile the record exactly: every field where the previous one ends, the
// last ending at the record length, the marker where the description puts it.
constexpr bool CobreRegistro()
{
    // The position where the next row has to start: 1 at first, 21 after the 20 bytes of
    // ChaveFornecedor.
    int proximo = 1;
    for (int i = 0; i < QuantidadeCamposCadastro; ++i) {
        const LinhaCadastro& l = Tabela[size_t(i)];
        // A row left out of the initializer is zero-filled by the language, and its width of 0 is
        // refused here.
        if (int(l.campo) != i || l.largura <= 0 || l.inicio != proximo || l.nome.isEmpty()) return false;
        proximo = l.inicio + l.largura;
    }
    const LinhaCadastro& marcador = Tabela[size_t(CampoCadastro::Marcador)];
    // After the marker at 2138 the next position is 2139, so 1 is taken off to get the record's
    // length. The marker's start is also reduced by 1, to 2137, because the description counts
    // from 0.
    return proximo - 1 == TamRegistroCadastro && marcador.largura == 1 &&
           marcador.inicio - 1 == DescricaoCadastro.posicaoMarcador;
}
static_assert(CobreRegistro(), "registration layout does not tile 2138 bytes");
static_assert(QuantidadeCamposCadastro == 48);
// DadosSocio sizes its array with this count, so a change to the owner part of the enum has to be
// confirmed here.
static_assert(QuantidadeCamposSocio == 15);

} // namespace

// Turns the table's 1-based start into an offset from 0: ObjetoSocial, at 243, gives 242 and 500.
// A value outside the enum gives a default PosicaoCampo.
PosicaoCampo PosicaoCadastro(CampoCadastro campo)
{
    const int i = int(campo);
    if (i < 0 || i >= QuantidadeCamposCadastro) return {};
    const LinhaCadastro& l = Tabela[size_t(i)];
    return {l.inicio - 1, l.largura};
}

// The view points at a string literal, so it stays valid for the whole run. A value outside the
// enum gives an empty view.
QStringView NomeCampoCadastro(CampoCadastro campo)
{
    const int i = int(campo);
    if (i < 0 || i >= QuantidadeCamposCadastro) return {};
    return Tabela[size_t(i)].nome;
}
