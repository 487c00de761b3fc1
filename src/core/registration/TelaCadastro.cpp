#include "core/registration/TelaCadastro.h"

#include "core/registration/ArquivoCadastro.h"
#include "core/registration/CaracteresCadastro.h"
#include "core/registration/ColunasProprietario.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/common/Avisos.h"
#include "core/common/DigitosVerificadores.h"
#include "core/common/DocumentoContribuinte.h"
#include "core/common/FiltroTecla.h"
#include "core/common/Mascaras.h"
#include "core/common/PastasTrabalho.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <vector>

using namespace ControlesCadastro;
namespace T = TextosCadastro;

namespace {

const QString kCpfVazio = Mascaras::VazioCpf.toString();
const QString kCnpjVazio = Mascaras::VazioCnpj.toString();
const QString kCepVazio = Mascaras::VazioCep.toString();
const QString kDataVazia = Mascaras::VazioData.toString();

constexpr int kVirgula = 44;
constexpr int kPonto = 46;

// The supplier part's fields that a box, a masked box or a list box holds as it is. The
// document, the flags and the street type have rules of their own.
struct CampoControle {
    CampoCadastro campo;
    const QString& controle;
};
const std::vector<CampoControle>& CamposControles()
{
    static const std::vector<CampoControle> tabela = {
        {CampoCadastro::RazaoSocial, Txt_RazaoSocial},
        {CampoCadastro::NomeFantasia, Txt_NomeFantasia},
        {CampoCadastro::DocEstrangeiro, Txt_DocEstrangeiro},
        {CampoCadastro::UfInscricao, Cmb_UfInsc},
        {CampoCadastro::InscricaoEstadual, Txt_InscricaoEstadual},
        {CampoCadastro::ObjetoSocial, Txt_ObjSocial},
        {CampoCadastro::TipoLogradouro, Cmb_TipLgrFrn},
        {CampoCadastro::Logradouro, Txt_DesLogradouroFrn},
        {CampoCadastro::NumeroEndereco, txt_NumeroEndFrn},
        {CampoCadastro::Complemento, txt_ComplementoFrn},
        {CampoCadastro::Bairro, Txt_BairroFrn},
        {CampoCadastro::Cep, Msk_CepEndFrn},
        {CampoCadastro::Cidade, Txt_CidadeFrn},
        {CampoCadastro::Uf, Cmb_UfFRN},
        {CampoCadastro::Fone1, txt_Fone1Frn},
        {CampoCadastro::Fone2, txt_Fone2Frn},
        {CampoCadastro::Fax, Txt_FaxFrn},
        {CampoCadastro::Contato, txt_ContatoFrn},
        {CampoCadastro::Email, Txt_EmailFrn},
        {CampoCadastro::HomePage, Txt_HomePageFrn},
        {CampoCadastro::Observacao, Txt_ObsFrn},
        {CampoCadastro::TipoRegistro, Cmb_Registro},
        {CampoCadastro::NumeroRegistro, Txt_NumeroRegistro},
        {CampoCadastro::DataRegistro, Msk_DataRegistro},
        {CampoCadastro::NumeroCVM, Txt_NumeroCVM},
        {CampoCadastro::DataCVM, Msk_DataCVM},
    };
    return tabela;
}

using Destaques::Falha;

// A date box holds a real day of the calendar, day/month/year.
bool DataValida(const QString& texto) { return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid(); }

// The CVM registration number is a number: digits, nothing else.
bool Numerico(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

class TelaCadastro::Evento {
public:
    explicit Evento(TelaCadastro& tela) : m_tela(tela)
    {
        if (m_tela.m_profundidade++ == 0) m_tela.m_foco.clear();
    }
    ~Evento()
    {
        if (--m_tela.m_profundidade == 0) {
            m_tela.AtualizaDerivados();
            emit m_tela.mudou();
        }
    }

private:
    TelaCadastro& m_tela;
};

TelaCadastro::TelaCadastro(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                           QObject* parent)
    : QObject(parent),
      m_identificacao(identificacao),
      m_interacao(interacao),
      m_pastaPrograma(std::move(pastaPrograma)),
      m_atividades(1),
      m_proprietarios(
          m_ctl, m_interacao, [this](const QString& controle) { Pede(controle); },
          [this] { MostraAba(Aba::InformacoesComplementares); })
{
    m_ctl.Declara(ControlesCadastro::Todos());
    // The controls as the screen is drawn, before its load runs.
    for (const QString* mascara : {&Msk_CpfFornecedor, &Msk_CpfProp})
        Define(*mascara, kCpfVazio);
    for (const QString* mascara : {&Msk_CnpjFornecedor, &Msk_CnpjProp})
        Define(*mascara, kCnpjVazio);
    for (const QString* mascara : {&Msk_CepEndFrn, &Msk_CepProprietario})
        Define(*mascara, kCepVazio);
    for (const QString* mascara : {&Msk_DataRegistro, &Msk_DataCVM})
        Define(*mascara, kDataVazia);
    Define(Lbl_DocumentoEstrangeiro, T::Documento);
    Define(Lbl_CPF, T::Cpf);
    Define(Lbl_Cnpj, T::Cnpj);
    Define(Lbl_InscricaoEstadual, T::InscricaoEstadual);
    Define(Lbl_cpfProp, T::CpfProp);
    Define(Lbl_CnpjProp, T::CnpjProp);
    Habilita(Txt_DocEstrangeiro, false);
    Habilita(Lbl_DocumentoEstrangeiro, false);
    m_ctl.Controle(Frame_ComissaoMobil).visivel = false;
    m_ctl.Controle(Frame_Diretorio).visivel = false;
    m_ctl.Controle(Msk_CnpjProp).visivel = false;
    m_ctl.Controle(Lbl_CnpjProp).visivel = false;
    FormataGridAtividade();
    AtualizaDerivados();
}

void TelaCadastro::Mensagem(const QString& texto) { m_interacao.Mensagem(texto, T::Atencao, Icone::Informacao); }

void TelaCadastro::AtualizaDerivados()
{
    m_ctl.Controle(Opt_PessoaFisica).marcado = m_pessoa == Pessoa::Fisica;
    m_ctl.Controle(Opt_PessoaJuridica).marcado = m_pessoa == Pessoa::Juridica;
    const bool fisicaProp = m_proprietarios.PessoaAtual() == PessoaCadastro::Fisica;
    m_ctl.Controle(Opt_PessoaFisicaProp).marcado = fisicaProp;
    m_ctl.Controle(Opt_PessoaJuridicaProp).marcado = !fisicaProp;
    m_ctl.Controle(Tab_Cadastro).pagina = int(m_aba);
    // The CVM frame shows exactly while the company is listed; what was typed in it stays.
    m_ctl.Controle(Frame_ComissaoMobil).visivel = m_ctl.Controle(Chk_CompanhiaAberta).marcado;
}

// --- loading and activation ---

ResultadoComando TelaCadastro::Carrega()
{
    Evento e(*this);
    if (!m_semIcone) {
        const QString icone =
            PastasTrabalho::CaminhoIcone(m_pastaExecutavel.isEmpty() ? m_pastaPrograma : m_pastaExecutavel);
        if (!QFileInfo(icone).isFile()) {
            // A guarded load: it stops where it failed, and the screen stays open as it is.
            AvisoDadosInconsistentes(m_interacao);
            return {ResultadoComando::Desfecho::Falhou, QString::fromUtf16(TextoDadosInconsistentes)};
        }
        m_icone = icone;
    }

    EscolhePessoaFisica();
    m_ctl.Controle(Lbl_cpfProp).visivel = true;
    m_ctl.Controle(Lbl_CnpjProp).visivel = false;
    m_proprietarios.EscolheFisica();

    FormataGridAtividade();
    m_proprietarios.FormataGridProprietario();
    CarregaListaRegistro(Cmb_Registro);

    for (const QString* uf : {&Cmb_UfFRN, &Cmb_UfProprietario, &Cmb_UfInsc}) {
        CarregaListaUF(*uf);
        Escolhe(*uf, ListasCadastro::UfPadrao);
    }
    CarregaListaLogradouro(Cmb_TipLgrFrn);
    EscolheTipLgrFrn(ListasCadastro::LogradouroPadrao);
    CarregaListaLogradouro(Cmb_TipoLogradouroProp);
    Escolhe(Cmb_TipoLogradouroProp, ListasCadastro::LogradouroPadrao);

    m_pastaAtual = m_semPastas ? PastasTrabalho::PastaCadastro(m_pastaPrograma)
                               : PastasTrabalho::CriaPatasCadastro(m_pastaPrograma);
    m_pastaDiretorio = m_pastaAtual;

    m_proprietarios.CarregaListaParticipacao();
    m_proprietarios.CarregaListaEstadoCivil();

    Define(Txt_RazaoSocial, m_identificacao.NomeFornecedor);
    return {ResultadoComando::Desfecho::Feito, QString()};
}

void TelaCadastro::Ativa()
{
    Evento e(*this);
    MostraAba(Aba::DadosCadastrais);
    // Coming back to the screen from another one keeps what was typed: reading the file
    // again, or choosing the person type again, would throw away work not yet generated.
    if (std::exchange(m_jaAtivada, true)) return;

    m_arquivoFornecedor.clear();
    // A CNPJ may carry letters: its characters are counted, not its digits alone. Only a
    // whole CNPJ names the supplier's file.
    const QString& documento = m_identificacao.DocumentoFormatado;
    if (CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, documento))) {
        EscolhePessoaJuridica();
        Define(Msk_CnpjFornecedor, Mascaras::TextoExibido(Mascaras::MascaraCnpj, documento));
        m_arquivoFornecedor = NomeArquivoCadastro(true, Texto(Msk_CnpjFornecedor));
    } else if (CheckCPF(Mascaras::Digitos(documento))) {
        EscolhePessoaFisica();
        Define(Msk_CpfFornecedor, Mascaras::TextoExibido(Mascaras::MascaraCpf, m_identificacao.DocumentoFormatado));
        m_arquivoFornecedor = NomeArquivoCadastro(false, Texto(Msk_CpfFornecedor));
    }
    if (!m_arquivoFornecedor.isEmpty() && QFileInfo(QDir(m_pastaAtual).filePath(m_arquivoFornecedor)).isFile())
        LeArquivoCadastro(m_pastaAtual, m_arquivoFornecedor);

