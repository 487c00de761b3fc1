#pragma once

#include "core/common/IdentificacaoFornecedor.h"
#include "core/common/Interacao.h"
#include "core/common/ResultadoComando.h"
#include "core/common/TabelaTexto.h"
#include "core/document/DocumentoImpressao.h"
#include "core/proposal/ControlesProposta.h"
#include "core/proposal/HistoricoPrecos.h"
#include "core/proposal/OperacoesProposta.h"
#include "core/proposal/PropostaCotacao.h"
#include "core/proposal/RascunhoProposta.h"

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct ResultadoLotes;

// The proposal screen without its window. It presents a proposal (PropostaCotacao): its
// fields as the boxes' texts, its rows as the three grids, its view (VistaProposta) as the
// frames that show — Frame6 (the grid) unless the lot list shows, Frm_lote (the list) and
// Frame8 (the lot's commands) — and the panels open over it; and it turns the person's
// actions into the proposal's operations (OperacoesProposta), whose messages reach the
// person in the order they are shown. The window calls an event here and then shows the
// new state (Controles(), the grids, Foco()).
class TelaProposta final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TelaProposta)
public:
    TelaProposta(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                 QObject* parent = nullptr);
    ~TelaProposta() override;

    // Who the screen speaks to, for the operations made of the screen's own.
    Interacao& InteracaoDaTela() { return m_ops.pessoa; }
    // The proposal presented, and its operations as the screen wires them.
    PropostaCotacao& Proposta() { return m_proposta; }
    OperacoesProposta& Operacoes() { return m_ops; }

    // The typed work of each quotation is kept in a draft in `pasta` (RascunhoProposta), from
    // the next quotation loaded on; without this call the screen keeps no draft.
    void UsaRascunhos(const QString& pasta, RascunhoProposta::Relogio relogio = {});
    // The draft, when the screen keeps them.
    const RascunhoProposta* Rascunho() const { return m_rascunho.get(); }

    // Tests fix today's date.
    void DefineRelogio(std::function<QDate()> hoje) { m_proposta.hoje = std::move(hoje); }

    // --- state ---
    const EstadoProposta& Controles() const { return m_ctl; }
    VistaProposta Vista() const { return m_proposta.vista; }
    // The panels shown over the screen: the personal data and the description viewer.
    bool DadosPessoaisAbertos() const { return m_dadosAbertos; }
    bool DescricaoAberta() const { return m_descricaoAberta; }
    const QString& Texto(ControleProposta controle) const { return m_ctl.Texto(controle); }
    bool Visivel(ControleProposta controle) const { return m_ctl.Visivel(controle); }
    TabelaTexto& Grid_DadosArq() { return m_proposta.itens; }
    TabelaTexto& Grid_Atualizacao() { return m_proposta.lotes; }
    TabelaTexto& Gasparzinho() { return m_proposta.copia; }
    const QString& CaminhoArquivo() const { return m_proposta.caminhoArquivo; }
    // The units of the quotation in full, by record (the first is record 1), as it was loaded.
    const std::vector<QString>& UnidadesCarregadas() const { return m_proposta.unidades; }
    // The quotation file as the last load read it.
    const ImpressaoCotacao& ImpressaoCarga() const { return m_proposta.impressaoCarga; }
    int LoteSelecionado() const { return m_proposta.loteSelecionado; }
    bool CelulaNova() const { return m_proposta.celulaNova; }
    int Linha_Grid1() const { return m_linhaGrid1; }
    const QDate& DataValidade() const { return m_proposta.dataValidade; }
    // The record length of the quotation as the last pass over it detected.
    int TamRegistroLido() const { return m_proposta.tamRegistro; }
    // What the last Salvar, "Gerar arquivo para enviar" or Imprimir wrote.
    using ResultadoGeracao = GeracaoFeita;
    const ResultadoGeracao& UltimaGeracao() const { return m_proposta.ultimaGeracao; }
    // Where the open dialog starts and where the folder list points.
    const QString& PastaPadrao() const { return m_proposta.pastaPadrao; }
    const QString& PastaDestino() const { return m_proposta.pastaDestino; }
    const QString& PastaPrograma() const { return m_proposta.pastaPrograma; }
    // Where the proposal pages and their stylesheet go: the program folder, unless a caller
    // puts them elsewhere.
    void DefinePastaDocumentos(const QString& pasta) { m_proposta.pastaDocumentos = pasta; }
    // The control that should have the focus after the last event (nothing when unchanged).
    const std::optional<ControleProposta>& Foco() const { return m_foco; }

    struct Dimensoes {
        int larguraTela, alturaTela;   // twips
        int larguraFrame6, alturaFrame6;
        int larguraGrade, alturaGrade;
    };
    // The resize rule of the screen's load, for a main-window client area of that size.
    static Dimensoes CalculaDimensoes(int larguraPrincipal, int alturaPrincipal);

    // --- events of the window ---
    void Carrega();                                   // Load
    void DefineTextoCampo(ControleProposta controle, const QString& texto); // typed by the person
    void DefinePastaDestino(const QString& pasta);    // Dir1 changed
    // A registration file read on the registration screen names the supplier: its name
    // shows here, and its document in the box of its person type, which becomes the chosen one.
    void MostraFornecedorCadastro(const QString& razaoSocial, bool pessoaJuridica, const QString& documentoExibido);
    void TeclaFormulario(int codigo);                 // KeyPress with key preview (Esc = 27)
    void ClicaOpt_Cnpj();
    void ClicaOpt_Cpf();
    void ClicaCmd_CadDados();
    void ClicaCommand2();
    void ClicaCmd_FecharDiretorio();
    void ClicaCmd_LocalizarArq();
    ResultadoComando ClicaCmd_GerarArq();
    void ClicaCmd_Voltar() { ConfirmaLote(); }
    void ClicaCmd_FecharDescricao();

    // Grid_DadosArq; the window keeps the table's current cell up to date first.
    void TeclaGrid_DadosArq(int codigo);              // KeyPress
    void TeclaBaixoGrid_DadosArq(int tecla);          // KeyDown (Delete = 46)
    // Ctrl+V: the clipboard's text. One line is typed into the current cell through the
    // key rules; a block of lines fills the column downwards, a line a row, to the grid's end.
    // Pasted on the value, a line of two cells (value, tab, brand) fills the brand too.
    void ColaGrid_DadosArq(const QString& texto);
    void RowColChangeGrid_DadosArq();
    void SelChangeGrid_DadosArq();
    // Ctrl+Z and Ctrl+Y: the last pricing in the rows in view (a cell typed, a Delete, a
    // paste) undone and redone. Opening another view, loading a file and Cancelar forget them.
    void Desfazer();
    void Refazer();
    bool PodeDesfazer() const { return m_historico.PodeDesfazer(); }
    bool PodeRefazer() const { return m_historico.PodeRefazer(); }
    void LostFocusGrid_DadosArq();
    void DblClickGrid_DadosArq();
    // Grid_Atualizacao.
    void RowColChangeGrid_Atualizacao();
    void DblClickGrid_Atualizacao();

    // --- public commands ---
    ResultadoComando Salvar();
    void Excluir() {}
    void Cancelar();
    void Localizar() {}
    ResultadoComando Imprimir();
    void ajudar() {}
    // Values or brands typed since the last proposal written, which closing would lose.
    bool ValoresNaoGravados() const { return m_proposta.valoresNaoGravados; }
    // Closing the screen: true when nothing typed would be lost or the person says to go.
    bool ConfirmaSaida();
    // The price spreadsheet, through the save and open dialogs.
    ResultadoComando ExportarPlanilha();
    ResultadoComando ImportarPlanilha();
    // "Reaproveitar preços...": the prices and brands of earlier proposals and of the
    // supplier's price list, into the items in view (or every lot, from the lot list). What
    // is typed stays unless the person says it may be replaced. In the item view the fill
    // is one step to undo.
    ResultadoComando ReaproveitarPrecos();
    // The views it works from: the item grid with a quotation in it, or the lot list.
    bool PodeReaproveitarPrecos() const;
    // Tells a supplier registration file among the earlier proposals (the registration
    // layer's check, which this one does not see); without it the loader's refusal counts them.
    void DefineEhCadastro(std::function<bool(const QString&)> ehCadastro) { m_ehCadastro = std::move(ehCadastro); }
    // "Visualizar proposta...": writes the pages as Imprimir does, without the browser, and
    // returns them for the preview window; nothing (and a message) when there is nothing to show.
    std::optional<PropostaImpressa> VisualizarProposta();
    // The pages of the last document step, for the PDF made after it; nothing before any
    // step or when the last one wrote no page (or failed on one).
    const std::optional<PropostaImpressa>& UltimaProposta() const { return m_proposta.ultimaProposta; }

    // --- operations the commands are made of (public for the tests and the companion tool) ---
    // Done when the quotation was read and has items; Falhou when it could not be read (the
    // common error box was shown); Nada when it was read and holds no item.
    ResultadoComando CarregaArquivo();
    ResultadoComando CarregaArquivoDe(const QString& caminho); // as if chosen in the open dialog
    // False (and the common error box shown) when a total or the sum leaves the money range.
    bool SomaTotal();
    bool RecalculaTotais();
    void CarregaLote();
    void RestauraLote();
    void AtualizaLote();
    void ConfirmaLote();
    // What answering Yes to the lot's question does: the lot's values go to the working copy
    // and the lot list shows again.
    void GuardaLoteEVolta();
    bool ExisteValorLote() const;
    void GeraDocumentoProposta(bool abrePaginas = true);
    void GeraArquivoProposta();
    void GeraArquivoPropostaLote();
    void FormataGrid();
    // Opens the lot in row `linha` of the lot list, as a double click there does.
    void AbreLote(int linha);
    // The lots a spreadsheet import worked out, read along with each other in one pass:
    // kept as confirming each would keep it, without opening any.
    void GuardaLotesImportados(const std::vector<LoteImportado>& lotes, const ResultadoLotes& leitura);

    // The bytes of the quotation's last record, as the last pass over it left them; the
    // writers repeat its fields that they do not set.
    const QByteArray& UltimoRegistroLido() const { return m_proposta.ultimoRegistro; }

