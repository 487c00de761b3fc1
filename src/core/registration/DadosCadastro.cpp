/*
 * Keeps one supplier's registration as text and lays it out as file records. The supplier fields
 * sit in one array, while the owners and lines of business are lists that MontaRegistro combines
 * by record index. The key and the file name both come from the person type and the displayed
 * document. The person type is a separate member that is not derived from the document here, so
 * the two have to be set to agree.
 */
#include "DadosCadastro.h"

#include "RegistroCadastro.h"
#include "TextosCadastro.h"
#include "common/DocumentoContribuinte.h"

namespace {

// The field getters return references, so the empty answer has to be an object that outlives the
// call.
const QString Vazio;

constexpr bool EhFlag(CampoCadastro c)
{
    return c == CampoCadastro::EmpresaEstrangeira || c == CampoCadastro::MicroEmpresa ||
           c == CampoCadastro::CompanhiaAberta;
}

// Maps DocSocio to 0 and TipoParticipacao to 14. Callers check ParteSocio first, since another
// field would give an index outside the array.
int IndiceSocio(CampoCadastro c)
{
    return int(c) - int(CampoCadastro::DocSocio);
}

} // namespace

QString AparaTexto(QStringView texto)
{
    // The end is cut first and the start stops at it, so a text of blanks comes out empty. For two
    // blanks, "AB" and one blank, the limits become 2 and 4. Tabs and other white space stay.
    qsizetype inicio = 0, fim = texto.size();
    while (fim > 0 && texto[fim - 1] == u' ') --fim;
    while (inicio < fim && texto[inicio] == u' ') ++inicio;
    return texto.sliced(inicio, fim - inicio).toString();
}

// --- owners ---

const QString& DadosSocio::Campo(CampoCadastro campo) const
{
    return ParteSocio(campo) ? campos[size_t(IndiceSocio(campo))] : Vazio;
}

void DadosSocio::Define(CampoCadastro campo, const QString& texto)
{
    if (ParteSocio(campo)) campos[size_t(IndiceSocio(campo))] = texto;
}

// The person type is read from the prefix that DocSocio puts before the document, so an owner
// without a document counts as a natural person.
bool DadosSocio::Juridico() const
{
    return Campo(CampoCadastro::DocSocio).startsWith(TextosCadastro::PrefixoCnpj);
}

QString DadosSocio::TipFrn() const
{
    return Juridico() ? QStringLiteral("2") : QStringLiteral("1");
}

// The separators are added even when the parts around them are empty.
QString DadosSocio::Endereco() const
{
    return Campo(CampoCadastro::TipoLogradouroSocio) + u' ' + Campo(CampoCadastro::LogradouroSocio) +
           TextosCadastro::SeparadorNumero + Campo(CampoCadastro::NumeroSocio) +
           TextosCadastro::SeparadorComplemento + Campo(CampoCadastro::ComplementoSocio);
}

// --- the supplier ---

DadosCadastro::DadosCadastro()
{
    // A file MERO writes always says one or the other.
    for (CampoCadastro c : {CampoCadastro::EmpresaEstrangeira, CampoCadastro::MicroEmpresa, CampoCadastro::CompanhiaAberta})
        m_fornecedor[size_t(c)] = TextosCadastro::Nao;
}

const QString& DadosCadastro::Fornecedor(CampoCadastro campo) const
{
    // The array has a slot for every field of the record, so the enum value is the index without
    // an offset; the slots outside the supplier part are never written.
    return ParteFornecedor(campo) ? m_fornecedor[size_t(campo)] : Vazio;
}

void DadosCadastro::DefineFornecedor(CampoCadastro campo, const QString& texto)
{
    if (ParteFornecedor(campo)) m_fornecedor[size_t(campo)] = texto;
}

bool DadosCadastro::Marcado(CampoCadastro flag) const
{
    if (!EhFlag(flag)) return false;
    const QString& texto = Fornecedor(flag);
    if (flag == CampoCadastro::EmpresaEstrangeira) return texto == TextosCadastro::Sim;
    return texto.compare(TextosCadastro::Sim, Qt::CaseInsensitive) == 0;
}