    // The identification's name wins over the one a file may have brought.
    Define(Txt_RazaoSocial, m_identificacao.NomeFornecedor);
}

// --- the registration file ---

ResultadoComando TelaCadastro::LeArquivoCadastro(const QString& pasta, const QString& nomeArquivo)
{
    Evento e(*this);
    const LeituraCadastro l = LeDadosCadastro(QDir(pasta).filePath(nomeArquivo));
    const auto falhou = [&] {
        AvisoDadosInconsistentes(m_interacao);
        return ResultadoComando{ResultadoComando::Desfecho::Falhou, QString::fromUtf16(TextoDadosInconsistentes)};
    };
    // A file that cannot be opened stops the reading before the screen is reset.
    if (l.desfecho == LeituraCadastro::Desfecho::Falhou && l.registros == 0) return falhou();

    Cancelar();
    if (l.registrosLidos > 0 && !MostraDados(l.dados)) return falhou();
    if (l.desfecho == LeituraCadastro::Desfecho::Invalido) {
        Mensagem(T::ArquivoInvalido);
        Pede(Cmd_LocalizarArq);
        return {ResultadoComando::Desfecho::Recusado, T::ArquivoInvalido};
    }
    if (l.desfecho == LeituraCadastro::Desfecho::Falhou) return falhou();
    Habilita(Txt_RazaoSocial, true);
    Pede(Txt_RazaoSocial);
    return {ResultadoComando::Desfecho::Feito, QString()};
}

