/*
 * Checks the two validation stages of a supplier registration, the separate check of an owner's
 * entry, and the text that reports failures. The stage cases start from one valid legal entity,
 * change what they need and compare the whole list of failures, so an extra one, a missing one or
 * a change of order breaks the case. Failures are compared as strings that join the message with
 * the fields it names. The first stage also writes to the data it is given, so a test that calls
 * it again on the same data sees the results of the earlier calls.
 */
#include "AmostraCadastro.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/registration/ValidacaoCadastro.h"

#include <gtest/gtest.h>

using namespace AmostraCadastro;
namespace T = TextosCadastro;
using C = CampoCadastro;

namespace {

// Failures as comparable text: each message with the fields it names.
std::vector<std::string> Vistas(const FalhasCadastro& falhas)
{
    std::vector<std::string> vistas;
    for (const FalhaCadastro& f : falhas) {
        // One failure reads as "message @ field field", so both the choice and the order of the
        // named fields take part in the comparison.
        std::string linha = f.mensagem.toStdString() + " @";
        for (C c : f.campos) linha += " " + NomeCampoCadastro(c).toString().toStdString();
        vistas.push_back(linha);
    }
    return vistas;
}
std::string Vista(const QString& mensagem, std::initializer_list<C> campos)
{
    return Vistas({FalhaCadastro{mensagem, campos}}).front();
}

// A legal entity that passes both stages: a listed company with its CVM data and an owner.
DadosCadastro Valida()
{
    DadosCadastro d = Empresa({"Papelaria"});
    d.DefineFornecedor(C::NumeroCVM, "20517");
    // One owner is needed, as the second stage refuses a legal entity without any.
    d.proprietarios = {Socio("ANA", "CPF. 111.444.777-35", ListasCadastro::RepresentanteLegal)};
    return d;
}

struct CasoEtapa {
    const char* nome;
    // A plain function pointer, so the lambdas in the tables cannot capture. The function may also
    // put a whole new registration in d, as the natural-person cases do.
    void (*muda)(DadosCadastro& d);
    std::vector<std::string> falhas;
};

void PrintTo(const CasoEtapa& c, std::ostream* os) { *os << c.nome; }

class DadosCadastraisTest : public ::testing::TestWithParam<CasoEtapa> {};

TEST_P(DadosCadastraisTest, FalhasNaOrdemDaTela)
{
    DadosCadastro d = Valida();
    GetParam().muda(d);
    EXPECT_EQ(Vistas(ValidaDadosCadastrais(d, QString())), GetParam().falhas);
}

// For the CNPJ, the bare mask counts as missing while a partly typed one is invalid:
// "11.222.333/____-__" gives CnpjInvalido, not CnpjFalta. The corporate purpose turns at five
// characters, so "Loja" fails with 4 and "Lojas" passes with 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, DadosCadastraisTest,
    ::testing::Values(
        CasoEtapa{"Valida", [](DadosCadastro&) {}, {}},
        CasoEtapa{"CnpjVazio", [](DadosCadastro& d) { d.DefineFornecedor(C::CpfCnpjFornecedor, "__.___.___/____-__"); },
                  {Vista(T::CnpjFalta, {C::CpfCnpjFornecedor})}},
        CasoEtapa{"CnpjInvalido", [](DadosCadastro& d) { d.DefineFornecedor(C::CpfCnpjFornecedor, "11.222.333/0001-82"); },
                  {Vista(T::CnpjInvalido, {C::CpfCnpjFornecedor})}},
        CasoEtapa{"RaizDeCnpj", [](DadosCadastro& d) { d.DefineFornecedor(C::CpfCnpjFornecedor, "11.222.333/____-__"); },
                  {Vista(T::CnpjInvalido, {C::CpfCnpjFornecedor})}},
        CasoEtapa{"CpfInvalido",
                  [](DadosCadastro& d) {
                      // Replaces the whole registration, since the person type decides which
                      // checks run. Only the last check digit is wrong: 529.982.247-25 would be
                      // valid.
                      d = Pessoa("529.982.247-26");
                  },
                  {Vista(T::CpfInvalido, {C::CpfCnpjFornecedor})}},
        // A natural person gives no state registration nor corporate purpose.
        CasoEtapa{"PessoaFisicaSemInscricao", [](DadosCadastro& d) { d = Pessoa("012.345.678-90"); }, {}},
        CasoEtapa{"IsentoSemUf",
                  [](DadosCadastro& d) {
                      // The word for exemption is recognised whatever its letter case and outer
                      // blanks, and it frees the registration from naming a state.
                      d.DefineFornecedor(C::InscricaoEstadual, " iSENTO ");
                      d.DefineFornecedor(C::UfInscricao, "");
                  },
                  {}},
        CasoEtapa{"NumeroSemUf", [](DadosCadastro& d) { d.DefineFornecedor(C::UfInscricao, ""); },
                  {Vista(T::UfInscricaoFalta, {C::UfInscricao})}},
        CasoEtapa{"InscricaoEmBranco",
                  [](DadosCadastro& d) { d.DefineFornecedor(C::InscricaoEstadual, "   "); },
                  {Vista(T::InscricaoFalta, {C::InscricaoEstadual})}},
        CasoEtapa{"ObjetoSocialDeQuatro", [](DadosCadastro& d) { d.DefineFornecedor(C::ObjetoSocial, "Loja"); },
                  {Vista(T::ObjetoSocialCurto, {C::ObjetoSocial})}},
        CasoEtapa{"ObjetoSocialDeCinco", [](DadosCadastro& d) { d.DefineFornecedor(C::ObjetoSocial, "Lojas"); }, {}},
        CasoEtapa{"EstrangeiraSemDocumento",
                  [](DadosCadastro& d) {
                      d.Marca(C::EmpresaEstrangeira, true);
                      d.DefineFornecedor(C::DocEstrangeiro, "");
                  },
                  {Vista(T::DocEstrangeiroFalta, {C::DocEstrangeiro})}},
        CasoEtapa{"UmTelefoneBasta", [](DadosCadastro& d) { d.DefineFornecedor(C::Fone1, ""); }, {}},
        CasoEtapa{"SemAtividade", [](DadosCadastro& d) { d.atividades.clear(); },
                  {Vista(T::AtividadeFalta, {C::Atividade})}},
        // Every failure of the stage, in the order the checks run; the trade name is no failure.
        CasoEtapa{"VariasNaOrdem",
                  [](DadosCadastro& d) {
                      // Nine fields are emptied, counting the postal code below, and seven
                      // messages come out: the trade name gives none and the two phones share one.
                      // The city is emptied before the postal code but reported after it, so the
                      // order is that of the checks.
                      for (C c : {C::RazaoSocial, C::NomeFantasia, C::ObjetoSocial, C::Logradouro, C::Bairro,
                                  C::Cidade, C::Fone1, C::Fone2})
                          d.DefineFornecedor(c, "");
                      d.DefineFornecedor(C::Cep, "__.___-___");
                  },
                  {Vista(T::RazaoSocialFalta, {C::RazaoSocial}), Vista(T::ObjetoSocialFalta, {C::ObjetoSocial}),
                   Vista(T::LogradouroFalta, {C::TipoLogradouro, C::Logradouro}), Vista(T::BairroFalta, {C::Bairro}),
                   Vista(T::CepFalta, {C::Cep}), Vista(T::CidadeFalta, {C::Cidade}),
                   Vista(T::TelefoneFalta, {C::Fone1})}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DadosCadastraisCompletaTest, NomeFantasiaEAtividadePendente)
{
    DadosCadastro d = Valida();
    // An empty trade name is filled with the company name instead of being refused.
    d.DefineFornecedor(C::NomeFantasia, "");
    d.atividades.clear();
    // The pending text is trimmed and joins the list before the check for a line of business,
    // which is why an emptied list still passes.
    EXPECT_TRUE(ValidaDadosCadastrais(d, QStringLiteral("  Livraria ")).empty());
    EXPECT_EQ(d.Fornecedor(C::NomeFantasia), d.Fornecedor(C::RazaoSocial));
    EXPECT_EQ(d.atividades, QStringList{"Livraria"});
    // Pending again: a line already listed (its blanks aside) is not added twice; letter
    // case counts.
    EXPECT_TRUE(ValidaDadosCadastrais(d, QStringLiteral("Livraria")).empty());
    // The same d goes through three calls: the list becomes Livraria, stays so when Livraria comes
    // again, and grows with LIVRARIA.
    EXPECT_TRUE(ValidaDadosCadastrais(d, QStringLiteral("LIVRARIA")).empty());
    EXPECT_EQ(d.atividades, (QStringList{"Livraria", "LIVRARIA"}));
    // Blanks alone are no line of business.
    d.atividades.clear();
    EXPECT_EQ(Vistas(ValidaDadosCadastrais(d, QStringLiteral("   "))),
              std::vector<std::string>{Vista(T::AtividadeFalta, {C::Atividade})});
}

class InformacoesComplementaresTest : public ::testing::TestWithParam<CasoEtapa> {};

TEST_P(InformacoesComplementaresTest, FalhasNaOrdemDaTela)
{
    DadosCadastro d = Valida();
    GetParam().muda(d);
    EXPECT_EQ(Vistas(ValidaInformacoesComplementares(d)), GetParam().falhas);
}

// A date has three ways to fail: 31/02/2010 is complete but not in the calendar and so invalid,
// 15/03/____ is invalid because incomplete, and the bare mask is missing. The CVM number takes
// digits only, so the point in "20.517" is refused where "20517" passes.
INSTANTIATE_TEST_SUITE_P(
    Casos, InformacoesComplementaresTest,
    ::testing::Values(
        CasoEtapa{"Valida", [](DadosCadastro&) {}, {}},
        CasoEtapa{"TrintaEUmDeFevereiro", [](DadosCadastro& d) { d.DefineFornecedor(C::DataRegistro, "31/02/2010"); },
                  {Vista(T::DataRegistroInvalida, {C::DataRegistro})}},
        CasoEtapa{"DataIncompleta", [](DadosCadastro& d) { d.DefineFornecedor(C::DataRegistro, "15/03/____"); },
                  {Vista(T::DataRegistroInvalida, {C::DataRegistro})}},
        CasoEtapa{"DataVazia", [](DadosCadastro& d) { d.DefineFornecedor(C::DataRegistro, "__/__/____"); },
                  {Vista(T::DataRegistroFalta, {C::DataRegistro})}},
        CasoEtapa{"SemRegistro",
                  [](DadosCadastro& d) {
                      d.DefineFornecedor(C::TipoRegistro, "");
                      d.DefineFornecedor(C::NumeroRegistro, "");
                  },
                  {Vista(T::TipoRegistroFalta, {C::TipoRegistro}), Vista(T::NumeroRegistroFalta, {C::NumeroRegistro})}},
        CasoEtapa{"CvmNaoNumerico", [](DadosCadastro& d) { d.DefineFornecedor(C::NumeroCVM, "20.517"); },
                  {Vista(T::NumeroCvmInvalido, {C::NumeroCVM})}},
        CasoEtapa{"CvmVazioEDataVazia",
                  [](DadosCadastro& d) {
                      d.DefineFornecedor(C::NumeroCVM, "");
                      d.DefineFornecedor(C::DataCVM, "__/__/____");
                  },
                  {Vista(T::NumeroCvmFalta, {C::NumeroCVM}), Vista(T::DataCvmFalta, {C::DataCVM})}},
        // A company that is not listed keeps what was typed for the CVM, unchecked.
        CasoEtapa{"CompanhiaFechadaNaoOlhaOCvm",
                  [](DadosCadastro& d) {
                      // With the mark on, "abc" would be refused as a CVM number; clearing it
                      // takes the CVM fields out of the checks.
                      d.Marca(C::CompanhiaAberta, false);
                      d.DefineFornecedor(C::NumeroCVM, "abc");
                      d.DefineFornecedor(C::DataCVM, "99/99/9999");
                  },
                  {}},
        // The owner's document is named last: it is the box to start with.
        CasoEtapa{"SemSocio", [](DadosCadastro& d) { d.proprietarios.clear(); },
                  {Vista(T::SocioFalta, {C::TipoParticipacao, C::NomeSocio, C::NacionalidadeSocio,
                                         C::TipoLogradouroSocio, C::LogradouroSocio, C::BairroSocio, C::CidadeSocio,
                                         C::UfSocio, C::CepSocio, C::DocSocio})}},
        CasoEtapa{"PessoaFisicaNaoTemEstaEtapa",
                  [](DadosCadastro& d) {
                      // A natural person skips this stage whole, so the empty registration date,
                      // which fails for a company, passes.
                      d = Pessoa("012.345.678-90");
                      d.DefineFornecedor(C::DataRegistro, "__/__/____");
                  },
                  {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The owner entry as the screen's boxes leave it after an insertion: street type "RUA", UF
// "MG", the masks empty, no participation type.
DadosSocio EntradaVazia(bool juridica = false)
{
    DadosSocio s;
    // The person type is stored with the document and picks the mask, so an empty entry still
    // tells which kind of document is missing.
    s.Define(C::DocSocio, DocSocio(juridica, juridica ? u"__.___.___/____-__" : u"___.___.___-__"));
    s.Define(C::TipoLogradouroSocio, "RUA");
    s.Define(C::UfSocio, "MG");
    s.Define(C::CepSocio, "__.___-___");
    return s;
}

TEST(ValidaSocioTest, EntradaSoComOsPadroesDaOitoMensagens)
{
    // The defaults decide the count: the state "MG" brings no message, but "RUA" alone does not
    // make a street, so that message names both the type and the name. The postal code mask counts
    // as empty.
    EXPECT_EQ(Vistas(ValidaSocio(EntradaVazia())),
              (std::vector<std::string>{
                  Vista(T::CpfPropFalta, {C::DocSocio}), Vista(T::NomePropFalta, {C::NomeSocio}),
                  Vista(T::NacionalidadePropFalta, {C::NacionalidadeSocio}),
                  Vista(T::LogradouroPropFalta, {C::TipoLogradouroSocio, C::LogradouroSocio}),
                  Vista(T::BairroPropFalta, {C::BairroSocio}), Vista(T::CidadePropFalta, {C::CidadeSocio}),
                  Vista(T::CepPropFalta, {C::CepSocio}), Vista(T::ParticipacaoFalta, {C::TipoParticipacao})}));
    // For a legal entity only the first message is compared: the document is checked first and its
    // message changes to the CNPJ one.
    EXPECT_EQ(Vistas(ValidaSocio(EntradaVazia(true))).front(), Vista(T::CnpjPropFalta, {C::DocSocio}));
}

struct CasoSocio {
    const char* nome;
    // Written with its kind in front, "CPF. " or "CNPJ. ", and the refusal expected follows that
    // kind.
    const char* doc;
    const char* cep;
    std::vector<std::string> falhas;
};

void PrintTo(const CasoSocio& c, std::ostream* os) { *os << c.nome; }

class ValidaSocioDocumentoTest : public ::testing::TestWithParam<CasoSocio> {};

TEST_P(ValidaSocioDocumentoTest, Documento)
{
    DadosSocio s = Socio("ANA", QString::fromUtf8(GetParam().doc), ListasCadastro::MembroQuadro);
    s.Define(C::CepSocio, QString::fromUtf8(GetParam().cep));
    EXPECT_EQ(Vistas(ValidaSocio(s)), GetParam().falhas);
}

// Each invalid document differs from the valid one before it in the last digit alone, 35 to 36, so
// only the check digits can refuse it; letters in a CNPJ are accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidaSocioDocumentoTest,
    ::testing::Values(CasoSocio{"CpfValido", "CPF. 111.444.777-35", "20.000-000", {}},
                      CasoSocio{"CpfInvalido", "CPF. 111.444.777-36", "20.000-000",
                                {Vista(T::CpfPropInvalido, {C::DocSocio})}},
                      CasoSocio{"CnpjComLetras", "CNPJ. 12.ABC.345/01DE-35", "20.000-000", {}},
                      CasoSocio{"CnpjInvalido", "CNPJ. 12.ABC.345/01DE-36", "20.000-000",
                                {Vista(T::CnpjPropInvalido, {C::DocSocio})}},
                      // Only the empty mask is refused: a postal code partly typed passes.
                      CasoSocio{"CepPelaMetade", "CPF. 111.444.777-35", "20.0__-___", {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TextoFalhasTest, CabecalhoDuasQuebrasEUmaLinhaPorMensagem)
{
    const FalhasCadastro falhas = {{T::BairroFalta, {C::Bairro}}, {T::CidadeFalta, {C::Cidade}}};
    // This heading is used when none is given; the names of the fields stay out of the text, and a
    // line break also follows the last message.
    EXPECT_EQ(TextoFalhas(falhas), T::CamposNaoInformados + "\n\n" + T::BairroFalta + "\n" + T::CidadeFalta + "\n");
    EXPECT_EQ(TextoFalhas(falhas, T::CaracteresRecusados),
              T::CaracteresRecusados + "\n\n" + T::BairroFalta + "\n" + T::CidadeFalta + "\n");
}

} // namespace
