/*
 * Builds the proposal and registration screens and joins them by signals, so that neither needs to
 * know the other. A request for registration goes out as `cadastroPedido`; the answer is expected
 * to call CriaTelaCadastro before the emission returns, which sets the pointer that EsperaCadastro
 * and CarregaNaTelaCadastro test next. Both screens are held by QPointer, which turns null when a
 * screen is destroyed. Preferences and the drafts folder are read while a proposal screen is being
 * made, so they must be given before that.
 */
#include "ui/app/FabricaTelas.h"

#include "ui/app/MenuRecentes.h"
#include "core/registration/ArquivoCadastro.h"
#include "ui/platform/Preferencias.h"

#include "ui/proposal/FrmRecebimentoProposta.h"
#include "ui/registration/FrmCadForDados.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>

#include <algorithm>
#include <memory>

FabricaTelas::FabricaTelas(QMdiArea& area, IdentificacaoFornecedor& identificacao, Interacao& interacao,
                           QObject* parent)
    : QObject(parent), m_area(area), m_identificacao(identificacao), m_interacao(interacao)
{
}

QWidget* FabricaTelas::CriaTelaProposta(const QString& pastaPrograma)
{
    auto* tela = new FrmRecebimentoProposta(m_area, m_identificacao, m_interacao, pastaPrograma);
    m_proposta = tela;
    // Registration files found among earlier proposals are told apart from broken ones.
    tela->Tela().DefineEhCadastro(EhArquivoCadastro);
    connect(tela, &FrmRecebimentoProposta::fechada, this, &FabricaTelas::propostaFechada);
    connect(tela, &FrmRecebimentoProposta::cadastroPedido, this, [this, tela] { EsperaCadastro(tela); });
    if (m_preferencias) LembraCotacoes(*tela);
    if (!m_pastaRascunhos.isEmpty()) tela->Tela().UsaRascunhos(m_pastaRascunhos);
    return tela;
}

void FabricaTelas::DefinePastaRascunhos(const QString& pasta) { m_pastaRascunhos = pasta; }

// Needs `m_preferencias` set, which the caller checks. The connection below keeps a reference to
// the preferences, so they must outlive the screen.
void FabricaTelas::LembraCotacoes(FrmRecebimentoProposta& tela)
{
    Preferencias& preferencias = *m_preferencias;
    // "Abrir recente" right below "Localizar Arquivo", opening as its dialog would.
    auto* recentes = new MenuRecentes(preferencias, m_interacao, tela.MenuDaTela());
    QMenu* menu = tela.MenuDaTela();
    const QList<QAction*> acoes = menu->actions();
    const auto localizar = std::find_if(acoes.begin(), acoes.end(), [](const QAction* a) {
        return a->objectName() == QLatin1String("mnu_LocalizarArq");
    });
    // insertMenu places the submenu before the given action, hence the one after "Localizar
    // Arquivo". If that entry is last or absent, the null pointer puts the submenu at the end.
    QAction* antes = localizar != acoes.end() && std::next(localizar) != acoes.end() ? *std::next(localizar) : nullptr;
    menu->insertMenu(antes, recentes);
    connect(recentes, &MenuRecentes::escolhido, &tela, &FrmRecebimentoProposta::CarregaArquivo);
    // Each quotation the screen loads, by whatever way, joins the list once the command is over.
    auto ultima = std::make_shared<QString>();
    // `mudou` also comes without a new file, so the last path is kept to let only changes through.
    // It is shared because a lambda's own copies are const. An empty path is stored but not
    // listed, so reopening the same file afterwards counts as a new opening.
    connect(&tela.Tela(), &TelaProposta::mudou, &tela, [&tela, &preferencias, ultima] {
        const QString& caminho = tela.Tela().CaminhoArquivo();
        if (caminho == *ultima) return;
        *ultima = caminho;
        if (!caminho.isEmpty()) preferencias.AcrescentaRecente(caminho);
    });
}

void FabricaTelas::EsperaCadastro(QWidget* tela)
{
    // The proposal screen waits while the registration screen is open.
    tela->setEnabled(false);
    emit cadastroPedido();
    if (!m_cadastro) {
        tela->setEnabled(true);
        return;
    }
    // With `tela` as the context, the connection goes away if the proposal screen is destroyed
    // first, and the lambda cannot touch a dead screen.
    connect(m_cadastro, &QObject::destroyed, tela, [tela] { tela->setEnabled(true); });
}

QWidget* FabricaTelas::TelaProposta() const { return m_proposta; }

QWidget* FabricaTelas::TelaCadastro() const { return m_cadastro; }

void FabricaTelas::CarregaNaTelaProposta(const QString& caminho)
{
    if (m_proposta) m_proposta->CarregaArquivo(caminho);
}

void FabricaTelas::CarregaNaTelaCadastro(const QString& caminho)
{
    if (m_proposta) EsperaCadastro(m_proposta);
    else emit cadastroPedido();
    // If nobody opened the screen in answer to the signal, the pointer is null and the file is not
    // read.
    if (m_cadastro) m_cadastro->LeArquivo(caminho);
}

QWidget* FabricaTelas::CriaTelaCadastro(const QString& pastaPrograma, const QString& pastaExecutavel)
{
    auto* tela = new FrmCadForDados(m_area, m_identificacao, m_interacao, pastaPrograma, pastaExecutavel);
    m_cadastro = tela;
    connect(tela, &FrmCadForDados::fornecedorLido, this,
            [this](const QString& razaoSocial, bool pessoaJuridica, const QString& documentoExibido) {
                // The proposal screen, when open, shows the supplier just read.
                if (m_proposta) m_proposta->MostraFornecedorCadastro(razaoSocial, pessoaJuridica, documentoExibido);
            });
    QMdiArea* area = &m_area;
    // Re-enables every other child window, not only the proposal screen. The area is the context
    // and is captured by itself, so this does not depend on the factory.
    connect(tela, &FrmCadForDados::fechada, area, [area, tela] {
        // The screens that waited for the registration screen take input again.
        for (QMdiSubWindow* janela : area->subWindowList())
            if (janela->widget() && janela->widget() != tela) janela->widget()->setEnabled(true);
    });
    // Opened only after the connections are made, so that a supplier read while opening still
    // reaches the proposal screen.
    tela->Abre();
    return tela;
}