void TelaCadastro::DefineCampo(CampoCadastro campo, const QString& texto)
{
    for (const CampoControle& cc : CamposControles())
        if (cc.campo == campo) Define(cc.controle, texto);
}

bool TelaCadastro::MostraDados(const DadosCadastro& d)
{
    const auto campo = [&](CampoCadastro c) -> const QString& { return d.Fornecedor(c); };
    const auto mascara = [&](const QString& controle, QStringView formato, CampoCadastro c) {
        Define(controle, Mascaras::TextoExibido(formato, campo(c)));
    };
    // Each control takes its value in turn, so those that reset a neighbour come first.
    Define(Txt_RazaoSocial, campo(CampoCadastro::RazaoSocial));
    Define(Txt_NomeFantasia, campo(CampoCadastro::NomeFantasia));
    const bool estrangeira = d.Marcado(CampoCadastro::EmpresaEstrangeira);
    m_ctl.Controle(Chk_EmpresaEstrangeira).marcado = estrangeira;
    Habilita(Txt_DocEstrangeiro, estrangeira);
    Habilita(Lbl_DocumentoEstrangeiro, estrangeira);
    Define(Txt_DocEstrangeiro, campo(CampoCadastro::DocEstrangeiro));

    const bool juridica = DocumentoEhCnpj(campo(CampoCadastro::CpfCnpjFornecedor));
    m_identificacao.TipoDocumento = juridica ? QStringLiteral("1") : QStringLiteral("2");
    QString documento;
    if (!juridica) {
        EscolhePessoaFisica();
        mascara(Msk_CpfFornecedor, Mascaras::MascaraCpf, CampoCadastro::CpfCnpjFornecedor);
        documento = Texto(Msk_CpfFornecedor);
    } else {
        EscolhePessoaJuridica();
        mascara(Msk_CnpjFornecedor, Mascaras::MascaraCnpj, CampoCadastro::CpfCnpjFornecedor);
        documento = Texto(Msk_CnpjFornecedor);
        if (!Escolhe(Cmb_UfInsc, campo(CampoCadastro::UfInscricao))) return false;
        Define(Txt_InscricaoEstadual, campo(CampoCadastro::InscricaoEstadual));
    }
    emit fornecedorLido(campo(CampoCadastro::RazaoSocial), juridica, documento);
    Define(Txt_ObjSocial, campo(CampoCadastro::ObjetoSocial));

    CarregaListaLogradouro(Cmb_TipLgrFrn);
    if (!Escolhe(Cmb_TipLgrFrn, campo(CampoCadastro::TipoLogradouro))) return false;
    for (const CampoCadastro c : {CampoCadastro::Logradouro, CampoCadastro::NumeroEndereco, CampoCadastro::Complemento,
                                  CampoCadastro::Bairro})
        DefineCampo(c, campo(c));
    mascara(Msk_CepEndFrn, Mascaras::MascaraCep, CampoCadastro::Cep);
    Define(Txt_CidadeFrn, campo(CampoCadastro::Cidade));
    CarregaListaUF(Cmb_UfFRN);
    if (!Escolhe(Cmb_UfFRN, campo(CampoCadastro::Uf))) return false;
    for (const CampoCadastro c : {CampoCadastro::Fone1, CampoCadastro::Fone2, CampoCadastro::Fax, CampoCadastro::Contato,
                                  CampoCadastro::Email, CampoCadastro::HomePage, CampoCadastro::Observacao})
        DefineCampo(c, campo(c));

    CarregaListaRegistro(Cmb_Registro);
    if (!campo(CampoCadastro::TipoRegistro).isEmpty() && !Escolhe(Cmb_Registro, campo(CampoCadastro::TipoRegistro)))
        return false;
    Define(Txt_NumeroRegistro, campo(CampoCadastro::NumeroRegistro));
    mascara(Msk_DataRegistro, Mascaras::MascaraData, CampoCadastro::DataRegistro);
    m_ctl.Controle(Chk_MicroEmpresa).marcado = d.Marcado(CampoCadastro::MicroEmpresa);
    m_ctl.Controle(Chk_CompanhiaAberta).marcado = d.Marcado(CampoCadastro::CompanhiaAberta);
    Define(Txt_NumeroCVM, campo(CampoCadastro::NumeroCVM));
    mascara(Msk_DataCVM, Mascaras::MascaraData, CampoCadastro::DataCVM);

    for (const DadosSocio& socio : d.proprietarios) m_proprietarios.AdicionaSocio(socio);
    for (const QString& atividade : d.atividades) m_atividades.AdicionaLinha({atividade});
    return true;
}

