#include "core/registration/ProprietariosCadastro.h"

#include "core/registration/CaracteresCadastro.h"
#include "core/registration/ColunasProprietario.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/common/Avisos.h"
#include "core/common/DigitosVerificadores.h"
#include "core/common/DocumentoContribuinte.h"
#include "core/common/EstadoControles.h"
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
static_assert(std::size(kColunasSocio) == QuantidadeCamposSocio, "every owner field has its column");

const QString kCpfVazio = Mascaras::VazioCpf.toString();
const QString kCnpjVazio = Mascaras::VazioCnpj.toString();
const QString kCepVazio = Mascaras::VazioCep.toString();

using Destaques::Falha;

} // namespace

ProprietariosCadastro::ProprietariosCadastro(EstadoControles& controles, Interacao& interacao,
                                             std::function<void(const QString&)> pedeFoco,
                                             std::function<void()> mostraAba)
    : m_ctl(controles),
      m_interacao(interacao),
      m_pedeFoco(std::move(pedeFoco)),
      m_mostraAba(std::move(mostraAba)),
      m_grade(ColProprietario::Quantas)
{
    FormataGridProprietario();
}

QString& ProprietariosCadastro::Texto(const QString& controle) { return m_ctl.Controle(controle).texto; }

QString ProprietariosCadastro::Aparado(const QString& controle) const
{
    return m_ctl.Controle(controle).texto.trimmed();
}

void ProprietariosCadastro::EscolheFisica()
{
    if (Destaques::Destacado(m_ctl, Msk_CnpjProp)) {
        Destaques::Clareia(m_ctl, Msk_CnpjProp);
        Destaques::Destaca(m_ctl, Msk_CpfProp);
    }
    m_ctl.Controle(Lbl_CnpjProp).visivel = false;
    m_ctl.Controle(Lbl_cpfProp).visivel = true;
    Texto(Msk_CnpjProp) = kCnpjVazio;
    m_ctl.Controle(Msk_CnpjProp).visivel = false;
    m_ctl.Controle(Msk_CpfProp).visivel = true;
    m_ctl.Controle(Frame_PessFisicaPro).visivel = true;
    m_pessoa = PessoaCadastro::Fisica;
}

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
    m_grade.LimpaItens();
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
    if (m_grade.LinhaAtual() < 1 || m_grade.LinhasItens() == 0) {
        CarregaListaParticipacao();
        return;
    }
    // A supplier has one legal representative: once one is listed, further owners are
    // members of the partnership. Every row counts, not only the first.
    m_grade.DefineCelulaAtual(1, m_grade.ColunaAtual());
    bool haRepresentante = false;
    for (int linha = 1; linha < m_grade.Linhas(); ++linha)
        if (ListasCadastro::NumeroParticipacao(m_grade.Texto(linha, ColProprietario::Participacao)) == 1)
            haRepresentante = true;
    if (haRepresentante)
        ListasCadastro::Carrega(m_ctl, Cmb_tipoParticipacao, {ListasCadastro::MembroQuadro});
    else
        CarregaListaParticipacao();
}

