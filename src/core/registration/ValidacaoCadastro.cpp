/*
 * Checks the registration data and an owner entry, collecting what is wrong as a list of failures
 * rather than stopping at the first. Tests on different fields are independent, while tests on one
 * field are chained so that it is either missing or invalid, not both. Messages come out in the
 * order the checks run, so moving a check moves its line in the text built by TextoFalhas. The
 * first stage also writes to the data it is given, and its later checks see those changes; the
 * other validators only read.
 */
#include "core/registration/ValidacaoCadastro.h"

#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/common/DigitosVerificadores.h"
#include "core/common/DocumentoContribuinte.h"
#include "core/common/Mascaras.h"

#include <QDate>

namespace T = TextosCadastro;
using C = CampoCadastro;

namespace {

// A date box holds a real day of the calendar, day/month/year.
bool DataValida(const QString& texto) { return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid(); }

// The CVM registration number is a number: digits, nothing else.
bool Numerico(const QString& texto)
{
    // Blanks around the number are forgiven, blanks inside are not: " 1234 " passes and "12 34"
    // fails.
    const QString t = texto.trimmed();
    // Without this test an empty text would pass, as the loop below would find no character to
    // refuse.
    if (t.isEmpty()) return false;
    // The plain range admits only ASCII digits; QChar::isDigit would also take the decimal digits
    // of other scripts.
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// A date box: missing while it shows its empty mask, else a real date.
void ValidaData(FalhasCadastro& falhas, const DadosCadastro& d, C campo, const QString& falta, const QString& invalida)
{
    // Adds at most one failure. The empty mask is tested first because it is no date either and
    // would otherwise be reported as invalid. Anything else that is not a real day, such as a
    // half-typed date or 31/02/2024, is invalid rather than missing.
    const QString& data = d.Fornecedor(campo);
    if (data == Mascaras::VazioData)
        falhas.push_back({falta, {campo}});
    else if (!DataValida(data))
        falhas.push_back({invalida, {campo}});
}

} // namespace

// An empty list still gives the heading and its line breaks, so a caller must look at the list,
// not at this text, to know whether something failed.
QString TextoFalhas(const FalhasCadastro& falhas, const QString& cabecalho)
{
    QString mensagens;
    for (const FalhaCadastro& f : falhas) mensagens += f.mensagem + T::QuebraLinha;
    return (cabecalho.isEmpty() ? T::CamposNaoInformados : cabecalho) + T::QuebraLinha + T::QuebraLinha + mensagens;
}

// The completed trade name and the added line of business stay in `d` even when failures are
// returned.
FalhasCadastro ValidaDadosCadastrais(DadosCadastro& d, const QString& atividadePendente)
{
    // Nothing is trimmed here, so a field holding only blanks counts as filled; ValidaSocio trims
    // before the same test.
    const auto vazio = [&](C c) { return d.Fornecedor(c).isEmpty(); };
    const bool juridica = d.pessoaJuridica;
    FalhasCadastro falhas;
    if (vazio(C::RazaoSocial)) falhas.push_back({T::RazaoSocialFalta, {C::RazaoSocial}});
    // With no corporate name either, the trade name stays empty and only the corporate name is
    // reported.
    if (vazio(C::NomeFantasia)) d.DefineFornecedor(C::NomeFantasia, d.Fornecedor(C::RazaoSocial));
    // The foreign document is asked for in addition to the CPF or CNPJ: the check below runs
    // whether or not this box is marked.
    if (d.Marcado(C::EmpresaEstrangeira) && vazio(C::DocEstrangeiro))
        falhas.push_back({T::DocEstrangeiroFalta, {C::DocEstrangeiro}});
    // One field holds either document; `pessoaJuridica` decides which empty mask and which check
    // digits it is compared with.
    const QString& documento = d.Fornecedor(C::CpfCnpjFornecedor);
    if (juridica) {
        if (documento == Mascaras::VazioCnpj)
            falhas.push_back({T::CnpjFalta, {C::CpfCnpjFornecedor}});
        // A CNPJ root names no one company: the supplier's CNPJ is whole, letters and all.
        else if (!CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, documento)))
            falhas.push_back({T::CnpjInvalido, {C::CpfCnpjFornecedor}});
    } else {
        if (documento == Mascaras::VazioCpf)
            falhas.push_back({T::CpfFalta, {C::CpfCnpjFornecedor}});
        else if (!CheckCPF(Mascaras::Digitos(documento)))
            falhas.push_back({T::CpfInvalido, {C::CpfCnpjFornecedor}});
    }
    if (juridica) {
        const QString inscricao = d.Fornecedor(C::InscricaoEstadual).trimmed();
        if (inscricao.isEmpty()) falhas.push_back({T::InscricaoFalta, {C::InscricaoEstadual}});
        // The state may be left out only when the inscription is the exemption word, in capitals
        // or not. This test and the one above are separate, so one entry can bring both failures.
        if (vazio(C::UfInscricao) && inscricao.compare(T::Isento, Qt::CaseInsensitive) != 0)
            falhas.push_back({T::UfInscricaoFalta, {C::UfInscricao}});
        if (vazio(C::ObjetoSocial))
            falhas.push_back({T::ObjetoSocialFalta, {C::ObjetoSocial}});
        else if (d.Fornecedor(C::ObjetoSocial).size() < 5)
            falhas.push_back({T::ObjetoSocialCurto, {C::ObjetoSocial}});
    }
    // Only the street is tested. Its type is named so that it is highlighted too, and comes first
    // because the last field is the one to correct first.
    if (vazio(C::Logradouro)) falhas.push_back({T::LogradouroFalta, {C::TipoLogradouro, C::Logradouro}});
    if (vazio(C::Bairro)) falhas.push_back({T::BairroFalta, {C::Bairro}});
    // A masked box with nothing typed still holds its mask, so it is compared with that mask
    // instead of being tested for emptiness.
    if (d.Fornecedor(C::Cep) == Mascaras::VazioCep) falhas.push_back({T::CepFalta, {C::Cep}});
    if (vazio(C::Cidade)) falhas.push_back({T::CidadeFalta, {C::Cidade}});
    // Either telephone is enough; when both are missing the first box is the one pointed out.
    if (vazio(C::Fone1) && vazio(C::Fone2)) falhas.push_back({T::TelefoneFalta, {C::Fone1}});
    // A line of business typed but not added joins the list; blanks alone describe nothing.
    const QString pendente = atividadePendente.trimmed();
    if (!pendente.isEmpty()) {
        bool naLista = false;
        // Blanks around either text are ignored but case counts: " Obras " matches "Obras", while
        // "obras" would join as a new line.
        for (const QString& atividade : d.atividades)
            if (atividade.trimmed() == pendente) naLista = true;
        // This must come before the emptiness test below, so that a line typed but not added
        // satisfies it. A second call with the same text finds the line and adds nothing.
        if (!naLista) d.atividades.append(pendente);
    }
    if (d.atividades.isEmpty()) falhas.push_back({T::AtividadeFalta, {C::Atividade}});
    return falhas;
}

