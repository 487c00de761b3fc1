#pragma once

#include "ui/app/JanelaAjuda.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class FabricaTelas;
class Interacao;
class Preferencias;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
struct IdentificacaoFornecedor;

// The main window: every screen is a child window in its area. The menu bar shows
// "&Movimentação" (MnuMov), or the active child's own menu when it has one (TelaComMenu).
// Every menu starts disabled; the proposal screen gives them back when it closes.
class MDIPrincipal final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MDIPrincipal)
public:
    // `pastaPrograma` is the folder under which the screens keep their files: the folder of
    // the executable, or <Documentos>/MERO for an installed copy (PastasTrabalho::PastaDeTrabalho).
    MDIPrincipal(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                 QWidget* parent = nullptr);
    ~MDIPrincipal() override;

    IdentificacaoFornecedor& Identificacao() const { return m_identificacao; }
    Interacao& Pessoa() const { return m_interacao; }
    const QString& PastaPrograma() const { return m_pastaPrograma; }
    // The folder of the executable, where the files that come with the program are looked
    // for (PastasTrabalho::PastaRecursos); the same as PastaPrograma() unless set apart.
    void DefinePastaExecutavel(const QString& pasta) { m_pastaExecutavel = pasta; }
    // Where the proposal screen keeps the drafts of the typed work (none until given).
    void DefinePastaRascunhos(const QString& pasta);
    const QString& PastaExecutavel() const { return m_pastaExecutavel.isEmpty() ? m_pastaPrograma : m_pastaExecutavel; }

    // What MERO remembers between runs (the windows' places, the last identification, the
    // recent quotations); without it nothing is remembered.
    void DefinePreferencias(Preferencias* preferencias);

    QMdiArea* Area() const { return m_area; }
    QMenu* MnuAjuda() const { return m_mnuAjuda; }
    // "Como usar" (F1): the guide in a window of its own, brought forward when already open.
    void ComoUsar();
    JanelaAjuda* Ajuda() const { return m_ajuda; }
    // "Sobre o MERO": version, licence and the working folders.
    void Sobre();
    QMenu* MnuMov() const { return m_mnuMov; }
    // The items of MnuMov, 1 to 3 (proposal, registration, exit); nullptr for any other index.
    QAction* Emissao(int indice) const;

    // Shows a screen as a child window with its own size, caption and object name; the
    // child window owns the screen and deletes it when closed. A fixed screen cannot be
    // resized, minimised or maximised. Placed at the top left unless moved afterwards.
    QMdiSubWindow* MostraTela(QWidget* tela, bool tamanhoFixo = true);
    // The child window showing the screen of that object name, if any.
    QMdiSubWindow* JanelaDaTela(const QString& nomeTela) const;

    // Opens maximised; where the desktop cannot maximise, it still covers the screen.
    void MostraMaximizada();

    // The identification form, at start.
    void AbreIdentificacao();
    // The work screens; a screen already open is brought to the front instead.
    void AbreTelaProposta();
    void AbreTelaCadastro();

    // A file given on the command line: the first proposal screen, opened once the supplier
    // is identified, loads a quotation as if it had been chosen in its open dialog; a
    // registration file opens the registration screen over it, which reads the file so.
    void DefineArquivoInicial(const QString& caminho) { m_arquivoInicial = caminho; }
    const QString& ArquivoInicial() const { return m_arquivoInicial; }

    void HabilitaMenus();
    void DesabilitaMenus();

    // The command set of every screen; on the main window they do nothing.
    void Salvar();
    void Excluir();
    void Cancelar();
    void Localizar();
    void Imprimir();
    void ajudar();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MostraMenuDaTela(QMdiSubWindow* janela);
    void MenuDaTelaDestruido(QObject* menu);
    void DefineMenusHabilitados(bool habilitados);
    template <typename Cria> void AbreTelaUnica(QWidget* aberta, Cria cria);
    QMdiSubWindow* JanelaDe(const QWidget* tela) const;

    IdentificacaoFornecedor& m_identificacao;
    Interacao& m_interacao;
    QString m_pastaPrograma;
    QMdiArea* m_area;
    FabricaTelas* m_fabrica;
    QMenu* m_mnuMov;
    QAction* m_emissao[3] = {};
    QMenu* m_menuMostrado = nullptr;
    QString m_arquivoInicial;
    QString m_pastaExecutavel;
    QMenu* m_mnuAjuda;
    QPointer<JanelaAjuda> m_ajuda;
    Preferencias* m_preferencias = nullptr;
};
