/*
 * Runs the owner entry boxes and the grid of owners, and moves data between the two. Insere reads
 * the boxes into a DadosSocio, validates it, lets InsereSocio decide on a copy of the rows which
 * are overwritten or appended, and then writes the grid from the boxes. DuploClique goes the other
 * way, filling the boxes from a row and keeping its number in m_linhaEmEdicao until that row is
 * replaced or removed, or the list is cleared. m_pessoa selects the document box that is read and
 * shown. Data rows count from 1.
 */
#include "core/registration/ProprietariosCadastro.h"

#include "core/registration/CaracteresCadastro.h"
#include "core/registration/ColunasProprietario.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "core/registration/EdicaoCadastro.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/registration/ValidacaoCadastro.h"
#include "core/common/Avisos.h"
#include "core/common/Interacao.h"
#include "core/common/Mascaras.h"

#include <iterator>
#include <vector>

using namespace ControlesCadastro;
namespace T = TextosCadastro;

namespace {

struct Coluna {
    QString cabecalho;
    int largura; // twips; 0 hides it
    Alinhamento alinhamento;
};

// The owners grid, column by column. "Centre, top" cells show centred: the rows are one
// line high, so the top of the cell is its middle.
const std::vector<Coluna>& Colunas()
{
    // The position in this vector is the column number: FormataGridProprietario indexes it from 0
    // to ColProprietario::Quantas - 1, so an entry is added or moved together with those
    // constants. Columns of width 0 still carry data, such as the street type and the number,
    // which CarregaLinhaProprietario reads back.
    static const std::vector<Coluna> colunas = {
        {QString(), 0, Alinhamento::Centro},
        {T::ColNomeProp, 3500, Alinhamento::Esquerda},
        {T::ColDocumentoProp, 2000, Alinhamento::Esquerda},
        {T::ColUfProp, 600, Alinhamento::Centro},
        {T::ColParticipacao, 2500, Alinhamento::Esquerda},
        {T::ColEnderecoProp, 3600, Alinhamento::Esquerda},
        {T::ColCidadeProp, 3500, Alinhamento::Esquerda},
        {T::ColBairroProp, 0, Alinhamento::Centro},
        {T::ColTipoLogradouroProp, 0, Alinhamento::Centro},
        {T::ColNomeLogradouroProp, 0, Alinhamento::Centro},
        {T::ColNumeroProp, 0, Alinhamento::Centro},
        {T::ColComplementoProp, 0, Alinhamento::Centro},
        {T::ColRgProp, 1700, Alinhamento::Centro},
        {T::ColOrgaoExpedidorProp, 1700, Alinhamento::Centro},
        {T::ColEstadoCivilProp, 1700, Alinhamento::Centro},
        {T::ColNacionalidadeProp, 1800, Alinhamento::Centro},
        {T::ColTipoFornecedorProp, 0, Alinhamento::Centro},
        {T::ColCepProp, 1400, Alinhamento::Centro},
    };
    return colunas;
}

// Where each stored field of an owner lives in the owners list.
struct ColunaSocio {
    CampoCadastro campo;
    int coluna;
};
// Socio reads through this table and AdicionaSocio writes through it, so a field comes back from
// the column it was put in. The composed address, TipFrn and Zero columns are absent because
// AdicionaSocio fills them separately.
constexpr ColunaSocio kColunasSocio[] = {
    {CampoCadastro::DocSocio, ColProprietario::Documento},
    {CampoCadastro::NomeSocio, ColProprietario::Nome},
    {CampoCadastro::NacionalidadeSocio, ColProprietario::Nacionalidade},
    {CampoCadastro::RgSocio, ColProprietario::Rg},
    {CampoCadastro::OrgExpSocio, ColProprietario::OrgaoExpedidor},
    {CampoCadastro::EstadoCivilSocio, ColProprietario::EstadoCivil},
    {CampoCadastro::TipoLogradouroSocio, ColProprietario::TipoLogradouro},
    {CampoCadastro::LogradouroSocio, ColProprietario::Logradouro},
    {CampoCadastro::NumeroSocio, ColProprietario::Numero},
    {CampoCadastro::BairroSocio, ColProprietario::Bairro},
    {CampoCadastro::CidadeSocio, ColProprietario::Cidade},
    {CampoCadastro::UfSocio, ColProprietario::Uf},
    {CampoCadastro::ComplementoSocio, ColProprietario::Complemento},
    {CampoCadastro::CepSocio, ColProprietario::Cep},
    {CampoCadastro::TipoParticipacao, ColProprietario::Participacao},
};
// Stops the build when an owner field is added without a column here. It compares the counts only,
// so a repeated or swapped column still compiles.
static_assert(std::size(kColunasSocio) == QuantidadeCamposSocio, "every owner field has its column");

// The entry box of each owner field but the document, whose box follows the person type.
struct CaixaSocio {
    CampoCadastro campo;
    ControleCadastro caixa;
};
const std::vector<CaixaSocio>& CaixasSocio()
{
    // Entrada and CaixaDoCampo share this table, so a failed field is highlighted in the very box
    // its value was read from.
    static const std::vector<CaixaSocio> caixas = {
        {CampoCadastro::NomeSocio, Txt_NomeProprietario},
        {CampoCadastro::NacionalidadeSocio, Txt_NacionalidadePro},
        {CampoCadastro::RgSocio, Txt_RgProprietario},
        {CampoCadastro::OrgExpSocio, Txt_OrgExpProp},
        {CampoCadastro::EstadoCivilSocio, Cmb_EstadoCivil},
        {CampoCadastro::TipoLogradouroSocio, Cmb_TipoLogradouroProp},
        {CampoCadastro::LogradouroSocio, Txt_LogradouroProprietario},
        {CampoCadastro::NumeroSocio, TxT_NroEndPrp},
        {CampoCadastro::BairroSocio, Txt_BairroProprietario},
        {CampoCadastro::CidadeSocio, Txt_CidadeSocio},
        {CampoCadastro::UfSocio, Cmb_UfProprietario},
        {CampoCadastro::ComplementoSocio, Txt_ComplementoPrp},
        {CampoCadastro::CepSocio, Msk_CepProprietario},
        {CampoCadastro::TipoParticipacao, Cmb_tipoParticipacao},
    };
    return caixas;
}

// Masked boxes are reset by assigning these texts, whereas the plain text boxes are simply
// cleared.
const QString kCpfVazio = Mascaras::VazioCpf.toString();
const QString kCnpjVazio = Mascaras::VazioCnpj.toString();
const QString kCepVazio = Mascaras::VazioCep.toString();

} // namespace

