#include "RegistroItem.h"

#include "common/CodigoPagina.h"

#include <cstring>

QByteArrayView AparaBrancos(QByteArrayView bytes)
{
    qsizetype inicio = 0;
    qsizetype fim = bytes.size();
    while (fim > inicio && bytes[fim - 1] == ' ') --fim;
    while (inicio < fim && bytes[inicio] == ' ') ++inicio;
    return bytes.sliced(inicio, fim - inicio);
}

RegistroItem::RegistroItem(LayoutItem layout)
    : m_layout(layout == LayoutItem::Antigo ? LayoutItem::Antigo : LayoutItem::Atual),
      m_bytes(TamRegistro(), ' ')
{
}

bool RegistroItem::TemCampo(CampoItem campo) const
{
    return PosicaoDe(m_layout, campo).largura > 0;
}

QByteArrayView RegistroItem::Bytes(CampoItem campo) const
{
    const PosicaoCampo p = PosicaoDe(m_layout, campo);
    return QByteArrayView(m_bytes.constData() + p.inicio, p.largura);
}

QByteArrayView RegistroItem::BytesAparados(CampoItem campo) const
{
    return AparaBrancos(Bytes(campo));
}

QString RegistroItem::Texto(CampoItem campo) const
{
    const QByteArrayView b = BytesAparados(campo);
    return b.isEmpty() ? QString() : CodigoPagina::Decodifica(b);
}

void RegistroItem::Define(CampoItem campo, QStringView texto)
{
    const PosicaoCampo p = PosicaoDe(m_layout, campo);
    if (p.largura == 0) return;
    CodigoPagina::CodificaEm(texto, m_bytes.data() + p.inicio, p.largura);
}

void RegistroItem::DefineDados(QByteArrayView bytes)
{
    char* d = m_bytes.data();
    const qsizetype n = qMin<qsizetype>(bytes.size(), m_bytes.size());
    if (n > 0) std::memcpy(d, bytes.data(), size_t(n));
    if (n < m_bytes.size()) std::memset(d + n, ' ', size_t(m_bytes.size() - n));
}

void RegistroItem::Limpa()
{
    m_bytes.fill(' ');
}
