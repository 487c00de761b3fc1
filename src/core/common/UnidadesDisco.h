#pragma once

#include <QList>
#include <QString>

// The drives a drive list offers, as the system names them: on Windows its drive letters
// (C:, D:, ...), every one the system reports, a drive without a disk in it too, as the
// Windows drive list shows them; elsewhere the mounted volumes. Each platform has its file.
struct UnidadeDisco {
    // The drive's root as a path ("C:/", "/", "/media/pendrive"): what the folder panel
    // goes to when the drive is chosen.
    QString raiz;
    // The line of the drive list: the drive and, when it has one, its name in brackets.
    QString texto;
};

namespace UnidadesDisco {

// In the system's own order (by letter on Windows).
QList<UnidadeDisco> Lista();

} // namespace UnidadesDisco