// The control states and the interaction object are held by reference and must outlive this
// object. Only the grid is set up here; the entry boxes get their defaults from ReiniciaEntrada.
ProprietariosCadastro::ProprietariosCadastro(EstadoCadastro& controles, Interacao& interacao,
                                             std::function<void(ControleCadastro)> pedeFoco,
                                             std::function<void()> mostraAba)
    : m_ctl(controles),
      m_interacao(interacao),
      m_pedeFoco(std::move(pedeFoco)),
      m_mostraAba(std::move(mostraAba)),
      m_grade(ColProprietario::Quantas)
{
    FormataGridProprietario();
}

// Gives the control's own string by reference, so assigning to the result changes the box.
QString& ProprietariosCadastro::Texto(ControleCadastro controle) { return m_ctl.Controle(controle).texto; }

const QString& ProprietariosCadastro::Texto(ControleCadastro controle) const { return m_ctl.Controle(controle).texto; }

QString ProprietariosCadastro::Aparado(ControleCadastro controle) const
{
    return m_ctl.Controle(controle).texto.trimmed();
}

void ProprietariosCadastro::EscolheFisica()
{
    // The highlight belongs to the document, whichever box shows it: it moves to the box about to
    // appear, as yellow on a hidden box would tell the person nothing.
    if (Destaques::Destacado(m_ctl, Msk_CnpjProp)) {
        Destaques::Clareia(m_ctl, Msk_CnpjProp);
        Destaques::Destaca(m_ctl, Msk_CpfProp);
    }
    m_ctl.Controle(Lbl_CnpjProp).visivel = false;
    m_ctl.Controle(Lbl_cpfProp).visivel = true;
    // The number of the type being left is discarded, so switching to the other type and back does
    // not restore it.
    Texto(Msk_CnpjProp) = kCnpjVazio;
    m_ctl.Controle(Msk_CnpjProp).visivel = false;
    m_ctl.Controle(Msk_CpfProp).visivel = true;
    m_ctl.Controle(Frame_PessFisicaPro).visivel = true;
    m_pessoa = PessoaCadastro::Fisica;
}