DadosCadastro TelaCadastro::DadosDaTela() const
{
    DadosCadastro d;
    d.pessoaJuridica = m_pessoa == Pessoa::Juridica;
    for (const CampoControle& cc : CamposControles()) d.DefineFornecedor(cc.campo, Texto(cc.controle));
    d.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor, Texto(d.pessoaJuridica ? Msk_CnpjFornecedor : Msk_CpfFornecedor));
    d.Marca(CampoCadastro::EmpresaEstrangeira, m_ctl.Controle(Chk_EmpresaEstrangeira).marcado);
    d.Marca(CampoCadastro::MicroEmpresa, m_ctl.Controle(Chk_MicroEmpresa).marcado);
    d.Marca(CampoCadastro::CompanhiaAberta, m_ctl.Controle(Chk_CompanhiaAberta).marcado);
    for (int linha = 1; linha < m_atividades.Linhas(); ++linha) d.atividades.append(m_atividades.Texto(linha, 0));
    for (int linha = 1; linha < m_proprietarios.Grade().Linhas(); ++linha)
        d.proprietarios.append(m_proprietarios.Socio(linha));
    return d;
}

ResultadoComando TelaCadastro::Valida(bool& passou)
{
    passou = false;
    const auto vazio = [&](const QString& controle) { return Texto(controle).isEmpty(); };
    const auto aparadoVazio = [&](const QString& controle) { return Texto(controle).trimmed().isEmpty(); };
    const bool juridica = m_pessoa == Pessoa::Juridica;

    // Shows a stage's failures together, on its tab, and puts the focus into the box of
    // the first one.
    const auto recusa = [&](const std::vector<Falha>& falhas, Aba aba) {
        const Destaques::Recusa r = Destaques::DestacaFalhas(m_ctl, falhas);
        MostraAba(aba);
        Mensagem(r.texto);
        Habilita(r.lembrada, true);
        Pede(r.lembrada);
        return ResultadoComando{ResultadoComando::Desfecho::Recusado, r.texto};
    };

    LimpaDestaques();
    // Before the stages: what they accept is written, and a character the file cannot hold
    // would be written as "?".
    const std::vector<Falha> foraDoCodigo = CaracteresCadastro::Falhas(m_ctl, CaracteresCadastro::CaixasFornecedor());
    if (!foraDoCodigo.empty()) {
        const Destaques::Recusa r = Destaques::DestacaFalhas(m_ctl, foraDoCodigo, T::CaracteresRecusados);
        const bool abaUm = r.lembrada == Txt_NumeroRegistro || r.lembrada == Txt_NumeroCVM;
        MostraAba(abaUm ? Aba::InformacoesComplementares : Aba::DadosCadastrais);
        m_interacao.Mensagem(r.texto, T::Atencao, Icone::Erro);
        Habilita(r.lembrada, true);
        Pede(r.lembrada);
        return ResultadoComando{ResultadoComando::Desfecho::Recusado, r.texto};
    }
    std::vector<Falha> falhas;
    if (vazio(Txt_RazaoSocial)) falhas.push_back({T::RazaoSocialFalta, {Txt_RazaoSocial}});
    if (vazio(Txt_NomeFantasia)) Define(Txt_NomeFantasia, Texto(Txt_RazaoSocial));
    if (m_ctl.Controle(Chk_EmpresaEstrangeira).marcado && vazio(Txt_DocEstrangeiro))
        falhas.push_back({T::DocEstrangeiroFalta, {Txt_DocEstrangeiro}});
    if (juridica) {
        const QString& cnpj = Texto(Msk_CnpjFornecedor);
        if (cnpj == kCnpjVazio)
            falhas.push_back({T::CnpjFalta, {Msk_CnpjFornecedor}});
        // A CNPJ root names no one company: the supplier's CNPJ is whole, letters and all.
        else if (!CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, cnpj)))
            falhas.push_back({T::CnpjInvalido, {Msk_CnpjFornecedor}});
    } else {
        const QString& cpf = Texto(Msk_CpfFornecedor);
        if (cpf == kCpfVazio)
            falhas.push_back({T::CpfFalta, {Msk_CpfFornecedor}});
        else if (!CheckCPF(Mascaras::Digitos(cpf)))
            falhas.push_back({T::CpfInvalido, {Msk_CpfFornecedor}});
    }
    if (juridica) {
        if (aparadoVazio(Txt_InscricaoEstadual)) falhas.push_back({T::InscricaoFalta, {Txt_InscricaoEstadual}});
        if (vazio(Cmb_UfInsc) && Texto(Txt_InscricaoEstadual).trimmed().compare(T::Isento, Qt::CaseInsensitive) != 0)
            falhas.push_back({T::UfInscricaoFalta, {Cmb_UfInsc}});
        if (vazio(Txt_ObjSocial))
            falhas.push_back({T::ObjetoSocialFalta, {Txt_ObjSocial}});
        else if (Texto(Txt_ObjSocial).size() < 5)
            falhas.push_back({T::ObjetoSocialCurto, {Txt_ObjSocial}});
    }
    if (vazio(Txt_DesLogradouroFrn)) falhas.push_back({T::LogradouroFalta, {Cmb_TipLgrFrn, Txt_DesLogradouroFrn}});
    if (vazio(Txt_BairroFrn)) falhas.push_back({T::BairroFalta, {Txt_BairroFrn}});
    if (Texto(Msk_CepEndFrn) == kCepVazio) falhas.push_back({T::CepFalta, {Msk_CepEndFrn}});
    if (vazio(Txt_CidadeFrn)) falhas.push_back({T::CidadeFalta, {Txt_CidadeFrn}});
    if (vazio(txt_Fone1Frn) && vazio(txt_Fone2Frn)) falhas.push_back({T::TelefoneFalta, {txt_Fone1Frn}});
    // A line of business typed but not added joins the list; blanks alone describe nothing.
    const QString pendente = Texto(Txt_Atividade).trimmed();
    if (!pendente.isEmpty()) {
        bool naLista = false;
        for (int linha = 1; linha < m_atividades.Linhas(); ++linha)
            if (m_atividades.Texto(linha, 0).trimmed() == pendente) naLista = true;
        if (!naLista) m_atividades.DefineCelulaAtual(m_atividades.AdicionaLinha({pendente}), 0);
    }
    if (m_atividades.LinhasItens() == 0) falhas.push_back({T::AtividadeFalta, {Txt_Atividade}});
    if (!falhas.empty()) return recusa(falhas, Aba::DadosCadastrais);

    // A natural person has no registration, CVM data or owners to give.
    if (juridica) {
        if (vazio(Cmb_Registro)) falhas.push_back({T::TipoRegistroFalta, {Cmb_Registro}});
        if (vazio(Txt_NumeroRegistro)) falhas.push_back({T::NumeroRegistroFalta, {Txt_NumeroRegistro}});
        if (Texto(Msk_DataRegistro) == kDataVazia)
            falhas.push_back({T::DataRegistroFalta, {Msk_DataRegistro}});
        else if (!DataValida(Texto(Msk_DataRegistro)))
            falhas.push_back({T::DataRegistroInvalida, {Msk_DataRegistro}});
        if (m_ctl.Controle(Chk_CompanhiaAberta).marcado) {
            if (vazio(Txt_NumeroCVM))
                falhas.push_back({T::NumeroCvmFalta, {Txt_NumeroCVM}});
            else if (!Numerico(Texto(Txt_NumeroCVM)))
                falhas.push_back({T::NumeroCvmInvalido, {Txt_NumeroCVM}});
            if (Texto(Msk_DataCVM) == kDataVazia)
                falhas.push_back({T::DataCvmFalta, {Msk_DataCVM}});
            else if (!DataValida(Texto(Msk_DataCVM)))
                falhas.push_back({T::DataCvmInvalida, {Msk_DataCVM}});
        }
        if (m_proprietarios.Grade().LinhasItens() == 0) {
            m_proprietarios.EscolheFisica();
            falhas.push_back({T::SocioFalta,
                              {Msk_CpfProp, Txt_NomeProprietario, Txt_NacionalidadePro, Cmb_TipoLogradouroProp,
                               Txt_LogradouroProprietario, Txt_BairroProprietario, Txt_CidadeSocio, Cmb_UfProprietario,
                               Msk_CepProprietario, Cmb_tipoParticipacao}});
            // The owner's CPF box is the one to start with, not the last one named.
            std::swap(falhas.back().caixas.front(), falhas.back().caixas.back());
        }
        if (!falhas.empty()) return recusa(falhas, Aba::InformacoesComplementares);
    }
    passou = true;
    return {ResultadoComando::Desfecho::Feito, QString()};
}

