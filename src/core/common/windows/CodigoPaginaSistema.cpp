#include "core/common/CodigoPaginaSistema.h"

#include <windows.h>

namespace CodigoPaginaSistema {

std::optional<std::array<char16_t, 256>> DecodificaBytes(unsigned codigoPagina)
{
    std::array<char16_t, 256> caracteres{};
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        wchar_t c[2] = {};
        // MB_ERR_INVALID_CHARS: a byte the code page does not define fails instead of
        // turning into a default character.
        const int n = MultiByteToWideChar(codigoPagina, MB_ERR_INVALID_CHARS, &byte, 1, c, 2);
        if (n != 1) return std::nullopt;
        caracteres[size_t(b)] = char16_t(c[0]);
    }
    return caracteres;
}

std::optional<QByteArray> Codifica(unsigned codigoPagina, QStringView texto)
{
    if (texto.isEmpty()) {
        // The call cannot tell an empty text from a failure: ask the system whether it
        // knows the code page at all.
        CPINFO informacao;
        if (!GetCPInfo(codigoPagina, &informacao)) return std::nullopt;
        return QByteArray();
    }
    const auto* origem = reinterpret_cast<const wchar_t*>(texto.utf16());
    const int tamanho = int(texto.size());
    // No best fit: a character the code page lacks would otherwise become a look-alike
    // that reads as something the person did not type.
    const int n = WideCharToMultiByte(codigoPagina, WC_NO_BEST_FIT_CHARS, origem, tamanho, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::nullopt;
    QByteArray bytes(n, Qt::Uninitialized);
    BOOL faltou = FALSE;
    if (WideCharToMultiByte(codigoPagina, WC_NO_BEST_FIT_CHARS, origem, tamanho, bytes.data(), n, nullptr, &faltou) != n
        || faltou)
        return std::nullopt;
    return bytes;
}

} // namespace CodigoPaginaSistema
