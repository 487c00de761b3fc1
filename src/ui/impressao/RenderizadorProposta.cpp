#include "RenderizadorProposta.h"

#include "document/FolhaImpressao.h"
#include "document/TextosImpressao.h"

#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// Generous bounds: a 700-item lot document lays out in a few seconds; a dead engine must
// still give the command back.
constexpr int LimiteCargaMs = 180000;
constexpr int LimitePdfMs = 300000;

} // namespace

RenderizadorProposta::RenderizadorProposta(QObject* parent) : QObject(parent)
{
    // Off the record: no cache or cookies on disk, nothing shared between runs.
    m_perfil = new QWebEngineProfile(this);
    m_pagina = new QWebEnginePage(m_perfil, this);
    // The document is ours and static: it needs no script, no plugin, no network.
    QWebEngineSettings* ajustes = m_pagina->settings();
    ajustes->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    ajustes->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    ajustes->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    ajustes->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    connect(m_pagina, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus estado, int) {
                if (estado != QWebEnginePage::NormalTerminationStatus) m_processoCaiu = true;
            });
}

RenderizadorProposta::~RenderizadorProposta()
{
    // The page goes before its profile.
    delete m_pagina;
    m_pagina = nullptr;
}

bool RenderizadorProposta::Espera(bool& pronto, int limiteMs)
{
    if (pronto) return true;
    QEventLoop laco;
    QTimer prazo;
    prazo.setSingleShot(true);
    connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, &laco, [&] {
        if (pronto || m_processoCaiu) laco.quit();
    });
    prazo.start(limiteMs);
    vigia.start(20);
    laco.exec();
    return pronto && !m_processoCaiu;
}

bool RenderizadorProposta::Carrega(const QByteArray& documento, QString& erro)
{
    erro = TextosImpressao::FalhaPreparo;
    if (!m_pasta.isValid()) return false;
    const QString caminho = m_pasta.filePath(QStringLiteral("proposta-impressa.html"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(documento) != documento.size())
        return false;
    arquivo.close();

    bool pronto = false, ok = false;
    const auto ligacao = connect(m_pagina, &QWebEnginePage::loadFinished, this, [&](bool sucesso) {
        ok = sucesso;
        pronto = true;
    });
    m_processoCaiu = false;
    m_pagina->load(QUrl::fromLocalFile(caminho));
    const bool terminou = Espera(pronto, LimiteCargaMs);
    disconnect(ligacao);
    if (!terminou) m_pagina->triggerAction(QWebEnginePage::Stop);
    if (!terminou || !ok) return false;
    erro.clear();
    return true;
}

std::optional<QByteArray> RenderizadorProposta::Pdf(QString& erro)
{
    erro = TextosImpressao::FalhaPreparo;
    const QPageLayout folha(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                            QMarginsF(MargensA4.esquerda, MargensA4.topo, MargensA4.direita, MargensA4.base),
                            QPageLayout::Millimeter);
    // The callback may come after this call has given up; it then finds the flag gone.
    auto estado = std::make_shared<std::pair<bool, QByteArray>>(false, QByteArray());
    m_pagina->printToPdf(
        [estado](const QByteArray& bytes) {
            estado->second = bytes;
            estado->first = true;
        },
        folha);
    if (!Espera(estado->first, LimitePdfMs) || estado->second.isEmpty()) return std::nullopt;
    erro.clear();
    return estado->second;
}