// Mirrors EscolheFisica. Of the texts, only the CPF is reset; a civil state already chosen stays
// in its box, which is why MontaLinhaProprietario blanks that column for a company.
void ProprietariosCadastro::EscolheJuridica()
{
    if (Destaques::Destacado(m_ctl, Msk_CpfProp)) {
        Destaques::Clareia(m_ctl, Msk_CpfProp);
        Destaques::Destaca(m_ctl, Msk_CnpjProp);
    }
    m_ctl.Controle(Lbl_CnpjProp).visivel = true;
    m_ctl.Controle(Lbl_cpfProp).visivel = false;
    Texto(Msk_CpfProp) = kCpfVazio;
    m_ctl.Controle(Msk_CpfProp).visivel = false;
    m_ctl.Controle(Msk_CnpjProp).visivel = true;
    m_ctl.Controle(Frame_PessFisicaPro).visivel = false;
    m_pessoa = PessoaCadastro::Juridica;
}

void ProprietariosCadastro::ClicaFisica()
{
    if (m_pessoa != PessoaCadastro::Fisica) EscolheFisica();
}

void ProprietariosCadastro::ClicaJuridica()
{
    if (m_pessoa != PessoaCadastro::Juridica) EscolheJuridica();
}

void ProprietariosCadastro::FormataGridProprietario()
{
    m_grade.ComecaAlteracao();
    // Going through LimpaLista rather than emptying the grid directly also resets m_linhaEmEdicao,
    // which would otherwise name a row that is gone.
    LimpaLista();
    const auto& colunas = Colunas();
    for (int c = 0; c < ColProprietario::Quantas; ++c)
        m_grade.DefineColuna(c, colunas[size_t(c)].cabecalho, colunas[size_t(c)].largura,
                             colunas[size_t(c)].alinhamento);
    m_grade.DefineCelulaAtual(0, 0);
    m_grade.TerminaAlteracao();
}

void ProprietariosCadastro::CarregaListaParticipacao()
{
    ListasCadastro::Carrega(m_ctl, Cmb_tipoParticipacao, ListasCadastro::Participacao());
}

void ProprietariosCadastro::CarregaListaEstadoCivil()
{
    ListasCadastro::Carrega(m_ctl, Cmb_EstadoCivil, ListasCadastro::EstadoCivil());
}

void ProprietariosCadastro::AbreListaParticipacao()
{
    // With no data row current, or none listed, all three types are offered. In every case the
    // reload clears the box's present choice, because Carrega empties its text. Past this test the
    // current cell also moves to row 1, its column kept.
    if (m_grade.LinhaAtual() < 1 || m_grade.LinhasItens() == 0) {
        CarregaListaParticipacao();
        return;
    }
    // A supplier has one legal representative: once one is listed, further owners are
    // members of the partnership. Every row counts, not only the first.
    m_grade.DefineCelulaAtual(1, m_grade.ColunaAtual());
    // The number at the start of the cell decides, not its wording: "1 - Representante legal"
    // gives 1 and "2 - Membro do quadro societário" gives 2.
    bool haRepresentante = false;
    for (int linha = 1; linha < m_grade.Linhas(); ++linha)
        if (ListasCadastro::NumeroParticipacao(m_grade.Texto(linha, ColProprietario::Participacao)) == 1)
            haRepresentante = true;
    if (haRepresentante)
        ListasCadastro::Carrega(m_ctl, Cmb_tipoParticipacao, {ListasCadastro::MembroQuadro});
    else
        CarregaListaParticipacao();
}