ResultadoComando TelaCadastro::GeraArquivoCadastro()
{
    Evento e(*this);
    bool passou = false;
    ResultadoComando validacao = Valida(passou);
    if (!passou) return validacao;

    const DadosCadastro dados = DadosDaTela();
    const QString nome = dados.NomeArquivo();
    m_pastaAtual = m_pastaDiretorio;
    const GravacaoCadastro g = GravaDadosCadastro(m_pastaAtual, nome, dados);
    if (!g.ok) {
        // The file that was there stays as it was; the person learns why nothing was written.
        AvisoDadosInconsistentes(m_interacao, T::QuebraLinha + T::QuebraLinha + g.erro);
        return {ResultadoComando::Desfecho::Falhou, g.erro};
    }
    const QString texto = T::ArquivoGerado + T::QuebraLinha + T::QuebraLinha + T::NomeDoArquivo + nome +
                          T::QuebraLinha + T::QuebraLinha + T::LocalGerado + T::QuebraLinha +
                          QDir::toNativeSeparators(m_pastaAtual);
    Mensagem(texto);
    Cancelar();
    ResultadoComando r{ResultadoComando::Desfecho::Feito, texto};
    r.arquivos.append(g.caminho);
    return r;
}

ResultadoComando TelaCadastro::ClicaCmd_GerarArq()
{
    Evento e(*this);
    const QString pergunta = T::PerguntaLocal + T::QuebraLinha + T::QuebraLinha + T::LocalAtual +
                             QDir::toNativeSeparators(m_pastaDiretorio);
    if (m_interacao.Pergunta(pergunta, T::Atencao, Botoes::SimNao, Icone::Informacao) != Resposta::Sim)
        return GeraArquivoCadastro();
    m_ctl.Controle(Frame_Diretorio).visivel = true;
    return {ResultadoComando::Desfecho::Nada, QString()};
}

