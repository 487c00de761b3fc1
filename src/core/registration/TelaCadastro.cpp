/*
 * Keeps the state of the registration screen and runs its load, its activation, its tabs and its
 * two lists. The handlers open an Evento, which may nest; closing the outermost one recomputes the
 * dependent controls and emits mudou, so handlers can call one another and the window still
 * redraws from a finished state. Carrega has to run before Ativa, because it sets the folder in
 * which Ativa looks for the supplier's file. Both end with TomaRetrato, so defaults and values
 * read from a file do not count as typing.
 */
#include "core/registration/TelaCadastro.h"

#include "core/registration/CaracteresCadastro.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "core/registration/EdicaoCadastro.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/common/Avisos.h"
#include "core/common/DigitosVerificadores.h"
#include "core/common/DocumentoContribuinte.h"
#include "core/common/Mascaras.h"
#include "core/common/PastasTrabalho.h"

#include <QDir>
#include <QFileInfo>

using namespace ControlesCadastro;
namespace T = TextosCadastro;

namespace {

// An untouched masked box holds the blank form of its mask, not an empty string; these are the
// texts the constructor puts in such boxes.
const QString kCpfVazio = Mascaras::VazioCpf.toString();
const QString kCnpjVazio = Mascaras::VazioCnpj.toString();
const QString kCepVazio = Mascaras::VazioCep.toString();
const QString kDataVazia = Mascaras::VazioData.toString();

} // namespace

TelaCadastro::Evento::Evento(TelaCadastro& tela) : m_tela(tela)
{
    // Nested events leave the focus request alone. ClicaCmd_LocalizarArq, LeArquivoEscolhido and
    // LeArquivoCadastro reach depth 3, yet the first alone clears m_foco, so what the innermost
    // asks for is still there at the end.
    if (m_tela.m_profundidade++ == 0) m_tela.m_foco.reset();
}

TelaCadastro::Evento::~Evento()
{
    // The depth is back at 0 before mudou goes out, so a handler called from a directly connected
    // slot opens a new outermost event and emits mudou again.
    if (--m_tela.m_profundidade == 0) {
        m_tela.AtualizaDerivados();
        emit m_tela.mudou();
    }
}


// The owners' part is handed m_ctl and m_interacao, so both members must stay declared before
// m_proprietarios. Its two callbacks let it ask for the focus and for the second tab. The
// identification and the interaction are held by reference and must outlive the screen.
TelaCadastro::TelaCadastro(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                           QObject* parent)
    : QObject(parent),
      m_identificacao(identificacao),
      m_interacao(interacao),
      m_pastaPrograma(std::move(pastaPrograma)),
      m_atividades(1),
      m_proprietarios(
          m_ctl, m_interacao, [this](ControleCadastro controle) { Pede(controle); },
          [this] { MostraAba(Aba::InformacoesComplementares); })
{
    // The controls as the screen is drawn, before its load runs.
    for (ControleCadastro mascara : {Msk_CpfFornecedor, Msk_CpfProp})
        Define(mascara, kCpfVazio);
    for (ControleCadastro mascara : {Msk_CnpjFornecedor, Msk_CnpjProp})
        Define(mascara, kCnpjVazio);
    for (ControleCadastro mascara : {Msk_CepEndFrn, Msk_CepProprietario})
        Define(mascara, kCepVazio);
    for (ControleCadastro mascara : {Msk_DataRegistro, Msk_DataCVM})
        Define(mascara, kDataVazia);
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
    // The option marks, the page and the two states below are overwritten here at the end of an
    // outermost event. To change one of them, change what it is computed from (m_pessoa, m_aba,
    // the owners' part, the tick); a value set directly on the control is lost.
    m_ctl.Controle(Opt_PessoaFisica).marcado = m_pessoa == Pessoa::Fisica;
    m_ctl.Controle(Opt_PessoaJuridica).marcado = m_pessoa == Pessoa::Juridica;
    const bool fisicaProp = m_proprietarios.PessoaAtual() == PessoaCadastro::Fisica;
    m_ctl.Controle(Opt_PessoaFisicaProp).marcado = fisicaProp;
    m_ctl.Controle(Opt_PessoaJuridicaProp).marcado = !fisicaProp;
    m_ctl.Controle(Tab_Cadastro).pagina = int(m_aba);
    // The CVM frame shows exactly while the company is listed; what was typed in it stays.
    m_ctl.Controle(Frame_ComissaoMobil).visivel = m_ctl.Controle(Chk_CompanhiaAberta).marcado;
    // Row 0 is the heading, so a positive row means an owner from the list is being edited.
    m_ctl.Controle(Cmd_RemoverPrp).habilitado = m_proprietarios.LinhaEmEdicao() > 0;
}

// --- loading and activation ---