FalhasCadastro ValidaInformacoesComplementares(const DadosCadastro& d)
{
    FalhasCadastro falhas;
    if (!d.pessoaJuridica) return falhas;
    const auto vazio = [&](C c) { return d.Fornecedor(c).isEmpty(); };
    if (vazio(C::TipoRegistro)) falhas.push_back({T::TipoRegistroFalta, {C::TipoRegistro}});
    if (vazio(C::NumeroRegistro)) falhas.push_back({T::NumeroRegistroFalta, {C::NumeroRegistro}});
    ValidaData(falhas, d, C::DataRegistro, T::DataRegistroFalta, T::DataRegistroInvalida);
    // For a company not marked as listed, whatever remains in the CVM fields is not looked at.
    if (d.Marcado(C::CompanhiaAberta)) {
        // A number made only of blanks is not empty to this test; Numerico then refuses it, so it
        // is reported as invalid.
        if (vazio(C::NumeroCVM))
            falhas.push_back({T::NumeroCvmFalta, {C::NumeroCVM}});
        else if (!Numerico(d.Fornecedor(C::NumeroCVM)))
            falhas.push_back({T::NumeroCvmInvalido, {C::NumeroCVM}});
        ValidaData(falhas, d, C::DataCVM, T::DataCvmFalta, T::DataCvmInvalida);
    }
    // Every box of the owner entry is named; the owner's document is where to start.
    if (d.proprietarios.isEmpty())
        falhas.push_back({T::SocioFalta,
                          {C::TipoParticipacao, C::NomeSocio, C::NacionalidadeSocio, C::TipoLogradouroSocio,
                           C::LogradouroSocio, C::BairroSocio, C::CidadeSocio, C::UfSocio, C::CepSocio, C::DocSocio}});
    return falhas;
}

