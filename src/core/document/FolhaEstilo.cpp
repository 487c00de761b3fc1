/*
 * Joins the stylesheet's segments into one buffer and writes it into the proposal's folder, after
 * clearing away a single page left there.
 */
#include "core/document/FolhaEstilo.h"

#include "core/document/GravacaoDocumento.h"
#include "core/document/PaginaProposta.h"
#include "core/document/SegmentosFolhaEstilo.h"

#include <QFile>
#include <QFileInfo>

QByteArray TextoFolhaEstilo()
{
    const auto segmentos = SegmentosFolhaEstilo();
    // Starts at 2 for the closing CR LF, so the reserve covers the whole text.
    qsizetype tamanho = 2;
    for (const auto s : segmentos) tamanho += qsizetype(s.size());
    QByteArray texto;
    texto.reserve(tamanho);
    for (const auto s : segmentos) texto.append(s.data(), qsizetype(s.size()));
    texto.append("\r\n");
    return texto;
}

bool GravaFolhaEstilo(const QString& pasta, QString* erro)
{
    const QString antiga = GravacaoDocumento::Caminho(pasta, QString::fromUtf16(NomePaginaUnica));
    const QFileInfo info(antiga);
    // isFile() follows a link to its target, hence the separate link test.
    if (info.isFile() && !info.isSymLink()) QFile::remove(antiga);
    return GravacaoDocumento::Grava(pasta, QString::fromUtf16(NomeFolhaEstilo), TextoFolhaEstilo(), erro);
}