void TelaCadastro::DefinePastaDiretorio(const QString& pasta)
{
    Evento e(*this);
    m_pastaDiretorio = pasta;
}

ResultadoComando TelaCadastro::ClicaCmd_ConfirmarDiretorio()
{
    Evento e(*this);
    m_ctl.Controle(Frame_Diretorio).visivel = false;
    m_pastaAtual = m_pastaDiretorio;
    return GeraArquivoCadastro();
}

ResultadoComando TelaCadastro::ClicaCmd_LocalizarArq()
{
    Evento e(*this);
    PedidoArquivo pedido;
    pedido.titulo = T::ProcurarArquivos;
    pedido.pastaInicial = m_pastaAtual;
    pedido.filtros = {{T::FiltroLct, QStringLiteral("*.LCT")}, {T::FiltroTodos, QStringLiteral("*.*")}};
    const QString caminho = m_interacao.EscolheArquivoAbrir(pedido);
    if (caminho.isEmpty()) return {ResultadoComando::Desfecho::Nada, QString()};
    const QFileInfo escolhido(caminho);
    return LeArquivoCadastro(escolhido.absolutePath(), escolhido.fileName());
}

// --- supplier side ---

void TelaCadastro::DefineTexto(const QString& controle, const QString& texto)
{
    Evento e(*this);
    Define(controle, texto);
}

void TelaCadastro::PerdeFocoTxt_RazaoSocial()
{
    Evento e(*this);
    Define(Txt_RazaoSocial, Texto(Txt_RazaoSocial).toUpper());
}

void TelaCadastro::EscolhePessoaFisica()
{
    if (Destaques::Destacado(m_ctl, Msk_CnpjFornecedor)) {
        for (const QString* caixa : {&Msk_CnpjFornecedor, &Cmb_UfInsc, &Txt_InscricaoEstadual})
            Destaques::Clareia(m_ctl, *caixa);
        Destaques::Destaca(m_ctl, Msk_CpfFornecedor);
    }
    Define(Msk_CpfFornecedor, kCpfVazio);
    Define(Msk_CnpjFornecedor, kCnpjVazio);
    Habilita(Msk_CpfFornecedor, true);
    Habilita(Lbl_CPF, true);
    Habilita(Msk_CnpjFornecedor, false);
    Habilita(Lbl_Cnpj, false);
    Habilita(Cmb_UfInsc, false);
    Define(Txt_InscricaoEstadual, QString());
    Habilita(Txt_InscricaoEstadual, false);
    Habilita(Lbl_InscricaoEstadual, false);
    m_pessoa = Pessoa::Fisica;
}

void TelaCadastro::EscolhePessoaJuridica()
{
    if (Destaques::Destacado(m_ctl, Msk_CpfFornecedor)) {
        Destaques::Clareia(m_ctl, Msk_CpfFornecedor);
        for (const QString* caixa : {&Msk_CnpjFornecedor, &Cmb_UfInsc, &Txt_InscricaoEstadual})
            Destaques::Destaca(m_ctl, *caixa);
    }
    Define(Msk_CpfFornecedor, kCpfVazio);
    Habilita(Msk_CpfFornecedor, false);
    Habilita(Lbl_CPF, false);
    Habilita(Msk_CnpjFornecedor, true);
    Habilita(Lbl_Cnpj, true);
    Define(Txt_InscricaoEstadual, QString());
    Habilita(Txt_InscricaoEstadual, true);
    Habilita(Lbl_InscricaoEstadual, true);
    Habilita(Cmb_UfInsc, true);
    m_pessoa = Pessoa::Juridica;
}

void TelaCadastro::ClicaOpt_PessoaFisica()
{
    Evento e(*this);
    if (m_pessoa != Pessoa::Fisica) EscolhePessoaFisica();
}

void TelaCadastro::ClicaOpt_PessoaJuridica()
{
    Evento e(*this);
    if (m_pessoa != Pessoa::Juridica) EscolhePessoaJuridica();
}

