#include "ui/app/MDIPrincipal.h"

#include "ui/app/FabricaTelas.h"
#include "ui/app/FrmExercicio.h"
#include "ui/platform/TelaComMenu.h"
#include "core/app/LinhaComando.h"
#include "core/app/TextosPrincipal.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include <utility>

MDIPrincipal::MDIPrincipal(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                           QWidget* parent)
    : QMainWindow(parent),
      m_identificacao(identificacao),
      m_interacao(interacao),
      m_pastaPrograma(std::move(pastaPrograma)),
      m_area(new QMdiArea(this)),
      m_fabrica(new FabricaTelas(*m_area, identificacao, interacao, this)),
      m_mnuMov(new QMenu(TextosPrincipal::MenuMovimentacao.toString(), this))
{
    setObjectName(QStringLiteral("MDIPrincipal"));
    setWindowTitle(TextosPrincipal::TituloJanela());
    m_area->setObjectName(QStringLiteral("AreaFilhas"));
    m_area->setBackground(palette().brush(QPalette::Dark));
    // A screen larger than the work area is scrolled to, never left off the screen.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);

    m_mnuMov->setObjectName(QStringLiteral("MnuMov"));
    const QStringView textos[3] = {TextosPrincipal::ItemEmissaoProposta, TextosPrincipal::ItemDadosCadastrais,
                                   TextosPrincipal::ItemSair};
    for (int i = 0; i < 3; ++i) {
        m_emissao[i] = m_mnuMov->addAction(textos[i].toString());
        m_emissao[i]->setObjectName(QStringLiteral("Emissao"));
        m_emissao[i]->setProperty("Index", i + 1);
    }
    connect(m_emissao[0], &QAction::triggered, this, &MDIPrincipal::AbreTelaProposta);
    connect(m_emissao[1], &QAction::triggered, this, &MDIPrincipal::AbreTelaCadastro);
    connect(m_emissao[2], &QAction::triggered, this, &QWidget::close);
    connect(m_fabrica, &FabricaTelas::propostaFechada, this, &MDIPrincipal::HabilitaMenus);
    connect(m_fabrica, &FabricaTelas::cadastroPedido, this, &MDIPrincipal::AbreTelaCadastro);

    menuBar()->addMenu(m_mnuMov);
    m_menuMostrado = m_mnuMov;
    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIPrincipal::MostraMenuDaTela);

    DesabilitaMenus();
}

MDIPrincipal::~MDIPrincipal()
{
    // The screens go first, while this window is still whole: their menus and activation
    // changes call back into it as they go.
    disconnect(m_area, nullptr, this, nullptr);
    delete m_area;
}

QAction* MDIPrincipal::Emissao(int indice) const
{
    return (indice >= 1 && indice <= 3) ? m_emissao[indice - 1] : nullptr;
}

QMdiSubWindow* MDIPrincipal::MostraTela(QWidget* tela, bool tamanhoFixo)
{
    QMdiSubWindow* janela = m_area->addSubWindow(tela);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setObjectName(tela->objectName() + QStringLiteral("_Janela"));
    if (tamanhoFixo) {
        janela->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        janela->adjustSize();
        janela->setFixedSize(janela->size());
    }
    janela->move(0, 0);
    janela->show();
    m_area->setActiveSubWindow(janela);
    return janela;
}

QMdiSubWindow* MDIPrincipal::JanelaDaTela(const QString& nomeTela) const
{
    for (QMdiSubWindow* janela : m_area->subWindowList())
        if (janela->widget() && janela->widget()->objectName() == nomeTela) return janela;
    return nullptr;
}

void MDIPrincipal::MostraMaximizada()
{
    // move() places the frame, so the title bar stays on the screen.
    if (const QScreen* tela = screen()) {
        move(tela->availableGeometry().topLeft());
        resize(tela->availableGeometry().size());
    }
    showMaximized();
}

