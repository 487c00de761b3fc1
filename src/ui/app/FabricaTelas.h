#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class FrmCadForDados;
class FrmRecebimentoProposta;
class Interacao;
class Preferencias;
class QMdiArea;
class QWidget;
struct IdentificacaoFornecedor;

// The one place where the work screens are made, and where they are wired to each other:
// a window never reaches into another one. It says what happened by its signals, and the
// connections made here carry that to the other screen, or out through this factory's own
// signals to the main window, which shows what comes back as a child window
// (MDIPrincipal::MostraTela) and owns it from then on.
class FabricaTelas final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FabricaTelas)
public:
    // `area`: the main window's child-window area, where the screens live.
    FabricaTelas(QMdiArea& area, IdentificacaoFornecedor& identificacao, Interacao& interacao,
                 QObject* parent = nullptr);

    // frm_Recebimento_Proposta; `pastaPrograma`: where the working folders live.
    QWidget* CriaTelaProposta(const QString& pastaPrograma);
    // Loads a quotation into the proposal screen made here, if it is open, as its open
    // dialog would.
    void CarregaNaTelaProposta(const QString& caminho);
    // Opens the registration screen as the proposal screen's "Completar Cadastro" does (the
    // proposal screen, if open, waits for it) and reads a registration file into it, as its
    // open dialog would.
    void CarregaNaTelaCadastro(const QString& caminho);

    // frm_cad_for_dados, already showing its file. The supplier it reads shows on the
    // proposal screen, if open; when it closes the screens that waited for it take input again.
    QWidget* CriaTelaCadastro(const QString& pastaPrograma, const QString& pastaExecutavel);

    // Where the quotations opened are remembered; the proposal screens made from then on
    // list them under "Abrir recente".
    void DefinePreferencias(Preferencias* preferencias) { m_preferencias = preferencias; }
    // Where the proposal screens made from then on keep the drafts of the typed work; none
    // until it is given.
    void DefinePastaRascunhos(const QString& pasta);

    // The screens made here that still exist (nullptr once gone).
    QWidget* TelaProposta() const;
    QWidget* TelaCadastro() const;

signals:
    // The proposal screen closed: the main window gives its menus back.
    void propostaFechada();
    // The proposal screen asked for the registration screen. Whoever answers opens it (or
    // brings it forward) through CriaTelaCadastro before returning; the proposal screen waits
    // for it, and takes input at once if none is open.
    void cadastroPedido();

private:
    void EsperaCadastro(QWidget* tela);
    void LembraCotacoes(FrmRecebimentoProposta& tela);

    QMdiArea& m_area;
    IdentificacaoFornecedor& m_identificacao;
    Interacao& m_interacao;
    QPointer<FrmRecebimentoProposta> m_proposta;
    QPointer<FrmCadForDados> m_cadastro;
    Preferencias* m_preferencias = nullptr;
    QString m_pastaRascunhos;
};