ResultadoComando ProprietariosCadastro::Insere()
{
    Destaques::LimpaDestaques(m_ctl);
    // A character the file cannot hold would reach the file as "?" with the row.
    if (const auto fora = CaracteresCadastro::Falhas(m_ctl, CaracteresCadastro::CaixasSocio()); !fora.empty()) {
        const Destaques::Recusa r = Destaques::DestacaFalhas(m_ctl, fora, T::CaracteresRecusados);
        m_mostraAba();
        m_interacao.Mensagem(r.texto, T::Atencao, Icone::Erro);
        m_ctl.Controle(r.lembrada).habilitado = true;
        m_pedeFoco(r.lembrada);
        return {ResultadoComando::Desfecho::Recusado, r.texto};
    }

    const bool fisica = m_pessoa == PessoaCadastro::Fisica;
    std::vector<Falha> falhas;
    if (fisica) {
        if (Texto(Msk_CpfProp) != kCpfVazio) {
            if (!CheckCPF(Mascaras::Digitos(Texto(Msk_CpfProp)))) falhas.push_back({T::CpfPropInvalido, {Msk_CpfProp}});
        } else {
            falhas.push_back({T::CpfPropFalta, {Msk_CpfProp}});
        }
    } else if (Texto(Msk_CnpjProp) != kCnpjVazio) {
        // A CNPJ root names no one company: an owner's CNPJ is whole, letters and all.
        if (!CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, Texto(Msk_CnpjProp))))
            falhas.push_back({T::CnpjPropInvalido, {Msk_CnpjProp}});
    } else {
        falhas.push_back({T::CnpjPropFalta, {Msk_CnpjProp}});
    }
    if (Aparado(Txt_NomeProprietario).isEmpty()) falhas.push_back({T::NomePropFalta, {Txt_NomeProprietario}});
    if (Aparado(Txt_NacionalidadePro).isEmpty())
        falhas.push_back({T::NacionalidadePropFalta, {Txt_NacionalidadePro}});
    if (Aparado(Cmb_TipoLogradouroProp).isEmpty())
        falhas.push_back({T::TipoLogradouroPropFalta, {Cmb_TipoLogradouroProp}});
    if (Aparado(Txt_LogradouroProprietario).isEmpty())
        falhas.push_back({T::LogradouroPropFalta, {Cmb_TipoLogradouroProp, Txt_LogradouroProprietario}});
    if (Aparado(Txt_BairroProprietario).isEmpty()) falhas.push_back({T::BairroPropFalta, {Txt_BairroProprietario}});
    if (Aparado(Txt_CidadeSocio).isEmpty()) falhas.push_back({T::CidadePropFalta, {Txt_CidadeSocio}});
    if (Aparado(Cmb_UfProprietario).isEmpty()) falhas.push_back({T::UfPropFalta, {Cmb_UfProprietario}});
    // Only the empty mask is refused: a postal code partly typed passes.
    if (Texto(Msk_CepProprietario) == kCepVazio) falhas.push_back({T::CepPropFalta, {Msk_CepProprietario}});
    if (ListasCadastro::NumeroParticipacao(Texto(Cmb_tipoParticipacao)) == 0)
        falhas.push_back({T::ParticipacaoFalta, {Cmb_tipoParticipacao}});

    if (!falhas.empty()) {
        const Destaques::Recusa r = Destaques::DestacaFalhas(m_ctl, falhas);
        m_mostraAba();
        m_interacao.Mensagem(r.texto, T::Atencao, Icone::Informacao);
        m_ctl.Controle(r.lembrada).habilitado = true;
        m_pedeFoco(r.lembrada);
        return {ResultadoComando::Desfecho::Recusado, r.texto};
    }

    const QString documento = fisica ? T::PrefixoCpf + Aparado(Msk_CpfProp) : T::PrefixoCnpj + Aparado(Msk_CnpjProp);
    const QString participacao = Aparado(Cmb_tipoParticipacao);
    bool achou = false;
    for (int linha = 1; linha < m_grade.Linhas(); ++linha) {
        if (m_grade.Texto(linha, ColProprietario::Documento).trimmed().compare(documento, Qt::CaseInsensitive) == 0
            && m_grade.Texto(linha, ColProprietario::Participacao).trimmed().compare(participacao, Qt::CaseInsensitive)
                   == 0) {
            MontaLinhaProprietario(false, linha, m_grade.Texto(linha, ColProprietario::Participacao));
            achou = true;
        }
    }
    if (!achou) {
        if (ListasCadastro::NumeroParticipacao(participacao) != 3) {
            MontaLinhaProprietario(true, 0, participacao);
        } else {
            // Both roles at once are listed as the two of them.
            MontaLinhaProprietario(true, 0, ListasCadastro::RepresentanteLegal);
            MontaLinhaProprietario(true, 0, ListasCadastro::MembroQuadro);
        }
    }
    ReiniciaEntrada();
    return {ResultadoComando::Desfecho::Feito, QString()};
}

