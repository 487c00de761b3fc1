/*
 * Describes a supplier registration file on the terminal, as labelled text or as JSON. Mostra
 * loads the file once, turns the two bad outcomes into messages on the error stream, and gives the
 * loaded data to one of the two forms. Both forms walk the same field enumeration, split into a
 * supplier part and an owner part, so they cover the same fields. RecusaTamanho only words a
 * refusal: Mostra does not call it, so the caller asks about the size first.
 */
#include "core/app/InfoCadastro.h"

#include "core/app/SaidaLct.h"
#include "core/app/TextoTerminal.h"
#include "core/common/Avisos.h"
#include "core/common/NumeroTexto.h"
#include "core/exchange/ConferenciaCotacao.h"
#include "core/registration/ArquivoCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace InfoCadastro {

namespace {

// How the text form names each field, as the registration screen labels its boxes and
// the owners list its columns.
QString Rotulo(CampoCadastro c)
{
    // Labels are not unique: the supplier and the owners share "Bairro", "UF", "CEP" and others,
    // and only the section and the indentation tell them apart in the output. Code that needs a
    // distinct key uses ChaveJson instead.
    switch (c) {
    case CampoCadastro::RazaoSocial: return QStringLiteral("Razão Social");
    case CampoCadastro::NomeFantasia: return QStringLiteral("Nome Fantasia");
    case CampoCadastro::EmpresaEstrangeira: return QStringLiteral("Empresa Estrangeira");
    case CampoCadastro::DocEstrangeiro: return QStringLiteral("Documento Estrangeiro");
    case CampoCadastro::CpfCnpjFornecedor: return QStringLiteral("CPF/CNPJ");
    case CampoCadastro::UfInscricao: return QStringLiteral("UF da Inscrição Estadual");
    case CampoCadastro::InscricaoEstadual: return QStringLiteral("Inscrição Estadual");
    case CampoCadastro::ObjetoSocial: return QStringLiteral("Objeto Social");
    case CampoCadastro::TipoLogradouro: return QStringLiteral("Tipo de Logradouro");
    case CampoCadastro::Logradouro: return QStringLiteral("Logradouro");
    case CampoCadastro::NumeroEndereco: return QStringLiteral("Número");
    case CampoCadastro::Complemento: return QStringLiteral("Complemento");
    case CampoCadastro::Bairro: return QStringLiteral("Bairro");
    case CampoCadastro::Cep: return QStringLiteral("CEP");
    case CampoCadastro::Cidade: return QStringLiteral("Cidade");
    case CampoCadastro::Uf: return QStringLiteral("UF");
    case CampoCadastro::Fone1: return QStringLiteral("Telefone 1");
    case CampoCadastro::Fone2: return QStringLiteral("Telefone 2");
    case CampoCadastro::Fax: return QStringLiteral("Fax");
    case CampoCadastro::Contato: return QStringLiteral("Contato");
    case CampoCadastro::Email: return QStringLiteral("E-mail");
    case CampoCadastro::HomePage: return QStringLiteral("Homepage");
    case CampoCadastro::Observacao: return QStringLiteral("Observação");
    case CampoCadastro::TipoRegistro: return QStringLiteral("Tipo de Registro");
    case CampoCadastro::NumeroRegistro: return QStringLiteral("Número do Registro");
    case CampoCadastro::DataRegistro: return QStringLiteral("Data de Registro");
    case CampoCadastro::MicroEmpresa: return QStringLiteral("EPP / ME");
    case CampoCadastro::CompanhiaAberta: return QStringLiteral("Companhia Aberta");
    case CampoCadastro::NumeroCVM: return QStringLiteral("Número CVM");
    case CampoCadastro::DataCVM: return QStringLiteral("Data CVM");
    case CampoCadastro::DocSocio: return QStringLiteral("CPF/CNPJ");
    case CampoCadastro::NomeSocio: return QStringLiteral("Nome/Razão Social");
    case CampoCadastro::NacionalidadeSocio: return QStringLiteral("Nacionalidade");
    case CampoCadastro::RgSocio: return QStringLiteral("R.G.");
    case CampoCadastro::OrgExpSocio: return QStringLiteral("Orgão Expedidor");
    case CampoCadastro::EstadoCivilSocio: return QStringLiteral("Estado Cívil");
    case CampoCadastro::TipoLogradouroSocio: return QStringLiteral("Tipo Logradouro");
    case CampoCadastro::LogradouroSocio: return QStringLiteral("Nome Logradouro");
    case CampoCadastro::NumeroSocio: return QStringLiteral("Número");
    case CampoCadastro::BairroSocio: return QStringLiteral("Bairro");
    case CampoCadastro::CidadeSocio: return QStringLiteral("Cidade");
    case CampoCadastro::UfSocio: return QStringLiteral("UF");
    case CampoCadastro::ComplementoSocio: return QStringLiteral("Complemento");
    case CampoCadastro::CepSocio: return QStringLiteral("CEP");
    case CampoCadastro::TipoParticipacao: return QStringLiteral("Tipo de Participação");
    // A field with no label above is shown under its own name. Because of this default, a compiler
    // will not normally point out a new field that lacks a label.
    default: return NomeCampoCadastro(c).toString();
    }
}

template <typename Acao>
void ParaCadaCampoFornecedor(Acao acao)
{
    // The cast needs the enumeration to run from 0 without gaps. Its order is also the order of
    // the lines in the text form.
    for (int i = 0; i < QuantidadeCamposCadastro; ++i)
        if (ParteFornecedor(CampoCadastro(i))) acao(CampoCadastro(i));
}

// The same walk for the owner part, run once for each owner.
template <typename Acao>
void ParaCadaCampoSocio(Acao acao)
{
    for (int i = 0; i < QuantidadeCamposCadastro; ++i)
        if (ParteSocio(CampoCadastro(i))) acao(CampoCadastro(i));
}

} // namespace

