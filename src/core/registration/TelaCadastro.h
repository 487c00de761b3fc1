#pragma once

#include "core/registration/DadosCadastro.h"
#include "core/registration/ProprietariosCadastro.h"
#include "core/registration/RetratoCadastro.h"
#include "core/registration/ValidacaoCadastro.h"
#include "core/common/ResultadoComando.h"
#include "core/registration/ControlesCadastro.h"
#include "core/common/IdentificacaoFornecedor.h"
#include "core/common/Interacao.h"
#include "core/common/TabelaTexto.h"

#include <QObject>
#include <QString>
#include <optional>

// The registration screen (frm_cad_for_dados) without its window: the company, person
// type and address boxes, the two tabs, the lines of business and, through
// ProprietariosCadastro, the owners. The window hands each event to the handler of the
// same name and then shows the new state (Controles(), the two grids, Foco()).
//
// What is decided about the registration is decided on its value (DadosCadastro, with
// ValidacaoCadastro and EdicaoCadastro): the screen makes the value of its boxes
// (DadosDaTela), hands it to the operation and shows the outcome. Its files:
// TelaCadastro.cpp (load, activation, tabs, the two lists), TelaCadastroFornecedor.cpp
// (the supplier's boxes, the value lists, the reset) and TelaCadastroArquivo.cpp (the
// value and the screen, the checks shown, the file read and written).
class TelaCadastro final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TelaCadastro)
public:
    enum class Aba { DadosCadastrais = 0, InformacoesComplementares = 1 };
    using Pessoa = PessoaCadastro;

    TelaCadastro(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                 QObject* parent = nullptr);

    // --- state ---
    const EstadoCadastro& Controles() const { return m_ctl; }
    // A control's text (a box's text, a masked box's displayed text, a list box's choice).
    const QString& Texto(ControleCadastro controle) const { return m_ctl.Controle(controle).texto; }
    Aba AbaAtual() const { return m_aba; }
    Pessoa PessoaFornecedor() const { return m_pessoa; }
    Pessoa PessoaProprietario() const { return m_proprietarios.PessoaAtual(); }
    TabelaTexto& Grid_Atividade() { return m_atividades; }
    TabelaTexto& Grid_Proprietario() { return m_proprietarios.Grade(); }
    // The control that should take the focus after the last event (none when unchanged).
    std::optional<ControleCadastro> Foco() const { return m_foco; }
    // The button that Enter activates (none while the screen has none).
    std::optional<ControleCadastro> BotaoPadrao() const { return m_botaoPadrao; }
    const QString& PastaAtual() const { return m_pastaAtual; }
    // The window icon the load found ("" when it was missing).
    const QString& Icone() const { return m_icone; }
    // The window icon comes with the program, beside its executable or installed in
    // share/mero (PastasTrabalho::CaminhoIcone), while the working folders may be under the
    // person's documents. Unset, it is looked for from the program folder given above.
    void DefinePastaExecutavel(const QString& pasta) { m_pastaExecutavel = pasta; }
    // The folder the folder list Dir_Arquivo shows; the load points it at PastaAtual.
    const QString& PastaDiretorio() const { return m_pastaDiretorio; }
    // The name of the supplier's own registration file, as the last activation formed it
    // from the identification ("" when the document is neither a CNPJ nor a CPF).
    const QString& ArquivoFornecedor() const { return m_arquivoFornecedor; }

    // --- loading and activation ---
    ResultadoComando Carrega();
    // The screen becomes the active window. Only its first activation fills it from the
    // identification and the supplier's own file; later ones show the first tab and keep
    // what the person typed.
    void Ativa();

    // --- events of the window ---
    void DefineTexto(ControleCadastro controle, const QString& texto); // typed by the person
    void PerdeFocoTxt_RazaoSocial();
    void ClicaOpt_PessoaFisica();
    void ClicaOpt_PessoaJuridica();
    void ClicaChk_EmpresaEstrangeira(bool marcado);
    void ClicaChk_MicroEmpresa(bool marcado);
    void ClicaChk_CompanhiaAberta(bool marcado);
    // A key typed into the CVM number, as its character code; false (and 0) when dropped.
    bool TeclaTxt_NumeroCVM(int& codigo);
    // The drop-down part of a list box opens / the person picks an entry.
    void AbreLista(ControleCadastro controle);
    void EscolheLista(ControleCadastro controle, const QString& texto);
    void MostraAba(Aba aba);
    void FocoCmb_Registro();
    ResultadoComando ClicaCmd_AddAtividade();
    void DblClickGrid_Atividade();
    // A key typed into Txt_Atividade, as its character code.
    void TeclaTxt_Atividade(int codigo);
    void ClicaOpt_PessoaFisicaProp();
    void ClicaOpt_PessoaJuridicaProp();
    ResultadoComando ClicaCmd_InserePrp();
    void DblClickGrid_Proprietario();
    // "Remover da lista": the owner being edited leaves the list.
    ResultadoComando ClicaCmd_RemoverPrp();
    // Cmd_GerarArq, "&Salvar": asks whether to change the folder first.
    ResultadoComando ClicaCmd_GerarArq();
    // Dir_Arquivo moved to another folder.
    void DefinePastaDiretorio(const QString& pasta);
    // Cmd_ConfirmarDiretorio: the panel closes and the file is generated in its folder.
    ResultadoComando ClicaCmd_ConfirmarDiretorio();
    // Cmd_LocalizarArq: a registration file chosen in the open dialog is read back.
    ResultadoComando ClicaCmd_LocalizarArq();
    // What Cmd_LocalizarArq does once a file is chosen; also for a file given to the program.
    ResultadoComando LeArquivoEscolhido(const QString& caminho);

    // --- public commands ---
    ResultadoComando Salvar() { return ClicaCmd_GerarArq(); }
    ResultadoComando Cancelar();

    // --- what the person would lose ---
    // Something was typed since the screen was loaded, read from a file, generated or
    // emptied.
    bool HaAlteracoes() const;
    // The screen is about to close ("&Menu Principal", its close box): true to let it go.
    // Only asks when there is something to lose; "Não" keeps the screen.
    bool ConfirmaSaida();
    // "&Cancelar" of the menu: the reset, after asking when it would throw typing away.
    ResultadoComando ClicaMnu_Cancelar();

    // --- operations the events are made of ---
    void EscolhePessoaFisica();
    void EscolhePessoaJuridica();
    void CarregaListaUF(ControleCadastro controle);
    void CarregaListaLogradouro(ControleCadastro controle);
    void CarregaListaRegistro(ControleCadastro controle);
    void FormataGridAtividade();
    void LimpaDestaques();
    // A box that failed a validation turns light yellow.
    void Destaca(ControleCadastro controle);
    ProprietariosCadastro& Proprietarios() { return m_proprietarios; }
    // Resets the screen and fills it from a registration file, or rejects the file (what
    // the records before a damaged one loaded stays).
    ResultadoComando LeArquivoCadastro(const QString& pasta, const QString& nomeArquivo);
    // Both validation stages, then the file written into the folder Dir_Arquivo shows.
    ResultadoComando GeraArquivoCadastro();
    // What the screen holds, as the registration file stores it.
    DadosCadastro DadosDaTela() const;

