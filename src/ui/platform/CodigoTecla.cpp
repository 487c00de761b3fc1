/*
 * Tries the named keys first, then Ctrl with a letter, and last the text the event carries.
 */
#include "ui/platform/CodigoTecla.h"

#include <QKeyEvent>

int CodigoTecla(const QKeyEvent& evento)
{
    switch (evento.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const auto mods = evento.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && evento.key() >= Qt::Key_A
        && evento.key() <= Qt::Key_Z)
        return evento.key() - Qt::Key_A + 1;
    const QString texto = evento.text();
    if (texto.isEmpty()) return 0;
    // Read as UCS-4, so a character stored as a surrogate pair gives its one code point and not
    // half of it.
    const char32_t c = texto.toUcs4().value(0);
    if (c < 32 || c == 127) return 0;
    return int(c);
}