QString ChaveJson(CampoCadastro campo)
{
    QString nome = NomeCampoCadastro(campo).toString();
    // The test keeps nome[0] off an empty text. Only the first letter changes, so a name such as
    // NumeroCVM becomes numeroCVM.
    if (!nome.isEmpty()) nome[0] = nome[0].toLower();
    return nome;
}

QJsonObject Json(const DadosCadastro& dados, qint64 registros)
{
    QJsonObject fornecedor;
    // Empty fields are written too, as "", so the object has the same keys for each supplier; the
    // text form leaves them out.
    ParaCadaCampoFornecedor([&](CampoCadastro c) { fornecedor[ChaveJson(c)] = dados.Fornecedor(c); });
    QJsonArray proprietarios;
    for (const DadosSocio& s : dados.proprietarios) {
        QJsonObject socio;
        ParaCadaCampoSocio([&](CampoCadastro c) { socio[ChaveJson(c)] = s.Campo(c); });
        proprietarios.append(socio);
    }
    // QJsonObject keeps its keys sorted, so the order here is not the order of the output. The
    // count goes in as a double, exact up to 2^53, while 1 GiB of 2138-byte records is only about
    // 502,000.
    return QJsonObject{{"tipo", "cadastro"},
                       {"tamanhoRegistro", TamRegistroCadastro},
                       {"registros", double(registros)},
                       {"fornecedor", fornecedor},
                       {"atividades", QJsonArray::fromStringList(dados.atividades)},
                       {"proprietarios", proprietarios}};
}

QString RecusaTamanho(const QString& caminho, qint64 tamanho)
{
    // A file of exactly the limit is still described.
    if (tamanho <= TamanhoMaximoCotacao) return {};
    // Dividing by the limit gives GiB only because the limit is itself 1 GiB: 1,610,612,736 bytes
    // give 1.5. One byte over the limit rounds to 1.0, so the exact byte count stands beside it.
    // That count is scaled by 10,000 for DeDecimos, which fits a qint64 up to about 922 TB; a
    // changed limit needs the "1 GiB" in the text changed too.
    return QStringLiteral("O arquivo de cadastro tem %1 GiB (%2 bytes), mais do que o mero-lct descreve (1 GiB), e não "
                          "foi lido:\n%3")
        .arg(NumeroTexto::Formata(double(tamanho) / double(TamanhoMaximoCotacao), 1),
             NumeroTexto::Formata(Dinheiro::DeDecimos(tamanho * 10000), 0), QDir::toNativeSeparators(caminho));
}

int Mostra(const QString& caminho, bool emJson, QTextStream& saida, QTextStream& erro)
{
    const LeituraCadastro l = LeDadosCadastro(caminho);
    // Both refusals return before anything is written to `saida`, so a refused file leaves no
    // partial description there.
    if (l.desfecho == LeituraCadastro::Desfecho::Invalido) {
        erro << TextosCadastro::ArquivoInvalido << Qt::endl;
        return MeroLct::Recusado;
    }
    // Unlike the fixed message above, this one is followed by the reader's own reason.
    if (l.desfecho == LeituraCadastro::Desfecho::Falhou) {
        erro << QString::fromUtf16(TextoDadosInconsistentes) << Qt::endl << l.erro << Qt::endl;
        return MeroLct::Recusado;
    }
    if (emJson) {
        // The escaping runs on the finished JSON, since QJsonDocument leaves DEL and U+0080 to
        // U+009F as they are.
        saida << QString::fromUtf8(
            TextoTerminal::JsonEscapado(QJsonDocument(Json(l.dados, l.registros)).toJson(QJsonDocument::Indented)));
        return MeroLct::Sucesso;
    }
    // What the file holds reaches the terminal with its control characters escaped.
    const auto valor = [](const QString& texto) { return TextoTerminal::Escapado(texto); };
    saida << "Tipo: cadastro do fornecedor\n"
          << "Tamanho do registro: " << TamRegistroCadastro << "\n"
          << "Registros: " << l.registros << "\n"
          << "Fornecedor: " << (l.dados.pessoaJuridica ? "pessoa jurídica" : "pessoa física") << "\n";
    ParaCadaCampoFornecedor([&](CampoCadastro c) {
        // Empty fields are skipped, so a missing line means the file holds nothing for that field.
        if (!l.dados.Fornecedor(c).isEmpty()) saida << "  " << Rotulo(c) << ": " << valor(l.dados.Fornecedor(c)) << "\n";
    });
    saida << "Atividades: " << l.dados.atividades.size() << "\n";
    for (const QString& a : l.dados.atividades) saida << "  " << valor(a) << "\n";
    saida << "Sócios/Proprietários: " << l.dados.proprietarios.size() << "\n";
    for (const DadosSocio& s : l.dados.proprietarios) {
        // The name heads the owner's entry and is printed even when empty, so each owner counted
        // above has a line; the walk below leaves it out to avoid showing it twice.
        saida << "  " << valor(s.Campo(CampoCadastro::NomeSocio)) << "\n";
        ParaCadaCampoSocio([&](CampoCadastro c) {
            if (c != CampoCadastro::NomeSocio && !s.Campo(c).isEmpty())
                saida << "    " << Rotulo(c) << ": " << valor(s.Campo(c)) << "\n";
        });
    }
    // The lines above end in "\n", which does not flush, so the text is pushed out once here.
    saida.flush();
    return MeroLct::Sucesso;
}

} // namespace InfoCadastro