void ProprietariosCadastro::MontaLinhaProprietario(bool nova, int linha, const QString& participacao)
{
    if (nova) linha = m_grade.AdicionaLinha();
    const bool juridica = m_pessoa == PessoaCadastro::Juridica;
    const QString endereco = Aparado(Cmb_TipoLogradouroProp) + QStringLiteral(" ") + Aparado(Txt_LogradouroProprietario)
                             + T::SeparadorNumero + Texto(TxT_NroEndPrp) + T::SeparadorComplemento
                             + Aparado(Txt_ComplementoPrp);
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
        {ColProprietario::EstadoCivil, Aparado(Cmb_EstadoCivil)},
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
    if (!cabe(m_ctl.Controle(Cmb_UfProprietario).itens, celula(ColProprietario::Uf)) ||
        !cabe(ListasCadastro::Participacao(), celula(ColProprietario::Participacao)) ||
        !cabe(m_ctl.Controle(Cmb_TipoLogradouroProp).itens, celula(ColProprietario::TipoLogradouro)) ||
        !cabe(ListasCadastro::EstadoCivil(), celula(ColProprietario::EstadoCivil)))
        return false;
    Texto(Txt_NomeProprietario) = celula(ColProprietario::Nome);
    const QString documento = celula(ColProprietario::Documento);
    if (documento.size() > 19) {
        Texto(Msk_CnpjProp) = Mascaras::TextoExibido(Mascaras::MascaraCnpj, documento.mid(6, 18));
        EscolheJuridica();
    } else {
        Texto(Msk_CpfProp) = Mascaras::TextoExibido(Mascaras::MascaraCpf, documento.mid(5, 14));
        EscolheFisica();
    }
    ListasCadastro::Escolhe(m_ctl, Cmb_UfProprietario, celula(ColProprietario::Uf));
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
    if (!celula(ColProprietario::EstadoCivil).isEmpty())
        ListasCadastro::Escolhe(m_ctl, Cmb_EstadoCivil, celula(ColProprietario::EstadoCivil));
    Texto(Txt_NacionalidadePro) = celula(ColProprietario::Nacionalidade);
    Texto(Msk_CepProprietario) = Mascaras::TextoExibido(Mascaras::MascaraCep, celula(ColProprietario::Cep));
    return true;
}

DadosSocio ProprietariosCadastro::Socio(int linha) const
{
    DadosSocio socio;
    for (const ColunaSocio& c : kColunasSocio) socio.Define(c.campo, m_grade.Texto(linha, c.coluna).trimmed());
    return socio;
}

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
    const int linha = itens == 1 ? 1 : m_grade.LinhaAtual();
    if (linha < 1) return;
    if (!CarregaLinhaProprietario(linha)) {
        AvisoDadosInconsistentes(m_interacao);
        return;
    }
    if (itens == 1)
        m_grade.LimpaItens();
    else
        m_grade.RemoveLinha(linha);
}

void ProprietariosCadastro::ReiniciaEntrada()
{
    EscolheFisica();
    m_ctl.Controle(Opt_PessoaFisicaProp).habilitado = true;
    m_pedeFoco(Msk_CpfProp);
    Texto(Msk_CpfProp) = kCpfVazio;
    Texto(Msk_CnpjProp) = kCnpjVazio;
    for (const QString* caixa : {&Txt_NomeProprietario, &Txt_NacionalidadePro, &Txt_RgProprietario, &Txt_OrgExpProp})
        Texto(*caixa).clear();
    CarregaListaEstadoCivil();
    ListasCadastro::Escolhe(m_ctl, Cmb_EstadoCivil, ListasCadastro::EstadoCivilPadrao);
    ListasCadastro::Escolhe(m_ctl, Cmb_TipoLogradouroProp, ListasCadastro::LogradouroPadrao);
    for (const QString* caixa : {&Txt_LogradouroProprietario, &TxT_NroEndPrp, &Txt_BairroProprietario, &Txt_CidadeSocio})
        Texto(*caixa).clear();
    ListasCadastro::Escolhe(m_ctl, Cmb_UfProprietario, ListasCadastro::UfPadrao);
    Texto(Txt_ComplementoPrp).clear();
    Texto(Msk_CepProprietario) = kCepVazio;
    CarregaListaParticipacao();
    ListasCadastro::Escolhe(m_ctl, Cmb_tipoParticipacao, ListasCadastro::MembroQuadro);
}