ResultadoComando TelaCadastro::Carrega()
{
    Evento e(*this);
    const QString icone =
        PastasTrabalho::CaminhoIcone(m_pastaExecutavel.isEmpty() ? m_pastaPrograma : m_pastaExecutavel);
    // Checked before anything else is filled: on failure the value lists, the working folders and
    // the snapshot are left as they were.
    if (!QFileInfo(icone).isFile()) {
        // A guarded load: it stops where it failed, and the screen stays open as it is.
        AvisoDadosInconsistentes(m_interacao);
        return {ResultadoComando::Desfecho::Falhou, QString::fromUtf16(TextoDadosInconsistentes)};
    }
    m_icone = icone;

    EscolhePessoaFisica();
    m_ctl.Controle(Lbl_cpfProp).visivel = true;
    m_ctl.Controle(Lbl_CnpjProp).visivel = false;
    m_proprietarios.EscolheFisica();

    FormataGridAtividade();
    m_proprietarios.FormataGridProprietario();
    CarregaListaRegistro(Cmb_Registro);

    // Each list is filled before its default is chosen, the same order MostraDados keeps.
    for (ControleCadastro uf : {Cmb_UfFRN, Cmb_UfProprietario, Cmb_UfInsc}) {
        CarregaListaUF(uf);
        Escolhe(uf, ListasCadastro::UfPadrao);
    }
    CarregaListaLogradouro(Cmb_TipLgrFrn);
    EscolheTipLgrFrn(ListasCadastro::LogradouroPadrao);
    CarregaListaLogradouro(Cmb_TipoLogradouroProp);
    Escolhe(Cmb_TipoLogradouroProp, ListasCadastro::LogradouroPadrao);

    m_pastaAtual = PastasTrabalho::CriaPatasCadastro(m_pastaPrograma);
    // The two folders start equal. DefinePastaDiretorio moves this one alone, and m_pastaAtual
    // catches up when the folder is confirmed or a file is generated.
    m_pastaDiretorio = m_pastaAtual;

    m_proprietarios.CarregaListaParticipacao();
    m_proprietarios.CarregaListaEstadoCivil();

    Define(Txt_RazaoSocial, m_identificacao.NomeFornecedor);
    TomaRetrato();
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
    // The CNPJ test comes first and the CPF test runs only when it fails. When neither holds,
    // m_arquivoFornecedor stays empty and no file is looked for.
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
    // What the screen opened with, the supplier's own file read or not, is nobody's typing.
    TomaRetrato();
}

// --- tabs ---

void TelaCadastro::MostraAba(Aba aba)
{
    Evento e(*this);
    // Asking for the tab already shown changes neither the focus nor the default button, so a
    // caller that wants the focus somewhere must ask for it after this call.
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
    // This empties the list as well as setting its heading, so it belongs to the start of the
    // screen and not to a mere redraw.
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
    // Asked for before the checks, so a refused entry and an accepted one both bring the focus
    // back to the box.
    Pede(Txt_Atividade);
    // This refers to the control's own string, so the box may be emptied only after the last use
    // of texto.
    const QString& texto = Texto(Txt_Atividade);
    // A blank entry skips the character check and is left for AdicionaAtividade to judge.
    if (!texto.trimmed().isEmpty()) {
        if (const auto fora = CaracteresCadastro::Falhas(m_ctl, {Txt_Atividade}); !fora.empty()) {
            const Destaques::Recusa r = Destaques::DestacaFalhas(m_ctl, fora, T::CaracteresRecusados);
            m_interacao.Mensagem(r.texto, T::Atencao, Icone::Erro);
            return {ResultadoComando::Desfecho::Recusado, r.texto};
        }
    }
    // A value holding just the listed lines lets AdicionaAtividade judge the new one against them.
    // With the heading and two lines, Linhas() is 3 and rows 1 and 2 are copied; an accepted entry
    // is then read back as the last element, in the form the operation stored.
    DadosCadastro dados;
    for (int linha = 1; linha < m_atividades.Linhas(); ++linha) dados.atividades.append(m_atividades.Texto(linha, 0));
    if (const std::optional<QString> recusa = AdicionaAtividade(dados, texto)) {
        Mensagem(*recusa);
        return {ResultadoComando::Desfecho::Recusado, *recusa};
    }
    const int linha = m_atividades.AdicionaLinha({dados.atividades.last()});
    m_atividades.DefineCelulaAtual(linha, 0);
    Define(Txt_Atividade, QString());
    return {ResultadoComando::Desfecho::Feito, QString()};
}

void TelaCadastro::TeclaTxt_Atividade(int codigo)
{
    // Enter adds the line of business, as the button beside the box does.
    if (codigo == 13) ClicaCmd_AddAtividade();
}

void TelaCadastro::DblClickGrid_Atividade()
{
    Evento e(*this);
    const int linha = m_atividades.LinhaAtual();
    if (linha < 1) return;
    // The line goes back to the box for editing, replacing what was there. It is copied before the
    // row is removed, because afterwards the same index names another row or none.
    Define(Txt_Atividade, m_atividades.Texto(linha, 0));
    if (m_atividades.LinhasItens() == 1)
        m_atividades.LimpaItens();
    else
        m_atividades.RemoveLinha(linha);
}

// --- owners ---

void TelaCadastro::ClicaOpt_PessoaFisicaProp()
{
    // The option marks are not set here; AtualizaDerivados takes them from PessoaAtual() when the
    // event closes.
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
    // The event has to be open around the call: the owners' part may call back to switch the tab,
    // and without an outer event MostraAba would be the outermost one and clear a focus request
    // made earlier.
    Evento e(*this);
    return m_proprietarios.Insere();
}

void TelaCadastro::DblClickGrid_Proprietario()
{
    Evento e(*this);
    m_proprietarios.DuploClique();
}

ResultadoComando TelaCadastro::ClicaCmd_RemoverPrp()
{
    Evento e(*this);
    return m_proprietarios.RemoveDaLista();
}

// --- highlights and reset ---

void TelaCadastro::LimpaDestaques() { Destaques::LimpaDestaques(m_ctl); }

void TelaCadastro::Destaca(ControleCadastro controle)
{
    Evento e(*this);
    Destaques::Destaca(m_ctl, controle);
}

