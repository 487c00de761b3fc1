#include "ui/app/MDIPrincipal.h"

#include "ui/app/FabricaTelas.h"
#include "ui/app/FrmExercicio.h"
#include "ui/app/JanelaAjuda.h"
#include "ui/platform/Preferencias.h"
#include "ui/platform/TelaComMenu.h"
#include "core/app/LinhaComando.h"
#include "core/app/TextosAjuda.h"
#include "core/app/TextosPrincipal.h"
#include "core/common/Interacao.h"
#include "core/common/PastasTrabalho.h"

#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QDataStream>

#include <utility>

MDIPrincipal::MDIPrincipal(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                           QWidget* parent)
    : QMainWindow(parent),
      m_identificacao(identificacao),
      m_interacao(interacao),
      m_pastaPrograma(std::move(pastaPrograma)),
      m_area(new QMdiArea(this)),
      m_fabrica(new FabricaTelas(*m_area, identificacao, interacao, this)),
      m_mnuMov(new QMenu(TextosPrincipal::MenuMovimentacao.toString(), this)),
      m_mnuAjuda(new QMenu(TextosAjuda::MenuAjuda, this))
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
    // Help stays at the right of whichever screen's menu shows, enabled from the start.
    m_mnuAjuda->setObjectName(QStringLiteral("MnuAjuda"));
    QAction* comoUsar = m_mnuAjuda->addAction(TextosAjuda::ItemComoUsar);
    comoUsar->setObjectName(QStringLiteral("mnu_ComoUsar"));
    comoUsar->setShortcut(Qt::Key_F1);
    comoUsar->setShortcutContext(Qt::ApplicationShortcut);
    connect(comoUsar, &QAction::triggered, this, &MDIPrincipal::ComoUsar);
    QAction* sobre = m_mnuAjuda->addAction(TextosAjuda::ItemSobre);
    sobre->setObjectName(QStringLiteral("mnu_Sobre"));
    connect(sobre, &QAction::triggered, this, &MDIPrincipal::Sobre);
    menuBar()->addMenu(m_mnuAjuda);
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
    // Where the person left this screen last time, while that still lies in the area.
    if (m_preferencias) {
        const QByteArray lugar = m_preferencias->Geometria(tela->objectName());
        QDataStream leitura(lugar);
        QPoint ponto;
        leitura >> ponto;
        if (!lugar.isEmpty() && leitura.status() == QDataStream::Ok && ponto.x() >= 0 && ponto.y() >= 0
            && ponto.x() < std::max(m_area->width(), 1) && ponto.y() < std::max(m_area->height(), 1))
            janela->move(ponto);
        janela->installEventFilter(this);
    }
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

void MDIPrincipal::DefinePreferencias(Preferencias* preferencias)
{
    m_preferencias = preferencias;
    m_fabrica->DefinePreferencias(preferencias);
}

void MDIPrincipal::DefinePastaRascunhos(const QString& pasta) { m_fabrica->DefinePastaRascunhos(pasta); }

bool MDIPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    // A screen closing leaves its place for the next time it opens.
    if (evento->type() == QEvent::Close && m_preferencias) {
        if (auto* janela = qobject_cast<QMdiSubWindow*>(objeto); janela && janela->widget()) {
            QByteArray lugar;
            QDataStream escrita(&lugar, QIODevice::WriteOnly);
            escrita << janela->pos();
            m_preferencias->DefineGeometria(janela->widget()->objectName(), lugar);
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void MDIPrincipal::ComoUsar()
{
    if (!m_ajuda) m_ajuda = new JanelaAjuda(this);
    m_ajuda->show();
    m_ajuda->raise();
    m_ajuda->activateWindow();
}

void MDIPrincipal::Sobre()
{
    const QString texto = TextosAjuda::TextoSobre.arg(
        LinhaComando::TextoVersao(), QDir::toNativeSeparators(PastasTrabalho::PastaArquivos(m_pastaPrograma)),
        QDir::toNativeSeparators(PastasTrabalho::PastaCadastro(m_pastaPrograma)));
    m_interacao.Mensagem(texto, TextosAjuda::TituloSobre, Icone::Informacao);
}

void MDIPrincipal::MostraMaximizada()
{
    // The size and place the window had when it last closed, maximised or not.
    if (m_preferencias && restoreGeometry(m_preferencias->Geometria(objectName()))) {
        show();
        return;
    }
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
    if (m_preferencias) {
        if (const auto ultima = m_preferencias->UltimaIdentificacao()) form->OfereceIdentificacao(*ultima);
        // Remembered before the proposal screen opens, which may read it.
        connect(form, &FrmExercicio::identificado, this,
                [this] { m_preferencias->DefineUltimaIdentificacao(m_identificacao); });
    }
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
    menuBar()->insertMenu(m_mnuAjuda->menuAction(), menu);
    m_menuMostrado = menu;
    if (menu != m_mnuMov)
        connect(menu, &QObject::destroyed, this, &MDIPrincipal::MenuDaTelaDestruido, Qt::UniqueConnection);
}

void MDIPrincipal::MenuDaTelaDestruido(QObject* menu)
{
    // The screen is going away with its menu, which has already left the bar.
    if (m_menuMostrado != menu) return;
    menuBar()->insertMenu(m_mnuAjuda->menuAction(), m_mnuMov);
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
    if (m_preferencias) m_preferencias->DefineGeometria(objectName(), saveGeometry());
}