signals:
    // A registration file was read: the proposal screen shows the supplier it names.
    void fornecedorLido(const QString& razaoSocial, bool pessoaJuridica, const QString& documentoExibido);

    void mudou();

private:
    // Opens and closes one event of the window: the outermost clears the focus request at
    // its start, brings the derived states up to date and announces the change at its end.
    class Evento {
    public:
        explicit Evento(TelaCadastro& tela);
        ~Evento();
        Q_DISABLE_COPY_MOVE(Evento)

    private:
        TelaCadastro& m_tela;
    };

    void Pede(ControleCadastro controle) { m_foco = controle; }
    // The screen as it stands now is what nothing is lost against.
    // The options and frames that follow from the state are brought up to date first, as
    // the event's end would.
    void TomaRetrato()
    {
        AtualizaDerivados();
        m_retrato.Toma(m_ctl, m_atividades, m_proprietarios.Grade());
    }
    // Asks the question when something would be lost; true when the command may go on.
    bool ConfirmaPerda(const QString& pergunta);
    void Mensagem(const QString& texto);
    void AtualizaDerivados();
    void DefineLista(ControleCadastro controle, const QStringList& itens);
    bool Escolhe(ControleCadastro controle, const QString& texto);
    // Fills the controls from what a file held; false when a value does not fit its control.
    bool MostraDados(const DadosCadastro& dados);
    // The box that holds a supplier field as it is.
    void DefineCampo(CampoCadastro campo, const QString& texto);
    ResultadoComando Valida(bool& passou);
    // The box that shows a field of the value (the owner's, the entry's).
    ControleCadastro CaixaDoCampo(CampoCadastro campo) const;
    // A stage's failures shown together on its tab, the focus in the box of the first one.
    ResultadoComando RecusaEtapa(const FalhasCadastro& falhas, Aba aba);
    void EscolheTipLgrFrn(const QString& texto);
    void Habilita(ControleCadastro controle, bool habilitado) { m_ctl.Controle(controle).habilitado = habilitado; }
    void Define(ControleCadastro controle, const QString& texto) { m_ctl.Controle(controle).texto = texto; }

    IdentificacaoFornecedor& m_identificacao;
    Interacao& m_interacao;
    QString m_pastaPrograma;

    EstadoCadastro m_ctl;
    TabelaTexto m_atividades;
    ProprietariosCadastro m_proprietarios;
    Aba m_aba = Aba::DadosCadastrais;
    Pessoa m_pessoa = Pessoa::Fisica;
    std::optional<ControleCadastro> m_foco;
    std::optional<ControleCadastro> m_botaoPadrao;
    QString m_pastaAtual;
    QString m_icone;
    QString m_pastaExecutavel;
    QString m_arquivoFornecedor;
    QString m_pastaDiretorio;
    RetratoCadastro m_retrato;
    bool m_jaAtivada = false;
    int m_profundidade = 0;
};