DadosSocio ProprietariosCadastro::Entrada() const
{
    DadosSocio socio;
    const bool juridica = m_pessoa == PessoaCadastro::Juridica;
    // Only the document box of the current person type is read. The other texts go in untrimmed,
    // since InsereSocio trims every field itself.
    socio.Define(CampoCadastro::DocSocio, DocSocio(juridica, Texto(juridica ? Msk_CnpjProp : Msk_CpfProp)));
    for (const CaixaSocio& c : CaixasSocio()) socio.Define(c.campo, Texto(c.caixa));
    return socio;
}

ControleCadastro ProprietariosCadastro::CaixaDoCampo(CampoCadastro campo) const
{
    if (campo == CampoCadastro::DocSocio) return m_pessoa == PessoaCadastro::Juridica ? Msk_CnpjProp : Msk_CpfProp;
    for (const CaixaSocio& c : CaixasSocio())
        if (c.campo == campo) return c.caixa;
    // Reached only for a field with no entry in CaixasSocio. Q_UNREACHABLE promises the compiler
    // that this cannot happen, so a new owner field needs its box in that table before it can be
    // reported as a failure.
    Q_UNREACHABLE();
    return Msk_CpfProp;
}

// Both checks come before any change to the grid, so a refused entry leaves the rows and
// m_linhaEmEdicao as they were, and the person can correct the boxes and insert again.
ResultadoComando ProprietariosCadastro::Insere()
{
    // Marks from an earlier attempt go first, so that only the boxes failing this time end up
    // yellow.
    Destaques::LimpaDestaques(m_ctl);
    // A character the file cannot hold would reach the file as "?" with the row.
    if (const auto fora = CaracteresCadastro::Falhas(m_ctl, CaracteresCadastro::CaixasSocio()); !fora.empty()) {
        // These failures already name boxes, so they need no pass through NasCaixas as the field
        // failures below do.
        const Destaques::Recusa r = Destaques::DestacaFalhas(m_ctl, fora, T::CaracteresRecusados);
        // The owners' tab comes up before the message and the focus request, so that both refer to
        // boxes the person can see.
        m_mostraAba();
        m_interacao.Mensagem(r.texto, T::Atencao, Icone::Erro);
        // A disabled box could not take the focus, so it is enabled before the request.
        m_ctl.Controle(r.lembrada).habilitado = true;
        m_pedeFoco(r.lembrada);
        return {ResultadoComando::Desfecho::Recusado, r.texto};
    }

    const DadosSocio entrada = Entrada();
    if (const FalhasCadastro falhas = ValidaSocio(entrada); !falhas.empty()) {
        // CaixaDoCampo follows m_pessoa, so a failure of DocSocio marks Msk_CnpjProp for a company
        // and Msk_CpfProp for a person.
        const Destaques::Recusa r = Destaques::DestacaFalhas(
            m_ctl, Destaques::NasCaixas(falhas, [this](CampoCadastro c) { return CaixaDoCampo(c); }));
        m_mostraAba();
        m_interacao.Mensagem(r.texto, T::Atencao, Icone::Informacao);
        m_ctl.Controle(r.lembrada).habilitado = true;
        m_pedeFoco(r.lembrada);
        return {ResultadoComando::Desfecho::Recusado, r.texto};
    }

    // The row being edited gives way to the entry now, as if the double click had taken it
    // out: the entry then overwrites its own other role, or goes to the end of the list.
    if (m_linhaEmEdicao > 0) m_grade.RemoveLinha(std::exchange(m_linhaEmEdicao, 0));
    // The list's rows as owners of the value; the outcome says which rows the entry fills.
    DadosCadastro lista;
    // Read after the edited row has been removed, so that index i is row i + 1. With rows 1 to 3
    // and row 2 being edited, the old row 3 is now row 2 and gets index 1; reading earlier would
    // point one row too far.
    for (int linha = 1; linha < m_grade.Linhas(); ++linha) lista.proprietarios.append(Socio(linha));
    // InsereSocio changes only this local copy. The grid is brought into line by the two loops
    // below, and the copy is then dropped.
    const InsercaoSocio insercao = InsereSocio(lista, entrada);
    // Indices {0, 2} rewrite rows 1 and 3. Each row's participation is read from the grid and
    // passed back in, so the row keeps its own type whatever the box says.
    for (const qsizetype indice : insercao.sobrescritos) {
        const int linha = int(indice) + 1;
        MontaLinhaProprietario(false, linha, m_grade.Texto(linha, ColProprietario::Participacao));
    }
    // An entry that holds both roles arrives here as two types and gives two rows that differ only
    // in that column. The 0 is a placeholder, as a new row gets its number from AdicionaLinha.
    for (const QString& participacao : insercao.acrescentados) MontaLinhaProprietario(true, 0, participacao);
    // Has to come last: MontaLinhaProprietario takes its cells from the boxes, not from `entrada`,
    // so emptying them sooner would write blank rows.
    ReiniciaEntrada();
    return {ResultadoComando::Desfecho::Feito, QString()};
}