FalhasCadastro ValidaSocio(const DadosSocio& s)
{
    const auto aparadoVazio = [&](C c) { return s.Campo(c).trimmed().isEmpty(); };
    const QString& doc = s.Campo(C::DocSocio);
    FalhasCadastro falhas;
    if (!s.Juridico()) {
        // The prefix is cut only when present, so a bare CPF is read as well.
        const QString cpf = doc.startsWith(T::PrefixoCpf) ? doc.mid(T::PrefixoCpf.size()) : doc;
        if (cpf == Mascaras::VazioCpf)
            falhas.push_back({T::CpfPropFalta, {C::DocSocio}});
        else if (!CheckCPF(Mascaras::Digitos(cpf)))
            falhas.push_back({T::CpfPropInvalido, {C::DocSocio}});
    } else {
        // Here the prefix is cut by length without being looked for: the text must begin with it,
        // or the first characters of the number would be lost.
        const QString cnpj = doc.mid(T::PrefixoCnpj.size());
        if (cnpj == Mascaras::VazioCnpj)
            falhas.push_back({T::CnpjPropFalta, {C::DocSocio}});
        // A CNPJ root names no one company: an owner's CNPJ is whole, letters and all.
        else if (!CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, cnpj)))
            falhas.push_back({T::CnpjPropInvalido, {C::DocSocio}});
    }
    if (aparadoVazio(C::NomeSocio)) falhas.push_back({T::NomePropFalta, {C::NomeSocio}});
    if (aparadoVazio(C::NacionalidadeSocio)) falhas.push_back({T::NacionalidadePropFalta, {C::NacionalidadeSocio}});
    if (aparadoVazio(C::TipoLogradouroSocio))
        falhas.push_back({T::TipoLogradouroPropFalta, {C::TipoLogradouroSocio}});
    // The street type has its own check just above, so an entry with neither gives two failures,
    // both naming the type's box.
    if (aparadoVazio(C::LogradouroSocio))
        falhas.push_back({T::LogradouroPropFalta, {C::TipoLogradouroSocio, C::LogradouroSocio}});
    if (aparadoVazio(C::BairroSocio)) falhas.push_back({T::BairroPropFalta, {C::BairroSocio}});
    if (aparadoVazio(C::CidadeSocio)) falhas.push_back({T::CidadePropFalta, {C::CidadeSocio}});
    if (aparadoVazio(C::UfSocio)) falhas.push_back({T::UfPropFalta, {C::UfSocio}});
    // Only the empty mask is refused: a postal code partly typed passes.
    if (s.Campo(C::CepSocio) == Mascaras::VazioCep) falhas.push_back({T::CepPropFalta, {C::CepSocio}});
    // A result of 0 counts as no participation chosen, so a text that gives 0 is reported just
    // like an empty box.
    if (ListasCadastro::NumeroParticipacao(s.Campo(C::TipoParticipacao)) == 0)
        falhas.push_back({T::ParticipacaoFalta, {C::TipoParticipacao}});
    return falhas;
}
