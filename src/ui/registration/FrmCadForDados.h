#pragma once

#include "ui/platform/EspelhoTela.h"
#include "ui/platform/InteracaoComTela.h"
#include "ui/platform/TelaComMenu.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/TelaCadastro.h"

#include <QWidget>
#include <optional>

class CampoMascarado;
class GradeFlexivel;
class ListaSuspensa;
class PainelDiretorio;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QAction;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

// The registration screen (frm_cad_for_dados). Every rule is the model's (TelaCadastro):
// this window builds the controls, hands each event to the model's handler of the same
// name and then shows the model's state again. The two grids show the model's tables.
class FrmCadForDados final : public QWidget, public TelaComMenu {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmCadForDados)
public:
    // area: the child-window area this screen lives in (it follows which screen is active).
    FrmCadForDados(QMdiArea& area, IdentificacaoFornecedor& identificacao, Interacao& interacao,
                   const QString& pastaPrograma, const QString& pastaExecutavel, QWidget* parent = nullptr);
    ~FrmCadForDados() override;

    // Reads the registration file and shows it. Apart from the constructor so that whoever
    // made the window has connected its signals first: reading it already tells them.
    void Abre();
    // Reads a registration file as "Localizar Arquivo" does once the file is chosen.
    void LeArquivo(const QString& caminho);

    TelaCadastro& Tela() { return m_tela; }
    QMenu* MenuDaTela() const override { return m_menu; }

signals:
    // A registration file was read: the supplier it names, with its document as shown.
    void fornecedorLido(const QString& razaoSocial, bool pessoaJuridica, const QString& documentoExibido);
    // The screen closed; the screens that waited for it may take input again.
    void fechada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void MontaEmpresa();
    void MontaTipoPessoa();
    void MontaArquivos();
    void MontaAbas();
    void MontaDadosCadastrais(QWidget* pagina);
    void MontaInformacoesComplementares(QWidget* pagina);
    void MontaProprietario(QWidget* pagina);
    void MontaDiretorio();
    void MontaLegenda();
    void MontaMenu();
    void DefineOrdemTab();

    template <typename Acao> void Encaminha(Acao acao);
    void MostraEstado();
    void JanelaAtivada(QMdiSubWindow* janela);
    bool TeclaEnter();
    void Sai();
    // The screen drawn at the scale at which it fits the main window's area.
    void AjustaAArea();

    QGroupBox* Quadro(const QString& nome, const QString& titulo, QWidget* pai, int esquerda, int topo, int largura,
                      int altura);
    QGroupBox* Quadro(ControleCadastro controle, const QString& titulo, QWidget* pai, int esquerda, int topo,
                      int largura, int altura);
    QLabel* Rotulo(const QString& texto, QWidget* pai, int esquerda, int topo, int largura,
                   std::optional<ControleCadastro> nome = std::nullopt);
    QLineEdit* Texto(ControleCadastro nome, QWidget* pai, int esquerda, int topo, int largura);
    CampoMascarado* Mascara(ControleCadastro nome, QStringView mascara, QWidget* pai, int esquerda, int topo, int largura);
    ListaSuspensa* Lista(ControleCadastro nome, QWidget* pai, int esquerda, int topo, int largura);
    // A widget with no state in the model (a fixed frame), and one that shows a control's.
    QWidget* Registra(QWidget* widget);
    QWidget* Registra(QWidget* widget, ControleCadastro controle);
    QWidget* Widget(ControleCadastro controle) const;

    QMdiArea& m_area;
    InteracaoComTela m_pessoa;
    TelaCadastro m_tela;
    EspelhoTela m_espelho;
    // The window shows the model's state: what the widgets do meanwhile is no one's event.
    bool m_mostrando = false;
    // This screen is the active child: the activation runs once each time it becomes so.
    bool m_ativa = false;
    bool m_fechando = false;

    QTabWidget* m_abas = nullptr;
    QPlainTextEdit* m_objSocial = nullptr;
    GradeFlexivel* m_gridAtividade = nullptr;
    GradeFlexivel* m_gridProprietario = nullptr;
    PainelDiretorio* m_diretorio = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_salvar = nullptr;
};
