/*
 * Runs the supplier half of the registration screen: it switches between the two person types,
 * reacts to check boxes and keys, loads and chooses list values, and empties the screen. State
 * sits in m_ctl, m_pessoa, m_atividades and m_proprietarios, while m_retrato is the picture that
 * HaAlteracoes compares them with. Event handlers mostly open an Evento and then call helpers that
 * open none, such as EscolhePessoaFisica or DefineLista. A reset goes from ClicaMnu_Cancelar
 * through ConfirmaPerda to Cancelar, which has to end with TomaRetrato so that the emptied screen
 * counts as unchanged.
 */
#include "core/registration/TelaCadastro.h"

#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/common/FiltroTecla.h"
#include "core/common/Mascaras.h"

// The supplier's side of the screen: its boxes, person type and check boxes, the value
// lists, and the reset of the whole screen.

using namespace ControlesCadastro;

namespace {

// The masked boxes are emptied by writing these blank masks, where plain text boxes get an empty
// QString. A new masked box needs its own blank here and in Cancelar.
const QString kCpfVazio = Mascaras::VazioCpf.toString();
const QString kCnpjVazio = Mascaras::VazioCnpj.toString();
const QString kCepVazio = Mascaras::VazioCep.toString();
const QString kDataVazia = Mascaras::VazioData.toString();

// Character codes of the comma and the point, compared with the key code in TeclaTxt_NumeroCVM.
constexpr int kVirgula = 44;
constexpr int kPonto = 46;

} // namespace

// --- supplier side ---

void TelaCadastro::DefineTexto(ControleCadastro controle, const QString& texto)
{
    Evento e(*this);
    Define(controle, texto);
}

void TelaCadastro::PerdeFocoTxt_RazaoSocial()
{
    Evento e(*this);
    // The screen's own change to a screen nobody typed in loses nothing.
    const bool intacta = !HaAlteracoes();
    // HaAlteracoes has to be asked before this line, because "Acme" turning into "ACME" would
    // itself count as a change. If the user had already changed something, the old picture stays
    // and the loss question still comes.
    Define(Txt_RazaoSocial, Texto(Txt_RazaoSocial).toUpper());
    if (intacta) TomaRetrato();
}

