#pragma once

#include "core/common/EstadoControles.h"
#include "core/common/IdentificacaoFornecedor.h"
#include "core/common/Interacao.h"
#include "core/common/ResultadoComando.h"
#include "core/common/TabelaTexto.h"
#include "core/exchange/ImpressaoCotacao.h"
#include "core/proposal/CargaProposta.h"
#include "core/proposal/ComandosPlanilha.h"
#include "core/proposal/GeracaoProposta.h"
#include "core/proposal/LotesProposta.h"
#include "core/proposal/TotaisGrade.h"
#include "core/proposal/ValidacaoProposta.h"
#include "core/document/DocumentoImpressao.h"
#include "core/proposal/InteracaoObservada.h"

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct LoteLido;
struct ResultadoLotes;
struct ResultadoCarga;

// What the screen's work area shows: the item grid (a quotation without lots, or none yet),
// the lot list, or the items of the lot opened from it. The frames follow from it: Frame6
// (the grid) unless the list shows, Frm_lote (the list) and Frame8 (the lot's commands).
enum class VistaProposta { GradeItens, ListaLotes, LoteAberto };

// The proposal screen without its window: the header, supplier and personal-data fields,
// the three grids, which panels show, and every command and event handler. The window
// calls an event here and then shows the new state (Controles(), the grids, Foco()).
class TelaProposta final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TelaProposta)
public:
    TelaProposta(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                 QObject* parent = nullptr);
    ~TelaProposta() override;

    // Who the screen speaks to, for the operations made of the screen's own.
    Interacao& InteracaoDaTela() { return m_interacao; }

    // Tests fix today's date.
    void DefineRelogio(std::function<QDate()> hoje) { m_hoje = std::move(hoje); }

    // --- state ---
    const EstadoControles& Controles() const { return m_ctl; }
    VistaProposta Vista() const { return m_vista; }
    const QString& Texto(const QString& controle) const { return m_ctl.Texto(controle); }
    bool Visivel(const QString& controle) const { return m_ctl.Visivel(controle); }
    TabelaTexto& Grid_DadosArq() { return m_itens; }
    TabelaTexto& Grid_Atualizacao() { return m_lotes; }
    TabelaTexto& Gasparzinho() { return m_copia; }
    const QString& CaminhoArquivo() const { return m_caminhoArquivo; }
    // The units of the quotation in full, by record (the first is record 1), as it was loaded.
    const std::vector<QString>& UnidadesCarregadas() const { return m_unidades; }
    // The quotation file as the last load read it.
    const ImpressaoCotacao& ImpressaoCarga() const { return m_impressaoCarga; }
    int LoteSelecionado() const { return m_loteSelecionado; }
    bool CelulaNova() const { return m_celulaNova; }
    int Linha_Grid1() const { return m_linhaGrid1; }
    const QDate& DataValidade() const { return m_dataValidade; }
    // The record length of the quotation as the last pass over it detected.
    int TamRegistroLido() const { return m_tamRegistro; }
    // What the last Salvar, "Gerar arquivo para enviar" or Imprimir wrote, for whoever turns
    // it into an outcome (the command-line companion's exit status).
    struct ResultadoGeracao {
        QString arquivoProposta;   // full path; empty when no proposal file was written
        QStringList paginas;       // the pages written and opened
        bool falhouPagina = false; // a page could not be written or opened; its message was shown
        bool falhouArquivo = false; // the proposal file could not be written; its message was shown
    };
    const ResultadoGeracao& UltimaGeracao() const { return m_ultimaGeracao; }
    // Where the open dialog starts and where the folder list points.
    const QString& PastaPadrao() const { return m_pastaPadrao; }
    const QString& PastaDestino() const { return m_pastaDestino; }
    const QString& PastaPrograma() const { return m_pastaPrograma; }
    // Where the proposal pages and their stylesheet go: the program folder, unless a caller
    // (the command-line companion) puts them elsewhere.
    void DefinePastaDocumentos(const QString& pasta) { m_pastaDocumentos = pasta; }
    // The control that should have the focus after the last event ("" when unchanged).
    const QString& Foco() const { return m_foco; }

    struct Dimensoes {
        int larguraTela, alturaTela;   // twips
        int larguraFrame6, alturaFrame6;
        int larguraGrade, alturaGrade;
    };
    // The resize rule of the screen's load, for a main-window client area of that size.
    static Dimensoes CalculaDimensoes(int larguraPrincipal, int alturaPrincipal);

    // --- events of the window ---
    void Carrega();                                   // Load
    void DefineTextoCampo(const QString& controle, const QString& texto); // typed by the person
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
    void ColaGrid_DadosArq(const QString& texto);
    void RowColChangeGrid_DadosArq();
    void SelChangeGrid_DadosArq();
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
    bool ValoresNaoGravados() const { return m_valoresNaoGravados; }
    // Closing the screen: true when nothing typed would be lost or the person says to go.
    bool ConfirmaSaida();
    // The price spreadsheet, through the save and open dialogs.
    ResultadoComando ExportarPlanilha();
    ResultadoComando ImportarPlanilha();
    // "Visualizar proposta...": writes the pages as Imprimir does, without the browser, and
    // returns them for the preview window; nothing (and a message) when there is nothing to show.
    std::optional<PropostaImpressa> VisualizarProposta();
    // The pages of the last document step, for the PDF made after it; nothing before any
    // step or when the last one wrote no page (or failed on one).
    const std::optional<PropostaImpressa>& UltimaProposta() const { return m_ultimaProposta; }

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
    const QByteArray& UltimoRegistroLido() const { return m_ultimoRegistro; }