signals:
    void mudou();
    // The busy indicator shows or hides; the window repaints it at once.
    void ocupado(bool mostrar);

private:
    // Opens and closes one event of the window: the outermost one clears the focus request
    // at its start, and at its end presents the proposal and announces the change.
    class Evento;
    // The person, with the screen presented before anything is shown or asked: the window
    // paints the state behind a message box.
    class Apresentada final : public Interacao {
    public:
        Apresentada(Interacao& pessoa, TelaProposta& tela) : m_pessoa(pessoa), m_tela(tela) {}
        void Mensagem(const QString& texto, const QString& titulo, Icone icone) override;
        Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override;
        QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override;
        QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override;
        bool AbreNavegador(const QString& caminhoArquivo) override;
        std::optional<EscolhaFontesPrecos> EscolheFontesPrecos(const PedidoFontesPrecos& pedido) override;

    private:
        Interacao& m_pessoa;
        TelaProposta& m_tela;
    };

    void Mensagem(const QString& texto, const QString& titulo, Icone icone);
    // Before typed values are thrown away: true when there are none or the person agrees
    // (`pergunta`, "Não" the default).
    // `descartou`: the person was asked and agreed.
    bool PodeDescartar(const QString& pergunta, bool* descartou = nullptr);
    // Before the items of a quotation without lots are written ("Gerar", "Salvar"): true
    // unless no item is priced and the person does not want a proposal without values.
    bool PodeGerarSemValores();
    // --- the draft of the typed work ---
    // The quotation just loaded: its draft opened, and offered back when an earlier run left one.
    void AbreRascunho();
    void RecuperaRascunho(const EstadoRascunho& estado);
    // A cell of the item grid changed outside a bulk change.
    void AnotaCelula(int linha, int coluna);
    // Every value and brand of the item grid (an import), in one write.
    void AnotaGrade();
    // The open lot left: confirmed into the working copy, or its typing thrown away.
    void AnotaSaidaDoLote(bool guardou);
    void AnotaLotesGuardados();
    void AnotaDadosPessoais();
    // A write refused: said once for the quotation, never again until it loads again.
    void Anotou(bool gravou);
    void DescartaRascunho();
    // A proposal file was written: nothing typed is left to keep.
    void DepoisDeGerar();

    // A command starts: nothing it shows is noted yet.
    void ComecaComando();
    void Pede(ControleProposta controle);
    // The proposal as the controls show it; the state that is the screen's own (panels,
    // the description viewer, the busy indicator) is set where it changes.
    void Apresenta();
    void MostraOcupado(bool mostrar);
    // Where a price typed, deleted or pasted in the item grid is committed to the proposal.
    ItemPrecificado PrecificaCelula(int linha, const std::optional<QString>& valor,
                                    const std::optional<QString>& marca, bool formata = false);
    // The rows of an undone or redone step, shown with the cursor on its first.
    void MostraPasso(const HistoricoPrecos::Passo* passo);

    Apresentada m_apresentada;
    PropostaCotacao m_proposta;
    OperacoesProposta m_ops;
    EstadoProposta m_ctl;
    bool m_dadosAbertos = false;
    bool m_descricaoAberta = false;
    // The open dialog hides the lot caption, even when it is cancelled and the lot stays open.
    bool m_legendaOculta = false;
    int m_linhaGrid1 = 0;
    std::optional<ControleProposta> m_foco;
    int m_profundidade = 0;
    HistoricoPrecos m_historico;
    // A paste moves down the rows itself and stays one step.
    bool m_colando = false;
    std::unique_ptr<RascunhoProposta> m_rascunho;
    // The grid is being filled from the draft, not typed in.
    bool m_recuperando = false;
    // A fill of many rows is kept in the draft once it is over.
    bool m_anotaNoFim = false;
    bool m_avisouRascunho = false;
    // The person agreed to lose the typed values of the quotation shown; its draft goes
    // once another one replaces it.
    bool m_descartaAoCarregar = false;
    // Of a quotation in lots, the items typed in a lot that was open when the draft was left:
    // they show again when their lot is opened.
    std::map<int, ItemRascunho> m_pendentes;
    std::function<bool(const QString&)> m_ehCadastro;
};