void TelaCadastro::ClicaChk_EmpresaEstrangeira(bool marcado)
{
    Evento e(*this);
    m_ctl.Controle(Chk_EmpresaEstrangeira).marcado = marcado;
    Habilita(Txt_DocEstrangeiro, marcado);
    Habilita(Lbl_DocumentoEstrangeiro, marcado);
    if (!marcado) Define(Txt_DocEstrangeiro, QString());
}

void TelaCadastro::ClicaChk_MicroEmpresa(bool marcado)
{
    Evento e(*this);
    m_ctl.Controle(Chk_MicroEmpresa).marcado = marcado;
}

void TelaCadastro::ClicaChk_CompanhiaAberta(bool marcado)
{
    Evento e(*this);
    m_ctl.Controle(Chk_CompanhiaAberta).marcado = marcado;
}

bool TelaCadastro::TeclaTxt_NumeroCVM(int& codigo)
{
    // The number is a number: the common filter, without its decimal signs.
    if (!FiltraTeclaNumerica(codigo)) return false;
    if (codigo == kVirgula || codigo == kPonto) {
        codigo = 0;
        return false;
    }
    return true;
}

// --- value lists ---

void TelaCadastro::DefineLista(const QString& controle, const QStringList& itens)
{
    ListasCadastro::Carrega(m_ctl, controle, itens);
}

bool TelaCadastro::Escolhe(const QString& controle, const QString& texto)
{
    return ListasCadastro::Escolhe(m_ctl, controle, texto);
}

void TelaCadastro::CarregaListaUF(const QString& controle) { DefineLista(controle, ListasCadastro::UF()); }

void TelaCadastro::CarregaListaLogradouro(const QString& controle)
{
    DefineLista(controle, ListasCadastro::Logradouro());
}

void TelaCadastro::CarregaListaRegistro(const QString& controle) { DefineLista(controle, ListasCadastro::Registro()); }

void TelaCadastro::EscolheTipLgrFrn(const QString& texto)
{
    Escolhe(Cmb_TipLgrFrn, texto);
    // A new street type wants its street name typed again.
    Define(Txt_DesLogradouroFrn, QString());
}

void TelaCadastro::AbreLista(const QString& controle)
{
    Evento e(*this);
    // Opening the list loads it again, so the choice made before is gone.
    if (controle == Cmb_UfInsc || controle == Cmb_UfFRN || controle == Cmb_UfProprietario)
        CarregaListaUF(controle);
    else if (controle == Cmb_TipLgrFrn)
        CarregaListaLogradouro(controle);
    else if (controle == Cmb_Registro)
        CarregaListaRegistro(controle);
    else if (controle == Cmb_EstadoCivil)
        m_proprietarios.CarregaListaEstadoCivil();
    else if (controle == Cmb_tipoParticipacao)
        m_proprietarios.AbreListaParticipacao();
}

void TelaCadastro::EscolheLista(const QString& controle, const QString& texto)
{
    Evento e(*this);
    if (controle == Cmb_TipLgrFrn)
        EscolheTipLgrFrn(texto);
    else
        Escolhe(controle, texto);
}

// --- tabs ---

void TelaCadastro::MostraAba(Aba aba)
{
    Evento e(*this);
    if (aba == m_aba) return;
    m_aba = aba;
    if (aba == Aba::DadosCadastrais) {
        Pede(Txt_ObjSocial);
    } else {
        // From now on Enter inserts the owner being entered.
        m_botaoPadrao = Cmd_InserePrp;
        Pede(Cmb_Registro);
    }
}

void TelaCadastro::FocoCmb_Registro() { MostraAba(Aba::InformacoesComplementares); }

// --- lines of business ---

void TelaCadastro::FormataGridAtividade()
{
    m_atividades.ComecaAlteracao();
    m_atividades.DefineColunas(1);
    m_atividades.LimpaItens();
    m_atividades.DefineCelulaAtual(0, 0);
    m_atividades.DefineColuna(0, T::CabecalhoAtividade, 6000, Alinhamento::Esquerda);
    m_atividades.TerminaAlteracao();
}

ResultadoComando TelaCadastro::ClicaCmd_AddAtividade()
{
    Evento e(*this);
    Pede(Txt_Atividade);
    const QString atividade = Texto(Txt_Atividade).trimmed();
    // Blanks alone describe nothing: they are refused as an empty box is.
    if (atividade.isEmpty()) {
        Mensagem(T::AtividadeVazia);
        return {ResultadoComando::Desfecho::Recusado, T::AtividadeVazia};
    }
    if (const auto fora = CaracteresCadastro::Falhas(m_ctl, {Txt_Atividade}); !fora.empty()) {
        const Destaques::Recusa r = Destaques::DestacaFalhas(m_ctl, fora, T::CaracteresRecusados);
        m_interacao.Mensagem(r.texto, T::Atencao, Icone::Erro);
        return {ResultadoComando::Desfecho::Recusado, r.texto};
    }
    for (int linha = 1; linha < m_atividades.Linhas(); ++linha) {
        if (m_atividades.Texto(linha, 0).trimmed() == atividade) {
            Mensagem(T::AtividadeRepetida);
            return {ResultadoComando::Desfecho::Recusado, T::AtividadeRepetida};
        }
    }
    const int linha = m_atividades.AdicionaLinha({atividade});
    m_atividades.DefineCelulaAtual(linha, 0);
    Define(Txt_Atividade, QString());
    return {ResultadoComando::Desfecho::Feito, QString()};
}

