#include "ui/proposal/JanelaVisualizacao.h"

#include "core/common/Interacao.h"
#include "core/document/FolhaImpressao.h"
#include "core/document/GravacaoPdf.h"
#include "core/document/TextosImpressao.h"
#include "ui/impressao/RenderizadorProposta.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace T = TextosImpressao;

JanelaVisualizacao::JanelaVisualizacao(PropostaImpressa proposta, Interacao& interacao, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_proposta(std::move(proposta)),
      m_interacao(interacao),
      m_motor(std::make_unique<RenderizadorProposta>())
{
    setObjectName(QStringLiteral("frm_VisualizarProposta"));
    setWindowTitle(T::TituloJanela);

    m_vista = new QWebEngineView(this);
    m_vista->setObjectName(QStringLiteral("WebVisualizacao"));
    m_vista->setPage(m_motor->Pagina());
    m_vista->setContextMenuPolicy(Qt::NoContextMenu);

    m_imprimir = new QPushButton(T::BotaoImprimir, this);
    m_imprimir->setObjectName(QStringLiteral("Cmd_Imprimir"));
    m_salvar = new QPushButton(T::BotaoSalvarPdf, this);
    m_salvar->setObjectName(QStringLiteral("Cmd_SalvarPdf"));
    connect(m_imprimir, &QPushButton::clicked, this, &JanelaVisualizacao::Imprime);
    connect(m_salvar, &QPushButton::clicked, this, &JanelaVisualizacao::SalvaPdf);
    connect(m_vista, &QWebEngineView::printFinished, this, [this](bool ok) {
        m_impressora.reset();
        m_imprimir->setEnabled(true);
        if (!ok) m_interacao.Mensagem(T::ImpressaoFalhou, T::TituloAviso, Icone::Erro);
        emit impressaoTerminada(ok);
    });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_imprimir);
    botoes->addWidget(m_salvar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(botoes);
    coluna->addWidget(m_vista, 1);
    resize(1000, 760);

    m_escolheImpressora = [this](QPrinter& impressora) {
        QPrintDialog dialogo(&impressora, this);
        dialogo.setWindowTitle(T::BotaoImprimir.chopped(3));
        return dialogo.exec() == QDialog::Accepted;
    };
}

JanelaVisualizacao::~JanelaVisualizacao()
{
    // The view lets go of the page before the page goes.
    m_vista->setPage(nullptr);
}

bool JanelaVisualizacao::Abre()
{
    QString erro;
    const auto documento = DocumentoImpressao::MontaDeArquivos(m_proposta, erro);
    if (!documento || !m_motor->Carrega(*documento, erro)) {
        m_interacao.Mensagem(erro, T::TituloAviso, Icone::Erro);
        return false;
    }
    return true;
}

void JanelaVisualizacao::Imprime()
{
    if (m_impressora) return; // one print at a time
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impressora->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(MargensA4.esquerda, MargensA4.topo, MargensA4.direita,
                                                    MargensA4.base),
                                          QPageLayout::Millimeter));
    impressora->setDocName(QFileInfo(m_proposta.nomePdf).completeBaseName());
    if (!m_escolheImpressora(*impressora)) return;
    m_impressora = std::move(impressora);
    m_imprimir->setEnabled(false);
    m_vista->print(m_impressora.get());
}

void JanelaVisualizacao::SalvaPdf()
{
    PedidoArquivo pedido;
    pedido.titulo = T::TituloSalvarPdf;
    pedido.pastaInicial = m_proposta.pastaPdf;
    pedido.filtros = {{T::FiltroPdf, T::PadraoPdf}};
    pedido.nomeSugerido = m_proposta.nomePdf;
    QString caminho = m_interacao.EscolheArquivoSalvar(pedido);
    if (caminho.isEmpty()) return;
    if (QFileInfo(caminho).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        caminho += QStringLiteral(".pdf");

    QString erro;
    // The engine works while this waits: no second press meanwhile.
    m_salvar->setEnabled(false);
    const auto pdf = m_motor->Pdf(erro);
    m_salvar->setEnabled(true);
    if (!pdf || !GravaPdfProposta(*pdf, caminho, erro)) {
        m_interacao.Mensagem(erro, T::TituloAviso, Icone::Erro);
        return;
    }
    m_interacao.Mensagem(T::PdfGravado.arg(QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath())),
                         T::TituloAviso, Icone::Informacao);
}
