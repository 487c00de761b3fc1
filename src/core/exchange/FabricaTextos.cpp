#include "core/exchange/FabricaTextos.h"

#include "core/common/CodigoPagina.h"

#include <cstring>

namespace {

// Quantities, brands, units and short codes fit; a description does not, and is nearly
// never repeated.
constexpr qsizetype MaiorRepetido = 15;
// Enough places for the distinct quantities of a large quotation.
constexpr quint32 Lugares = 4096;
static_assert((Lugares & (Lugares - 1)) == 0, "a power of two, so a place is a mask away");

quint32 Espalha(QByteArrayView bytes)
{
    // FNV-1a: quick over a few bytes, and close values ("100", "101") fall far apart.
    quint32 h = 2166136261u;
    for (const char c : bytes) h = (h ^ quint8(c)) * 16777619u;
    return h ^ (h >> 15);
}

} // namespace

struct FabricaTextos::Entrada {
    char bytes[MaiorRepetido];
    qint8 tamanho = -1; // -1: an empty place
    QString texto;
};

FabricaTextos::FabricaTextos() = default;
FabricaTextos::~FabricaTextos() = default;

QString FabricaTextos::Texto(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return QString();
    if (bytes.size() > MaiorRepetido) return CodigoPagina::Decodifica(bytes);
    if (!m_repetidos) m_repetidos = std::make_unique<Entrada[]>(Lugares);
    Entrada& e = m_repetidos[Espalha(bytes) & (Lugares - 1)];
    if (e.tamanho == bytes.size() && std::memcmp(e.bytes, bytes.data(), size_t(bytes.size())) == 0) return e.texto;
    e.texto = CodigoPagina::Decodifica(bytes);
    std::memcpy(e.bytes, bytes.data(), size_t(bytes.size()));
    e.tamanho = qint8(bytes.size());
    return e.texto;
}

QString FabricaTextos::Texto(QByteArrayView bytes, const QString& conhecido)
{
    // Compared character by character as ASCII, which the code page decodes to itself.
    bool igual = !bytes.isEmpty() && bytes.size() == conhecido.size();
    for (qsizetype i = 0; igual && i < bytes.size(); ++i)
        igual = quint8(bytes[i]) < 0x80 && char16_t(bytes[i]) == conhecido[i].unicode();
    return igual ? conhecido : Texto(bytes);
}

QString FabricaTextos::Numero(qint64 valor)
{
    char digitos[24];
    qsizetype n = 0;
    // The magnitude as unsigned, so that the smallest qint64 does not overflow.
    quint64 m = valor < 0 ? quint64(0) - quint64(valor) : quint64(valor);
    do {
        digitos[n++] = char('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (valor < 0) digitos[n++] = '-';
    QString texto(n, Qt::Uninitialized);
    char16_t* destino = reinterpret_cast<char16_t*>(texto.data());
    for (qsizetype i = 0; i < n; ++i) destino[i] = char16_t(digitos[n - 1 - i]);
    return texto;
}