void DadosCadastro::Marca(CampoCadastro flag, bool marcado)
{
    if (EhFlag(flag)) DefineFornecedor(flag, marcado ? TextosCadastro::Sim : TextosCadastro::Nao);
}

QString DadosCadastro::Chave() const
{
    return ChaveFornecedor(pessoaJuridica, Fornecedor(CampoCadastro::CpfCnpjFornecedor));
}

QString DadosCadastro::NomeArquivo() const
{
    return NomeArquivoCadastro(pessoaJuridica, Fornecedor(CampoCadastro::CpfCnpjFornecedor));
}

qsizetype DadosCadastro::QuantidadeRegistros() const
{
    // Two owners and three lines of business give 6 records, no owners and three lines give 3, and
    // no lines give 0 whatever the owners.
    return qMax<qsizetype>(1, proprietarios.size()) * atividades.size();
}

void DadosCadastro::MontaRegistro(qsizetype indice, RegistroCadastro& r) const
{
    // The caller may reuse one record object, so what the previous index left has to go first.
    r.Limpa();
    r.Define(CampoCadastro::ChaveFornecedor, Chave());
    for (int i = int(CampoCadastro::RazaoSocial); i <= int(CampoCadastro::DataCVM); ++i) {
        const auto c = CampoCadastro(i);
        // Atividade lies inside this range but varies by record, so it is skipped here and set
        // below.
        if (!ParteFornecedor(c)) continue;
        // The document is stored as its box shows it, untrimmed.
        r.Define(c, c == CampoCadastro::CpfCnpjFornecedor ? Fornecedor(c) : AparaTexto(Fornecedor(c)));
    }
    // The UF of the state registration goes only with a state registration.
    if (AparaTexto(Fornecedor(CampoCadastro::InscricaoEstadual)).isEmpty()) r.Define(CampoCadastro::UfInscricao, u"");

    const qsizetype linhas = atividades.size();
    // Also keeps the divisions below from dividing by zero. The record then holds the supplier
    // part but no marker.
    if (linhas == 0 || indice < 0 || indice >= QuantidadeRegistros()) return;
    r.Define(CampoCadastro::Atividade, AparaTexto(atividades[indice % linhas]));
    if (!proprietarios.isEmpty()) {
        const DadosSocio& socio = proprietarios[indice / linhas];
        for (int i = int(CampoCadastro::DocSocio); i <= int(CampoCadastro::TipoParticipacao); ++i)
            r.Define(CampoCadastro(i), AparaTexto(socio.Campo(CampoCadastro(i))));
    }
    r.Define(CampoCadastro::Marcador, u"#");
}

// --- keys, names, documents ---

QString ChaveFornecedor(bool pessoaJuridica, QStringView documentoExibido)
{
    // The mask's punctuation is removed before padding, so that only the document's own characters
    // count towards the length.
    return (pessoaJuridica ? QStringLiteral("2") : QStringLiteral("1")) +
           DocumentoContribuinte::Preenchido(pessoaJuridica,
                                             DocumentoContribuinte::Caracteres(pessoaJuridica, documentoExibido));
}

QString NomeArquivoCadastro(bool pessoaJuridica, QStringView documentoExibido)
{
    // Unlike the key, the name is not padded, so an incomplete document gives a shorter name.
    return (pessoaJuridica ? TextosCadastro::PrefixoArquivoCnpj : TextosCadastro::PrefixoArquivoCpf) +
           DocumentoContribuinte::Caracteres(pessoaJuridica, documentoExibido) + TextosCadastro::ExtensaoArquivo;
}

QString DocSocio(bool juridico, QStringView documentoExibido)
{
    return (juridico ? TextosCadastro::PrefixoCnpj : TextosCadastro::PrefixoCpf) +
           documentoExibido.toString();
}

bool DocumentoEhCnpj(QStringView cpfCnpjFornecedor)
{
    // A whole CNPJ with its punctuation has 18 characters and a whole CPF has 14. An empty
    // document counts as a CPF.
    return AparaTexto(cpfCnpjFornecedor).size() >= 18;
}
