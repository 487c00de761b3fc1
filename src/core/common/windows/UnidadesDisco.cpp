#include "core/common/UnidadesDisco.h"

#include <windows.h>

#include <cwchar>
#include <iterator>

namespace {

// The volume's label; none for a drive without a disk or a network drive, whose label
// would cost a round trip to a server that may be gone.
QString Rotulo(const wchar_t* raiz)
{
    const UINT tipo = GetDriveTypeW(raiz);
    if (tipo == DRIVE_REMOTE || tipo == DRIVE_NO_ROOT_DIR || tipo == DRIVE_UNKNOWN) return {};
    // An empty removable drive must not bring up the system's "no disk" box.
    DWORD modoAnterior = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &modoAnterior);
    wchar_t nome[MAX_PATH + 1] = {};
    const BOOL leu = GetVolumeInformationW(raiz, nome, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0);
    SetThreadErrorMode(modoAnterior, nullptr);
    return leu ? QString::fromWCharArray(nome) : QString();
}

} // namespace

namespace UnidadesDisco {

QList<UnidadeDisco> Lista()
{
    // "C:\<NUL>D:\<NUL>...<NUL>": each drive's root, by letter.
    wchar_t raizes[26 * 4 + 1] = {};
    const DWORD tamanho = GetLogicalDriveStringsW(DWORD(std::size(raizes)), raizes);
    QList<UnidadeDisco> unidades;
    if (tamanho == 0 || tamanho >= std::size(raizes)) return unidades;
    for (const wchar_t* raiz = raizes; *raiz; raiz += wcslen(raiz) + 1) {
        const QString letra = QString::fromWCharArray(raiz, 1).toUpper();
        QString texto = letra + u':';
        const QString rotulo = Rotulo(raiz);
        if (!rotulo.isEmpty()) texto += QStringLiteral(" [%1]").arg(rotulo);
        unidades.append({letra + QStringLiteral(":/"), texto});
    }
    return unidades;
}

} // namespace UnidadesDisco
