/*
 * Keeps drive and folder in step from either side: a new folder brings the drive of its volume, a
 * new drive brings back the folder last recorded for it. Both write one table keyed by the cleaned
 * volume root, so paths are cleaned before use as keys.
 */
#include "core/common/EscolhaDiretorio.h"

#include "core/common/Avisos.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

EscolhaDiretorio::EscolhaDiretorio(Interacao& interacao) : m_interacao(interacao) {}

void EscolhaDiretorio::DefinePasta(const QString& pasta)
{
    m_pasta = QDir::cleanPath(pasta);
    m_unidade = UnidadeDe(m_pasta);
    m_ultimaPasta.insert(m_unidade, m_pasta);
}

bool EscolhaDiretorio::MudaUnidade(const QString& raiz)
{
    // Set before the check, so a refused drive stays chosen while m_pasta still lies on the former
    // one.
    m_unidade = QDir::cleanPath(raiz);
    if (!UnidadeLegivel(m_unidade)) {
        m_interacao.Mensagem(TextoParticaoInvalida.toString(), QString::fromUtf16(TituloAtencao),
                             Icone::Informacao);
        return false;
    }
    const QString lembrada = m_ultimaPasta.value(m_unidade);
    const QFileInfo info(lembrada);
    // The remembered folder may be gone or unreadable by now; the drive's root then replaces it in
    // the table too.
    m_pasta = (!lembrada.isEmpty() && info.isDir() && info.isReadable()) ? lembrada : m_unidade;
    m_ultimaPasta.insert(m_unidade, m_pasta);
    return true;
}

bool EscolhaDiretorio::UnidadeLegivel(const QString& raiz)
{
    if (raiz.isEmpty()) return false;
    const QFileInfo info(raiz);
    if (!info.isDir() || !info.isReadable()) return false;
    // An unmounted drive leaves its empty mount point behind: that folder is not the drive.
    const QStorageInfo volume(raiz);
    return volume.isValid() && volume.isReady()
           && QDir::cleanPath(volume.rootPath()) == QDir::cleanPath(raiz);
}

QString EscolhaDiretorio::UnidadeDe(const QString& pasta)
{
    // A folder that is gone still belongs to the drive of its nearest existing parent.
    QString existente = QDir::cleanPath(pasta);
    while (!QFileInfo::exists(existente)) {
        const QString pai = QFileInfo(existente).path();
        // A root is its own parent, which ends the climb.
        if (pai == existente) break;
        existente = pai;
    }
    const QStorageInfo volume(existente);
    if (volume.isValid()) return QDir::cleanPath(volume.rootPath());
    return QDir::cleanPath(QDir::rootPath());
}
