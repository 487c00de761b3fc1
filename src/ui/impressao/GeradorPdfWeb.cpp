/*
 * Renders a document to PDF bytes and writes them to disk, each step running only if the one
 * before succeeded.
 */
#include "GeradorPdfWeb.h"

#include "MotorWeb.h"
#include "RenderizadorProposta.h"

#include "document/GravacaoDocumento.h"
#include "document/TextosImpressao.h"

#include <QDir>
#include <QFileInfo>

bool GravaBytesPdf(const QByteArray& pdf, const QString& destino, QString& erro)
{
    // A relative destination is resolved against the current folder, then split into folder and
    // name.
    const QFileInfo alvo(destino);
    if (!GravacaoDocumento::Grava(alvo.absolutePath(), alvo.fileName(), pdf)) {
        erro = TextosImpressao::PdfNaoGravado.arg(QDir::toNativeSeparators(alvo.absoluteFilePath()));
        return false;
    }
    return true;
}

bool GeradorPdfWeb::GravaPdf(const QByteArray& documento, const QString& destino, QString& erro)
{
    // Must come before the renderer is built.
    if (!MotorWebPodeIniciar(erro)) return false;
    RenderizadorProposta motor;
    if (!motor.Carrega(documento, erro)) return false;
    const auto pdf = motor.Pdf(erro);
    return pdf && GravaBytesPdf(*pdf, destino, erro);
}
