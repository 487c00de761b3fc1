#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// What `mero-lct info` prints comes from a file: a control character in it (ESC, CR, a C1
// control) would reach the terminal and move the cursor, recolour or rewrite what is
// shown. Every such character is printed as its escape instead.
namespace TextoTerminal {

// The control characters (U+0000-U+001F, U+007F, U+0080-U+009F) as "\x" and two capital
// hexadecimal digits: ESC is "\x1B", CR "\x0D". Other text is appended as it is.
void AcrescentaEscapado(QString& destino, QStringView texto);
QString Escapado(QStringView texto);

// JSON text as QJsonDocument writes it (UTF-8), which escapes only U+0000-U+001F: DEL and
// the C1 controls, which can only stand inside its strings, become "\u007f", "\u009b"...
QByteArray JsonEscapado(QByteArray json);

} // namespace TextoTerminal
