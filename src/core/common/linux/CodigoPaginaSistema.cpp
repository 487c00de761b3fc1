/*
 * Converts between a Windows code page and UTF-16 with Qt's converters, giving no value when Qt
 * lacks the code page or a conversion fails.
 */
#include "core/common/CodigoPaginaSistema.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QByteArray NomeQt(unsigned codigoPagina)
{
    // 1252 becomes "windows-1252".
    return "windows-" + QByteArray::number(codigoPagina);
}

} // namespace

namespace CodigoPaginaSistema {

std::optional<std::array<char16_t, 256>> DecodificaBytes(unsigned codigoPagina)
{
    QStringDecoder decodificador(NomeQt(codigoPagina).constData());
    if (!decodificador.isValid()) return std::nullopt;
    std::array<char16_t, 256> caracteres{};
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        // Each byte on its own: a converter keeps no state between single-byte calls.
        const QString c = decodificador.decode(QByteArrayView(&byte, 1));
        // One byte without exactly one UTF-16 unit rejects the whole table, not just its own
        // entry.
        if (c.size() != 1 || decodificador.hasError()) return std::nullopt;
        caracteres[size_t(b)] = c[0].unicode();
    }
    return caracteres;
}

std::optional<QByteArray> Codifica(unsigned codigoPagina, QStringView texto)
{
    QStringEncoder codificador(NomeQt(codigoPagina).constData());
    if (!codificador.isValid()) return std::nullopt;
    // encode() converts lazily, when its result becomes a QByteArray; hasError() is meaningful
    // after that.
    QByteArray bytes = codificador.encode(texto);
    if (codificador.hasError()) return std::nullopt;
    return bytes;
}

} // namespace CodigoPaginaSistema
