/*
 * Splits the destination into folder and file name for GravacaoDocumento::Grava and, on failure,
 * builds the message around the full path.
 */
#include "core/document/GravacaoPdf.h"

#include "core/document/GravacaoDocumento.h"
#include "core/document/TextosImpressao.h"

#include <QDir>
#include <QFileInfo>

bool GravaPdfProposta(const QByteArray& pdf, const QString& destino, QString& erro)
{
    const QFileInfo alvo(destino);
    QString motivo;
    if (GravacaoDocumento::Grava(alvo.absolutePath(), alvo.fileName(), pdf, &motivo)) return true;
    erro = TextosImpressao::PdfNaoGravado.arg(QDir::toNativeSeparators(alvo.absoluteFilePath()));
    // A destination ending in a slash has an empty file name, which Grava refuses without a
    // reason.
    if (!motivo.isEmpty()) erro += QStringLiteral("\n\n") + motivo;
    return false;
}