void MDIPrincipal::AbreIdentificacao()
{
    auto* form = new FrmExercicio(m_identificacao, m_interacao);
    connect(form, &FrmExercicio::identificado, this, &MDIPrincipal::AbreTelaProposta);
    connect(form, &FrmExercicio::saidaPedida, this, &QWidget::close);
    QMdiSubWindow* janela = MostraTela(form);
    janela->move(form->PosicaoInicial());
    form->AplicaFoco();
}

QMdiSubWindow* MDIPrincipal::JanelaDe(const QWidget* tela) const
{
    if (!tela) return nullptr;
    for (QMdiSubWindow* janela : m_area->subWindowList())
        if (janela->widget() == tela) return janela;
    return nullptr;
}

template <typename Cria> void MDIPrincipal::AbreTelaUnica(QWidget* aberta, Cria cria)
{
    // Each screen exists once: asking for it again brings it forward.
    if (QMdiSubWindow* janela = JanelaDe(aberta)) {
        m_area->setActiveSubWindow(janela);
        return;
    }
    MostraTela(cria());
}

void MDIPrincipal::AbreTelaProposta()
{
    AbreTelaUnica(m_fabrica->TelaProposta(),
                  [this] { return m_fabrica->CriaTelaProposta(m_pastaPrograma); });
    if (m_arquivoInicial.isEmpty()) return;
    // Only once: a proposal screen opened again later starts empty, as always.
    const QString arquivo = std::exchange(m_arquivoInicial, QString());
    if (LinhaComando::TelaDoArquivo(arquivo) == LinhaComando::Tela::Cadastro)
        m_fabrica->CarregaNaTelaCadastro(arquivo);
    else
        m_fabrica->CarregaNaTelaProposta(arquivo);
}

void MDIPrincipal::AbreTelaCadastro()
{
    AbreTelaUnica(m_fabrica->TelaCadastro(),
                  [this] { return m_fabrica->CriaTelaCadastro(m_pastaPrograma, PastaExecutavel()); });
}

void MDIPrincipal::HabilitaMenus() { DefineMenusHabilitados(true); }

void MDIPrincipal::DesabilitaMenus() { DefineMenusHabilitados(false); }

void MDIPrincipal::DefineMenusHabilitados(bool habilitados)
{
    m_mnuMov->menuAction()->setEnabled(habilitados);
    m_mnuMov->setEnabled(habilitados);
    for (QAction* item : m_emissao) item->setEnabled(habilitados);
}

void MDIPrincipal::Salvar() {}
void MDIPrincipal::Excluir() {}
void MDIPrincipal::Cancelar() {}
void MDIPrincipal::Localizar() {}
void MDIPrincipal::Imprimir() {}
void MDIPrincipal::ajudar() {}

void MDIPrincipal::MostraMenuDaTela(QMdiSubWindow* janela)
{
    // A message box takes the activation away without another child becoming active:
    // the menu stays the one of the child that is still current.
    if (!janela) janela = m_area->currentSubWindow();
    QMenu* menu = m_mnuMov;
    if (janela) {
        if (const auto* tela = dynamic_cast<const TelaComMenu*>(janela->widget())) {
            if (QMenu* proprio = tela->MenuDaTela()) menu = proprio;
        }
    }
    if (menu == m_menuMostrado) return;
    if (m_menuMostrado) menuBar()->removeAction(m_menuMostrado->menuAction());
    menuBar()->addMenu(menu);
    m_menuMostrado = menu;
    if (menu != m_mnuMov)
        connect(menu, &QObject::destroyed, this, &MDIPrincipal::MenuDaTelaDestruido, Qt::UniqueConnection);
}

void MDIPrincipal::MenuDaTelaDestruido(QObject* menu)
{
    // The screen is going away with its menu, which has already left the bar.
    if (m_menuMostrado != menu) return;
    menuBar()->addMenu(m_mnuMov);
    m_menuMostrado = m_mnuMov;
}

void MDIPrincipal::closeEvent(QCloseEvent* evento)
{
    // Every screen gets its own close, as when each is closed by hand; a screen that would
    // lose typed work asks first, and a No keeps the application open.
    for (QMdiSubWindow* janela : m_area->subWindowList()) {
        if (!janela->close()) {
            evento->ignore();
            return;
        }
    }
    evento->accept();
}
