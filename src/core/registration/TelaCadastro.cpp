#include "TelaCadastro.h"

#include "ControlesCadastro.h"
#include "Destaques.h"
#include "ListasCadastro.h"
#include "TextosCadastro.h"
#include "common/Avisos.h"
#include "common/DigitosVerificadores.h"
#include "common/DocumentoContribuinte.h"
#include "common/FiltroTecla.h"
#include "common/Mascaras.h"
#include "common/PastasTrabalho.h"

#include <QDir>
#include <QFileInfo>

using namespace ControlesCadastro;
namespace T = TextosCadastro;

namespace {

const QString kCpfVazio = Mascaras::VazioCpf.toString();
const QString kCnpjVazio = Mascaras::VazioCnpj.toString();
const QString kCepVazio = Mascaras::VazioCep.toString();
const QString kDataVazia = Mascaras::VazioData.toString();

constexpr int kVirgula = 44;
constexpr int kPonto = 46;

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
    // Generating and reading the registration file come with the file itself.
    Habilita(Cmd_LocalizarArq, false);
    Habilita(Cmd_GerarArq, false);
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

ResultadoCadastro TelaCadastro::Carrega()
{
    Evento e(*this);
    const QString icone =
        PastasTrabalho::CaminhoIcone(m_pastaExecutavel.isEmpty() ? m_pastaPrograma : m_pastaExecutavel);
    if (!QFileInfo(icone).isFile()) {
        // A guarded load: it stops where it failed, and the screen stays open as it is.
        AvisoDadosInconsistentes(m_interacao);
        return {ResultadoCadastro::Desfecho::Falhou, QString::fromUtf16(TextoDadosInconsistentes)};
    }
    m_icone = icone;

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

    m_pastaAtual = PastasTrabalho::CriaPatasCadastro(m_pastaPrograma);

    m_proprietarios.CarregaListaParticipacao();
    m_proprietarios.CarregaListaEstadoCivil();

    Define(Txt_RazaoSocial, m_identificacao.NomeFornecedor);
    return {ResultadoCadastro::Desfecho::Feito, QString()};
}

void TelaCadastro::Ativa()
{
    Evento e(*this);
    MostraAba(Aba::DadosCadastrais);

    m_arquivoFornecedor.clear();
    // A CNPJ may carry letters: its characters are counted, not its digits alone. Only a
    // whole CNPJ names the supplier's file.
    const QString& documento = m_identificacao.DocumentoFormatado;
    if (CheckCGCCompleto(DocumentoContribuinte::Caracteres(true, documento))) {
        EscolhePessoaJuridica();
        Define(Msk_CnpjFornecedor, Mascaras::TextoExibido(Mascaras::MascaraCnpj, documento));
        m_arquivoFornecedor = T::PrefixoArquivoCnpj + DocumentoContribuinte::Caracteres(true, Texto(Msk_CnpjFornecedor))
                              + T::ExtensaoArquivo;
    } else if (CheckCPF(Mascaras::Digitos(documento))) {
        EscolhePessoaFisica();
        Define(Msk_CpfFornecedor, Mascaras::TextoExibido(Mascaras::MascaraCpf, m_identificacao.DocumentoFormatado));
        m_arquivoFornecedor = T::PrefixoArquivoCpf + Mascaras::Digitos(Texto(Msk_CpfFornecedor)) + T::ExtensaoArquivo;
    }
    if (!m_arquivoFornecedor.isEmpty() && QFileInfo(QDir(m_pastaAtual).filePath(m_arquivoFornecedor)).isFile())
        LeArquivoCadastro(m_pastaAtual, m_arquivoFornecedor);

    // The identification's name wins over the one a file may have brought.
    Define(Txt_RazaoSocial, m_identificacao.NomeFornecedor);
}

void TelaCadastro::LeArquivoCadastro(const QString&, const QString&) {}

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

ResultadoCadastro TelaCadastro::ClicaCmd_AddAtividade()
{
    Evento e(*this);
    Pede(Txt_Atividade);
    const QString atividade = Texto(Txt_Atividade).trimmed();
    // Blanks alone describe nothing: they are refused as an empty box is.
    if (atividade.isEmpty()) {
        Mensagem(T::AtividadeVazia);
        return {ResultadoCadastro::Desfecho::Recusado, T::AtividadeVazia};
    }
    for (int linha = 1; linha < m_atividades.Linhas(); ++linha) {
        if (m_atividades.Texto(linha, 0).trimmed() == atividade) {
            Mensagem(T::AtividadeRepetida);
            return {ResultadoCadastro::Desfecho::Recusado, T::AtividadeRepetida};
        }
    }
    const int linha = m_atividades.AdicionaLinha({atividade});
    m_atividades.DefineCelulaAtual(linha, 0);
    Define(Txt_Atividade, QString());
    return {ResultadoCadastro::Desfecho::Feito, QString()};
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

ResultadoCadastro TelaCadastro::ClicaCmd_InserePrp()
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

ResultadoCadastro TelaCadastro::Cancelar()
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
    return {ResultadoCadastro::Desfecho::Feito, QString()};
}
