#include "core/document/FolhaEstilo.h"

#include "core/document/GravacaoDocumento.h"
#include "core/document/PaginaProposta.h"
#include "core/document/SegmentosFolhaEstilo.h"

#include <QFile>

QByteArray TextoFolhaEstilo()
{
    const auto segmentos = SegmentosFolhaEstilo();
    qsizetype tamanho = 2;
    for (const auto s : segmentos) tamanho += qsizetype(s.size());
    QByteArray texto;
    texto.reserve(tamanho);
    for (const auto s : segmentos) texto.append(s.data(), qsizetype(s.size()));
    texto.append("\r\n");
    return texto;
}

bool GravaFolhaEstilo(const QString& pasta)
{
    const QString antiga = GravacaoDocumento::Caminho(pasta, QString::fromUtf16(NomePaginaUnica));
    if (QFile::exists(antiga)) QFile::remove(antiga);
    return GravacaoDocumento::Grava(pasta, QString::fromUtf16(NomeFolhaEstilo), TextoFolhaEstilo());
}