void TelaCadastro::DblClickGrid_Atividade()
{
    Evento e(*this);
    const int linha = m_atividades.LinhaAtual();
    if (linha < 1) return;
    Define(Txt_Atividade, m_atividades.Texto(linha, 0));
    if (m_atividades.LinhasItens() == 1)
        m_atividades.LimpaItens();
    else
        m_atividades.RemoveLinha(linha);
}

// --- owners ---

void TelaCadastro::ClicaOpt_PessoaFisicaProp()
{
    Evento e(*this);
    m_proprietarios.ClicaFisica();
}

void TelaCadastro::ClicaOpt_PessoaJuridicaProp()
{
    Evento e(*this);
    m_proprietarios.ClicaJuridica();
}

ResultadoComando TelaCadastro::ClicaCmd_InserePrp()
{
    Evento e(*this);
    return m_proprietarios.Insere();
}

void TelaCadastro::DblClickGrid_Proprietario()
{
    Evento e(*this);
    m_proprietarios.DuploClique();
}

// --- highlights and reset ---

void TelaCadastro::LimpaDestaques() { Destaques::LimpaDestaques(m_ctl); }

void TelaCadastro::Destaca(const QString& controle)
{
    Evento e(*this);
    Destaques::Destaca(m_ctl, controle);
}

ResultadoComando TelaCadastro::Cancelar()
{
    Evento e(*this);
    MostraAba(Aba::DadosCadastrais);
    Define(Txt_RazaoSocial, QString());
    Define(Txt_NomeFantasia, QString());
    m_ctl.Controle(Chk_EmpresaEstrangeira).marcado = false;
    Define(Txt_DocEstrangeiro, QString());
    EscolhePessoaFisica();
    Define(Msk_CpfFornecedor, kCpfVazio);
    Define(Msk_CnpjFornecedor, kCnpjVazio);
    CarregaListaUF(Cmb_UfInsc);
    Escolhe(Cmb_UfInsc, ListasCadastro::UfPadrao);
    Define(Txt_InscricaoEstadual, QString());
    Define(Txt_ObjSocial, QString());
    CarregaListaLogradouro(Cmb_TipLgrFrn);
    EscolheTipLgrFrn(ListasCadastro::LogradouroPadrao);
    for (const QString* caixa : {&Txt_DesLogradouroFrn, &txt_NumeroEndFrn, &txt_ComplementoFrn, &Txt_BairroFrn})
        Define(*caixa, QString());
    Define(Msk_CepEndFrn, kCepVazio);
    Define(Txt_CidadeFrn, QString());
    CarregaListaUF(Cmb_UfFRN);
    Escolhe(Cmb_UfFRN, ListasCadastro::UfPadrao);
    for (const QString* caixa : {&txt_Fone1Frn, &txt_Fone2Frn, &Txt_FaxFrn, &txt_ContatoFrn, &Txt_EmailFrn,
                                 &Txt_HomePageFrn, &Txt_ObsFrn, &Txt_Atividade})
        Define(*caixa, QString());
    m_atividades.LimpaItens();
    m_ctl.Controle(Frame_Diretorio).visivel = false;
    DefineLista(Cmb_Registro, {});
    Define(Txt_NumeroRegistro, QString());
    Define(Msk_DataRegistro, kDataVazia);
    m_ctl.Controle(Chk_MicroEmpresa).marcado = false;
    m_ctl.Controle(Chk_CompanhiaAberta).marcado = false;
    Define(Txt_NumeroCVM, QString());
    Define(Msk_DataCVM, kDataVazia);
    m_proprietarios.EscolheFisica();
    Define(Msk_CpfProp, kCpfVazio);
    Define(Msk_CnpjProp, kCnpjVazio);
    for (const QString* caixa : {&Txt_NomeProprietario, &Txt_NacionalidadePro, &Txt_RgProprietario, &Txt_OrgExpProp})
        Define(*caixa, QString());
    DefineLista(Cmb_EstadoCivil, {});
    CarregaListaLogradouro(Cmb_TipoLogradouroProp);
    Escolhe(Cmb_TipoLogradouroProp, ListasCadastro::LogradouroPadrao);
    for (const QString* caixa : {&Txt_LogradouroProprietario, &TxT_NroEndPrp, &Txt_BairroProprietario, &Txt_CidadeSocio})
        Define(*caixa, QString());
    CarregaListaUF(Cmb_UfProprietario);
    Escolhe(Cmb_UfProprietario, ListasCadastro::UfPadrao);
    Define(Txt_ComplementoPrp, QString());
    Define(Msk_CepProprietario, kCepVazio);
    DefineLista(Cmb_tipoParticipacao, {});
    m_proprietarios.Grade().LimpaItens();
    LimpaDestaques();
    Habilita(Txt_RazaoSocial, true);
    Pede(Txt_RazaoSocial);
    return {ResultadoComando::Desfecho::Feito, QString()};
}
