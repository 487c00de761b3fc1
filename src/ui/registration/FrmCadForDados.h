#pragma once

#include "app/TelaComMenu.h"
#include "platform/EspelhoTela.h"
#include "proposal/InteracaoComTela.h"
#include "registration/TelaCadastro.h"

#include <QWidget>

class CampoMascarado;
class GradeFlexivel;
class ListaSuspensa;
class MDIPrincipal;
class PainelDiretorio;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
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
    FrmCadForDados(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao,
                   QWidget* parent = nullptr);
    ~FrmCadForDados() override;

    TelaCadastro& Tela() { return m_tela; }
    QMenu* MenuDaTela() const override { return m_menu; }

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
    void MostraFornecedorNaProposta(const QString& razaoSocial, bool pessoaJuridica, const QString& documentoExibido);
    bool TeclaEnter();
    void Sai();

    QGroupBox* Quadro(const QString& nome, const QString& titulo, QWidget* pai, int esquerda, int topo, int largura,
                      int altura);
    QLabel* Rotulo(const QString& texto, QWidget* pai, int esquerda, int topo, int largura,
                   const QString& nome = QString());
    QLineEdit* Texto(const QString& nome, QWidget* pai, int esquerda, int topo, int largura);
    CampoMascarado* Mascara(const QString& nome, QStringView mascara, QWidget* pai, int esquerda, int topo, int largura);
    ListaSuspensa* Lista(const QString& nome, QWidget* pai, int esquerda, int topo, int largura);
    QWidget* Registra(QWidget* widget);

    MDIPrincipal& m_principal;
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
};
