/*
 * Lists the valid mounted volumes in the order Qt reports them, each with its cleaned root path
 * and display text.
 */
#include "core/common/UnidadesDisco.h"

#include <QDir>
#include <QStorageInfo>

namespace UnidadesDisco {

QList<UnidadeDisco> Lista()
{
    QList<UnidadeDisco> unidades;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid()) continue;
        const QString raiz = QDir::cleanPath(volume.rootPath());
        QString texto = QDir::toNativeSeparators(raiz);
        const QString nome = volume.displayName();
        // displayName() gives the root path for a volume without a name; the comparison avoids a
        // line such as "/ [/]".
        if (!nome.isEmpty() && QDir::cleanPath(nome) != raiz) texto += QStringLiteral(" [%1]").arg(nome);
        unidades.append({raiz, texto});
    }
    return unidades;
}

} // namespace UnidadesDisco
