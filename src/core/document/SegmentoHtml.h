#pragma once

#include <QString>
#include <QStringView>

// The pages are built from fixed segments: an indent of blanks, the text, then blanks up to
// the segment's width. The blanks are part of the file, never of the rendered page.
namespace SegmentoHtml {

// Appends the segment to `destino`. A text that does not fit carries no trailing blanks.
void Acrescenta(QString& destino, QStringView texto, int recuo, int largura);
QString Monta(QStringView texto, int recuo, int largura);

// A value shows in the page as typed: "&", "<" and ">" become character references.
QString Escapa(QStringView valor);

} // namespace SegmentoHtml