void ProprietariosCadastro::MontaLinhaProprietario(bool nova, int linha, const QString& participacao)
{
    if (nova) linha = m_grade.AdicionaLinha();
    const bool juridica = m_pessoa == PessoaCadastro::Juridica;
    // Composed for display only: CarregaLinhaProprietario reads the separate street, number and
    // complement columns and never takes this text apart. Both separators are written even when
    // the number or the complement is blank.
    const QString endereco = Aparado(Cmb_TipoLogradouroProp) + QStringLiteral(" ") + Aparado(Txt_LogradouroProprietario)
                             + T::SeparadorNumero + Texto(TxT_NroEndPrp) + T::SeparadorComplemento
                             + Aparado(Txt_ComplementoPrp);
    // An overwritten row is not cleared first, so a column left out of this list would keep the
    // previous owner's text. The document carries its CPF or CNPJ prefix, which
    // CarregaLinhaProprietario later cuts off by position.
    const std::pair<int, QString> celulas[] = {
        {ColProprietario::Zero, QStringLiteral("0")},
        {ColProprietario::Nome, Aparado(Txt_NomeProprietario)},
        {ColProprietario::Documento, juridica ? T::PrefixoCnpj + Texto(Msk_CnpjProp) : T::PrefixoCpf + Texto(Msk_CpfProp)},
        {ColProprietario::TipFrn, juridica ? QStringLiteral("2") : QStringLiteral("1")},
        {ColProprietario::Uf, Aparado(Cmb_UfProprietario)},
        {ColProprietario::Participacao, participacao},
        {ColProprietario::Endereco, endereco},
        {ColProprietario::Cidade, Aparado(Txt_CidadeSocio)},
        {ColProprietario::Bairro, Aparado(Txt_BairroProprietario)},
        {ColProprietario::TipoLogradouro, Aparado(Cmb_TipoLogradouroProp)},
        {ColProprietario::Logradouro, Aparado(Txt_LogradouroProprietario)},
        {ColProprietario::Numero, Aparado(TxT_NroEndPrp)},
        {ColProprietario::Complemento, Aparado(Txt_ComplementoPrp)},
        {ColProprietario::Rg, Aparado(Txt_RgProprietario)},
        {ColProprietario::OrgaoExpedidor, Aparado(Txt_OrgExpProp)},
        // A company has no civil state: its box is hidden and only keeps a leftover.
        {ColProprietario::EstadoCivil, juridica ? QString() : Aparado(Cmb_EstadoCivil)},
        {ColProprietario::Nacionalidade, Aparado(Txt_NacionalidadePro)},
        {ColProprietario::Cep, Aparado(Msk_CepProprietario)},
    };
    for (const auto& [coluna, texto] : celulas) m_grade.DefineTexto(linha, coluna, texto);
}

