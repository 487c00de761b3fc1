#pragma once

#include "ui/platform/EspelhoTela.h"
#include "ui/platform/InteracaoComTela.h"
#include "ui/platform/TelaComMenu.h"
#include "core/proposal/BuscaGrade.h"
#include "core/proposal/TelaProposta.h"

#include <QPointer>
#include <QWidget>

class CampoMascarado;
class DialogoLocalizar;
class GradeFlexivel;
class JanelaVisualizacao;
class PainelDiretorio;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

// The proposal screen (frm_Recebimento_Proposta). Every rule is the model's (TelaProposta):
// this window builds the controls, hands each event to the model's handler of the same
// name and then shows the model's state again. The three grids show the model's tables
// directly and follow them by themselves.
class FrmRecebimentoProposta final : public QWidget, public TelaComMenu {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmRecebimentoProposta)
public:
    // `area`: the main window's area, whose size sets the screen's; `pastaPrograma`: where the
    // working folders live.
    FrmRecebimentoProposta(QWidget& area, IdentificacaoFornecedor& identificacao, Interacao& interacao,
                           const QString& pastaPrograma, QWidget* parent = nullptr);
    ~FrmRecebimentoProposta() override;

    TelaProposta& Tela() { return m_tela; }
    // Loads a quotation as if it had been chosen with "Localizar Arquivo" (a file given to
    // the program on its command line).
    void CarregaArquivo(const QString& caminho);
    QMenu* MenuDaTela() const override { return m_menu; }

public slots:
    // The supplier a registration screen has just read.
    void MostraFornecedorCadastro(const QString& razaoSocial, bool pessoaJuridica, const QString& documentoExibido)
    {
        m_tela.MostraFornecedorCadastro(razaoSocial, pessoaJuridica, documentoExibido);
    }

signals:
    // "Cadastro do Fornecedor": the registration screen is asked for.
    void cadastroPedido();
    // The screen closed (the person confirmed leaving).
    void fechada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void MontaCabecalho();
    void MontaComandos();
    void MontaFornecedor();
    void MontaGrades(const TelaProposta::Dimensoes& d);
    void MontaDadosPessoais();
    void MontaDescricao(const TelaProposta::Dimensoes& d);
    void MontaOcupado();
    TelaProposta::Dimensoes DimensoesDaArea() const;
    void AplicaDimensoes(const TelaProposta::Dimensoes& d);
    // The screen drawn at the scale at which it fits the main window's area, and sized by
    // the resize rule for it.
    void AjustaAArea();
        QWidget* W(ControleProposta controle) const;
    void MontaMenu();
    void LigaEventos();
    void PreparaTeclas();

    // Every call into the model goes through here: a change of current cell the model
    // makes itself is no move of the person's.
    template <typename Acao> void Encaminha(Acao acao);
    void MostraEstado();
    void MostraControles();
    void MostraOcupado(bool mostrar);
    void CelulaDadosArqMudou();
    void AbreCadastro();
    void Visualiza();
    void ComandoComPapel(ResultadoComando (TelaProposta::*comando)());
    void MostraVisualizacao(PropostaImpressa proposta);
    void Sai();

    // The grid as a spreadsheet: Enter, copying, finding an item, the next one without a value.
    void EnterGrid_DadosArq();
    void Copia();
    void DesfazOuRefaz(bool desfaz);
    void Localiza();
    void LocalizaProximo();
    void ProximoSemValor();
    void FechaDescricao();
    void ConfirmaCelulaDigitada();
    void MostraAchado(GradeFlexivel& grade, BuscaGrade::Achado achado, int coluna, const QString& semAchado);

    QGroupBox* Quadro(ControleProposta nome, const QString& titulo, QWidget* pai, int esquerda, int topo, int largura,
                      int altura);
    QLabel* Rotulo(const QString& texto, QWidget* pai, int esquerda, int topo, int largura, int altura);
    QLineEdit* Texto(ControleProposta nome, QWidget* pai, int esquerda, int topo, int largura, int limite);
    CampoMascarado* Mascara(ControleProposta nome, QStringView mascara, QWidget* pai, int esquerda, int topo, int largura);
    QWidget* Registra(QWidget* widget, ControleProposta controle);

    QWidget& m_area;
    InteracaoComTela m_pessoa;
    TelaProposta m_tela;
    EspelhoTela m_espelho{EspelhoTela::Cores::DoEstilo};
    // Calls into the model under way: what the widgets do meanwhile, as they follow the
    // tables or show a state midway, is no event of the person's.
    int m_chamadas = 0;
    // The item grid has just taken the focus: Qt makes its first cell current when none
    // is, which is no move of the person's either.
    bool m_gradeEntrando = false;

    GradeFlexivel* m_gridDadosArq = nullptr;
    QWidget* m_visorGrade = nullptr; // the item grid's viewport, where its clicks arrive
    GradeFlexivel* m_gridAtualizacao = nullptr;
    GradeFlexivel* m_gasparzinho = nullptr;
    PainelDiretorio* m_diretorio = nullptr;
    QWidget* m_frame10 = nullptr;
    QPlainTextEdit* m_textDescricao = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_confirmarLote = nullptr;
    QAction* m_reaproveitar = nullptr;
    QPointer<JanelaVisualizacao> m_visualizacao;
    QPointer<DialogoLocalizar> m_localizar;
    QString m_textoLocalizado;
};