signals:
    void mudou();
    // The busy indicator shows or hides; the window repaints it at once.
    void ocupado(bool mostrar);

private:
    // Opens and closes one event of the window: the outermost one clears the focus request
    // at its start and announces the change at its end.
    class Evento;
    friend class Evento;
    // The spreadsheet commands read and change the grids and folders held here.
    friend class ComandosPlanilha;
    // So do the lot operations, over the lot list, the item grid and the working copy.
    friend class LotesProposta;
    // And the writing of the proposal file and of its pages.
    friend class GeracaoProposta;
    // And the checks made before those.
    friend class ValidacaoProposta;
    // And the loading of a quotation.
    friend class CargaProposta;

    void Mensagem(const QString& texto, const QString& titulo, Icone icone);
    // A command starts: nothing it shows is noted yet.
    void ComecaComando();
    ResultadoComando Resultado(ResultadoComando::Desfecho desfecho) const;
    // The outcome of a command that writes the proposal file (and its pages).
    ResultadoComando ResultadoGeracaoArquivo() const;
    void Pede(const QString& controle);
    void Avisa();
    void MostraOcupado(bool mostrar);
    void MostraVista(VistaProposta vista);
    void EscolheTipoPessoa(bool juridica);
    bool LoteNaGrade() const;
    // How the item grid keeps its unit values: three decimals while it shows a lot's items.
    TotaisGrade::Casas CasasDaGrade() const;
    void GravaProposta(bool lote);
    const QString& HojeTexto();

    IdentificacaoFornecedor& m_identificacao;
    // Everything the screen shows goes through here, so a command's outcome carries the
    // last message the person saw.
    InteracaoObservada m_observada;
    Interacao& m_interacao;
    QString m_pastaPrograma;
    QString m_pastaDocumentos;
    std::function<QDate()> m_hoje;

    EstadoControles m_ctl;
    VistaProposta m_vista = VistaProposta::GradeItens;
    TabelaTexto m_itens;
    TabelaTexto m_lotes;
    TabelaTexto m_copia;

    QString m_caminhoArquivo;
    int m_tamRegistro = 9640;
    int m_tamRegistroCarregado = 9640; // as the last load found it: what the writers expect
    QByteArray m_ultimoRegistro;
    std::vector<QString> m_unidades;
    ImpressaoCotacao m_impressaoCarga;
    int m_loteSelecionado = 0;
    int m_linhaLote = 0; // the lot list's row last opened
    QDate m_hojeData;
    QString m_hojeTexto;
    bool m_celulaNova = false;
    int m_linhaGrid1 = 0;
    bool m_valoresNaoGravados = false;
    QDate m_dataValidade;
    ResultadoGeracao m_ultimaGeracao;
    std::optional<PropostaImpressa> m_ultimaProposta;
    QString m_pastaPadrao;
    QString m_pastaDestino;
    QString m_foco;
    int m_profundidade = 0;
    CargaProposta m_carga{*this};
    ComandosPlanilha m_planilha{*this};
    LotesProposta m_operacoesLotes{*this};
    ValidacaoProposta m_validacao{*this};
    GeracaoProposta m_geracao{*this};
};