bool ProprietariosCadastro::CarregaLinhaProprietario(int linha)
{
    const auto celula = [&](int coluna) { return m_grade.Texto(linha, coluna).trimmed(); };
    // A list box keeps its old choice when told a value its list lacks: the entry would
    // show "MG" or "RUA" for the row's value, and the next insertion would store that.
    // Every list value is checked before anything changes.
    const auto cabe = [](const QStringList& lista, const QString& valor) { return valor.isEmpty() || lista.contains(valor); };
    // The UF and street type are tested against what their boxes hold now, because this method
    // does not reload those two. Participation and civil state are tested against the full lists,
    // which are loaded below before the choice is made.
    if (!cabe(m_ctl.Controle(Cmb_UfProprietario).itens, celula(ColProprietario::Uf)) ||
        !cabe(ListasCadastro::Participacao(), celula(ColProprietario::Participacao)) ||
        !cabe(m_ctl.Controle(Cmb_TipoLogradouroProp).itens, celula(ColProprietario::TipoLogradouro)) ||
        !cabe(ListasCadastro::EstadoCivil(), celula(ColProprietario::EstadoCivil)))
        return false;
    Texto(Txt_NomeProprietario) = celula(ColProprietario::Nome);
    const QString documento = celula(ColProprietario::Documento);
    // A formatted CPF has 14 characters and a CNPJ 18. Behind prefixes of 5 and 6 they make 19 and
    // 24, so anything longer than 19 is read as a company. The offsets passed to mid() depend on
    // those prefix lengths and change with them.
    if (documento.size() > 19) {
        // The number survives the call that follows, because EscolheJuridica resets only the CPF
        // box. The person branch works the same way, with EscolheFisica resetting the CNPJ.
        Texto(Msk_CnpjProp) = Mascaras::TextoExibido(Mascaras::MascaraCnpj, documento.mid(6, 18));
        EscolheJuridica();
    } else {
        Texto(Msk_CpfProp) = Mascaras::TextoExibido(Mascaras::MascaraCpf, documento.mid(5, 14));
        EscolheFisica();
    }
    // The result of Escolhe is not needed here, as the value has passed the check at the top.
    ListasCadastro::Escolhe(m_ctl, Cmb_UfProprietario, celula(ColProprietario::Uf));
    // AbreListaParticipacao may have cut this list down to the member entry; without the full
    // list, a row holding "1 - Representante legal" could not be chosen.
    CarregaListaParticipacao();
    ListasCadastro::Escolhe(m_ctl, Cmb_tipoParticipacao, celula(ColProprietario::Participacao));
    Texto(Txt_CidadeSocio) = celula(ColProprietario::Cidade);
    Texto(Txt_BairroProprietario) = celula(ColProprietario::Bairro);
    ListasCadastro::Escolhe(m_ctl, Cmb_TipoLogradouroProp, celula(ColProprietario::TipoLogradouro));
    Texto(Txt_LogradouroProprietario) = celula(ColProprietario::Logradouro);
    Texto(TxT_NroEndPrp) = celula(ColProprietario::Numero);
    Texto(Txt_ComplementoPrp) = celula(ColProprietario::Complemento);
    Texto(Txt_RgProprietario) = celula(ColProprietario::Rg);
    Texto(Txt_OrgExpProp) = celula(ColProprietario::OrgaoExpedidor);
    CarregaListaEstadoCivil();
    // For an empty cell, such as a company's, the reload just above has already left the box
    // without a choice.
    if (!celula(ColProprietario::EstadoCivil).isEmpty())
        ListasCadastro::Escolhe(m_ctl, Cmb_EstadoCivil, celula(ColProprietario::EstadoCivil));
    Texto(Txt_NacionalidadePro) = celula(ColProprietario::Nacionalidade);
    Texto(Msk_CepProprietario) = Mascaras::TextoExibido(Mascaras::MascaraCep, celula(ColProprietario::Cep));
    return true;
}

// InsereSocio compares this document with the one from Entrada, so the text in the Documento
// column and the result of DocSocio() must agree in form, prefix included, for a listed owner to
// be recognised.
DadosSocio ProprietariosCadastro::Socio(int linha) const
{
    DadosSocio socio;
    for (const ColunaSocio& c : kColunasSocio) socio.Define(c.campo, m_grade.Texto(linha, c.coluna).trimmed());
    return socio;
}

