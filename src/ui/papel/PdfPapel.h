#pragma once

#include "core/document/PapelProposta.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace PdfPapel {

// The sheet every paper of ours is laid out on: A4 portrait with our margins.
void PreparaFolha(QPagedPaintDevice& dispositivo);

// The proposal's PDF, in memory: A4, the compiled-in font embedded, the process and the
// supplier in its title and author. Nothing, with `erro` for the person, when it could
// not be made. Needs the Gui application object (offscreen is enough).
std::optional<QByteArray> Gera(const PapelProposta& papel, QString& erro);

} // namespace PdfPapel
