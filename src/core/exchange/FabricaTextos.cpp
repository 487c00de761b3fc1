#include "core/exchange/FabricaTextos.h"

#include "core/common/CodigoPagina.h"

#include <cstdlib>

namespace {

// 64 KiB of characters a block: some eighty records of a realistic quotation.
constexpr qsizetype CaracteresPorBloco = 32 * 1024;
constexpr qsizetype MaiorTextoNoBloco = 1024;

} // namespace

char16_t* FabricaTextos::Reserva(qsizetype caracteres)
{
    // The block's own size counts the characters handed out, terminators included.
    if (m_bloco.d == nullptr || m_bloco.constAllocatedCapacity() - m_bloco.size < caracteres + 1)
        m_bloco = QString::DataPointer(QTypedArrayData<char16_t>::allocate(CaracteresPorBloco));
    return m_bloco.ptr + m_bloco.size;
}

QString FabricaTextos::Entrega(char16_t* inicio, qsizetype caracteres)
{
    inicio[caracteres] = u'\0';
    m_bloco.size += caracteres + 1;
    QString::DataPointer texto(m_bloco); // one more share of the block
    texto.ptr = inicio;
    texto.size = caracteres;
    return QString(std::move(texto));
}

QString FabricaTextos::Texto(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return QString();
    if (bytes.size() > MaiorTextoNoBloco) return CodigoPagina::Decodifica(bytes);
    char16_t* inicio = Reserva(bytes.size());
    CodigoPagina::DecodificaEm(bytes, inicio);
    return Entrega(inicio, bytes.size());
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
    char16_t* inicio = Reserva(n);
    for (qsizetype i = 0; i < n; ++i) inicio[i] = char16_t(digitos[n - 1 - i]);
    return Entrega(inicio, n);
}
