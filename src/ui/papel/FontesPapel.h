#pragma once

#include <QFont>
#include <QString>

// The typeface of the paper, compiled into the program (Liberation Sans, SIL Open Font
// License), so a proposal looks the same on every machine and its PDF embeds it. Needs the
// Gui application object.
namespace FontesPapel {

// The family the compiled-in faces were registered under; registered on first use.
QString Familia();

// The family at `pontos` points, bold when asked.
QFont Fonte(double pontos, bool negrito = false);

} // namespace FontesPapel