// Does not look at m_pessoa, so Cancelar can call it to blank both documents even when Fisica is
// already chosen. The list and choice of Cmb_UfInsc are left alone; the box is only disabled.
void TelaCadastro::EscolhePessoaFisica()
{
    // The CNPJ box stands for its group of three: if it is highlighted, the mark moves from all
    // three to the CPF box, so no disabled box stays marked.
    if (Destaques::Destacado(m_ctl, Msk_CnpjFornecedor)) {
        for (ControleCadastro caixa : {Msk_CnpjFornecedor, Cmb_UfInsc, Txt_InscricaoEstadual})
            Destaques::Clareia(m_ctl, caixa);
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

// Mirror of EscolhePessoaFisica, except that the CNPJ box is not blanked here, since that method
// already blanks it when it disables it.
void TelaCadastro::EscolhePessoaJuridica()
{
    if (Destaques::Destacado(m_ctl, Msk_CpfFornecedor)) {
        Destaques::Clareia(m_ctl, Msk_CpfFornecedor);
        for (ControleCadastro caixa : {Msk_CnpjFornecedor, Cmb_UfInsc, Txt_InscricaoEstadual})
            Destaques::Destaca(m_ctl, caixa);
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
    // Without this test, a second click on the option already chosen would wipe the CPF just
    // typed.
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
    // Unticking throws the foreign document away, so ticking again starts with an empty box.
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

// Returns whether the key is accepted, and changes codigo in place. For example, a 44 that the
// common filter lets through becomes 0 and the answer is false, while a digit it accepts keeps its
// code.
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

void TelaCadastro::DefineLista(ControleCadastro controle, const QStringList& itens)
{
    ListasCadastro::Carrega(m_ctl, controle, itens);
}

bool TelaCadastro::Escolhe(ControleCadastro controle, const QString& texto)
{
    // The list has to be loaded first, as Cancelar does before each choice. The result is passed
    // on, though the callers in this file ignore it.
    return ListasCadastro::Escolhe(m_ctl, controle, texto);
}

void TelaCadastro::CarregaListaUF(ControleCadastro controle) { DefineLista(controle, ListasCadastro::UF()); }

void TelaCadastro::CarregaListaLogradouro(ControleCadastro controle)
{
    DefineLista(controle, ListasCadastro::Logradouro());
}

void TelaCadastro::CarregaListaRegistro(ControleCadastro controle) { DefineLista(controle, ListasCadastro::Registro()); }

void TelaCadastro::EscolheTipLgrFrn(const QString& texto)
{
    // The street name is cleared whatever Escolhe returns, even when the same type is chosen
    // again.
    Escolhe(Cmb_TipLgrFrn, texto);
    // A new street type wants its street name typed again.
    Define(Txt_DesLogradouroFrn, QString());
}

void TelaCadastro::AbreLista(ControleCadastro controle)
{
    // A control with no branch below keeps its list and its choice.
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

void TelaCadastro::EscolheLista(ControleCadastro controle, const QString& texto)
{
    Evento e(*this);
    // The supplier's street type takes its own path because choosing it also clears the street
    // name; the plain Escolhe would leave the old street under a new type.
    if (controle == Cmb_TipLgrFrn)
        EscolheTipLgrFrn(texto);
    else
        Escolhe(controle, texto);
}

// Empties the screen without asking; the question belongs to ClicaMnu_Cancelar. The result is
// Feito with no message.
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
    for (ControleCadastro caixa : {Txt_DesLogradouroFrn, txt_NumeroEndFrn, txt_ComplementoFrn, Txt_BairroFrn})
        Define(caixa, QString());
    Define(Msk_CepEndFrn, kCepVazio);
    Define(Txt_CidadeFrn, QString());
    CarregaListaUF(Cmb_UfFRN);
    Escolhe(Cmb_UfFRN, ListasCadastro::UfPadrao);
    for (ControleCadastro caixa : {txt_Fone1Frn, txt_Fone2Frn, Txt_FaxFrn, txt_ContatoFrn, Txt_EmailFrn,
                                 Txt_HomePageFrn, Txt_ObsFrn, Txt_Atividade})
        Define(caixa, QString());
    m_atividades.LimpaItens();
    m_ctl.Controle(Frame_Diretorio).visivel = false;
    // This list, Cmb_EstadoCivil and Cmb_tipoParticipacao are left empty, with no default;
    // AbreLista fills them when the user opens them.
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
    for (ControleCadastro caixa : {Txt_NomeProprietario, Txt_NacionalidadePro, Txt_RgProprietario, Txt_OrgExpProp})
        Define(caixa, QString());
    DefineLista(Cmb_EstadoCivil, {});
    CarregaListaLogradouro(Cmb_TipoLogradouroProp);
    Escolhe(Cmb_TipoLogradouroProp, ListasCadastro::LogradouroPadrao);
    for (ControleCadastro caixa : {Txt_LogradouroProprietario, TxT_NroEndPrp, Txt_BairroProprietario, Txt_CidadeSocio})
        Define(caixa, QString());
    CarregaListaUF(Cmb_UfProprietario);
    Escolhe(Cmb_UfProprietario, ListasCadastro::UfPadrao);
    Define(Txt_ComplementoPrp, QString());
    Define(Msk_CepProprietario, kCepVazio);
    DefineLista(Cmb_tipoParticipacao, {});
    m_proprietarios.LimpaLista();
    // Comes after EscolhePessoaFisica, which may have moved a highlight to the CPF box.
    LimpaDestaques();
    Habilita(Txt_RazaoSocial, true);
    Pede(Txt_RazaoSocial);
    // Has to stay after the last change to the boxes, the activities and the owners; taken
    // earlier, the picture would differ from the emptied screen and HaAlteracoes would report
    // typing nobody did.
    TomaRetrato();
    return {ResultadoComando::Desfecho::Feito, QString()};
}

bool TelaCadastro::HaAlteracoes() const
{
    return !m_retrato.Igual(m_ctl, m_atividades, m_proprietarios.Grade());
}

bool TelaCadastro::ConfirmaPerda(const QString& pergunta)
{
    // With nothing to lose, the answer is yes and no box appears. Otherwise only Sim lets the
    // caller go on; any other answer counts as a refusal.
    if (!HaAlteracoes()) return true;
    return m_interacao.Pergunta(pergunta, TextosCadastro::Atencao, Botoes::SimNao, Icone::Pergunta) == Resposta::Sim;
}

bool TelaCadastro::ConfirmaSaida()
{
    Evento e(*this);
    return ConfirmaPerda(TextosCadastro::PerguntaSair);
}

ResultadoComando TelaCadastro::ClicaMnu_Cancelar()
{
    Evento e(*this);
    // A refusal returns Nada before anything is emptied. On consent, Cancelar opens a second
    // Evento inside this one, so Evento has to bear nesting.
    if (!ConfirmaPerda(TextosCadastro::PerguntaCancelar)) return {ResultadoComando::Desfecho::Nada, QString()};
    return Cancelar();
}