// Appends without the duplicate search of InsereSocio and without touching the entry boxes or
// m_linhaEmEdicao, so two equal owners give two rows.
void ProprietariosCadastro::AdicionaSocio(const DadosSocio& socio)
{
    const int linha = m_grade.AdicionaLinha();
    m_grade.DefineTexto(linha, ColProprietario::Zero, QStringLiteral("0"));
    for (const ColunaSocio& c : kColunasSocio) m_grade.DefineTexto(linha, c.coluna, socio.Campo(c.campo));
    m_grade.DefineTexto(linha, ColProprietario::Endereco, socio.Endereco());
    m_grade.DefineTexto(linha, ColProprietario::TipFrn, socio.TipFrn());
}

void ProprietariosCadastro::DuploClique()
{
    const int itens = m_grade.LinhasItens();
    if (itens == 0) return;
    // A single data row is taken even when it is not the current one; with more rows, the current
    // one is used and must be a data row.
    const int linha = itens == 1 ? 1 : m_grade.LinhaAtual();
    if (linha < 1) return;
    // Loading either fills the whole entry or changes nothing. After a refusal, m_linhaEmEdicao
    // therefore still matches what the boxes show, including a row loaded earlier.
    if (!CarregaLinhaProprietario(linha)) {
        AvisoDadosInconsistentes(m_interacao);
        return;
    }
    // The row stays listed meanwhile: a person who never inserts it again loses nothing.
    m_linhaEmEdicao = linha;
}

ResultadoComando ProprietariosCadastro::RemoveDaLista()
{
    // The row removed is the one loaded by a double click, not the grid's current row; with none
    // loaded, nothing happens.
    if (m_linhaEmEdicao < 1) return {ResultadoComando::Desfecho::Nada, QString()};
    // The number is zeroed as it is handed over, since after the removal it would stand for a
    // different row or none.
    m_grade.RemoveLinha(std::exchange(m_linhaEmEdicao, 0));
    ReiniciaEntrada();
    return {ResultadoComando::Desfecho::Feito, QString()};
}

void ProprietariosCadastro::LimpaLista()
{
    m_grade.LimpaItens();
    m_linhaEmEdicao = 0;
}

// Leaves m_linhaEmEdicao alone: Insere and RemoveDaLista have already zeroed it when they call
// this.
void ProprietariosCadastro::ReiniciaEntrada()
{
    EscolheFisica();
    m_ctl.Controle(Opt_PessoaFisicaProp).habilitado = true;
    m_pedeFoco(Msk_CpfProp);
    // EscolheFisica resets only the CNPJ, so the CPF that was just inserted has to be blanked
    // here.
    Texto(Msk_CpfProp) = kCpfVazio;
    Texto(Msk_CnpjProp) = kCnpjVazio;
    for (ControleCadastro caixa : {Txt_NomeProprietario, Txt_NacionalidadePro, Txt_RgProprietario, Txt_OrgExpProp})
        Texto(caixa).clear();
    // The reload clears the choice, so the default is set after it; in the opposite order the box
    // would end up empty.
    CarregaListaEstadoCivil();
    ListasCadastro::Escolhe(m_ctl, Cmb_EstadoCivil, ListasCadastro::EstadoCivilPadrao);
    // This box's items are not reloaded here, nor are those of the UF box below. If the list lacks
    // the default, Escolhe leaves the previous choice in place.
    ListasCadastro::Escolhe(m_ctl, Cmb_TipoLogradouroProp, ListasCadastro::LogradouroPadrao);
    for (ControleCadastro caixa : {Txt_LogradouroProprietario, TxT_NroEndPrp, Txt_BairroProprietario, Txt_CidadeSocio})
        Texto(caixa).clear();
    ListasCadastro::Escolhe(m_ctl, Cmb_UfProprietario, ListasCadastro::UfPadrao);
    Texto(Txt_ComplementoPrp).clear();
    Texto(Msk_CepProprietario) = kCepVazio;
    // Undoes any shortening by AbreListaParticipacao, so the next entry starts from the full list
    // with the member type chosen.
    CarregaListaParticipacao();
    ListasCadastro::Escolhe(m_ctl, Cmb_tipoParticipacao, ListasCadastro::MembroQuadro);
}
