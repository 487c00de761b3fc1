#include "core/exchange/RegistroItem.h"

#include "core/common/CodigoPagina.h"

#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

constexpr quint64 OitoBrancos = 0x2020202020202020ULL;

quint64 Palavra(const char* p)
{
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

QByteArrayView AparaBrancos(QByteArrayView bytes)
{
    // Most of a description is padding: the blanks at the end are skipped many bytes at
    // a time, then one by one.
    const char* d = bytes.data();
    qsizetype inicio = 0;
    qsizetype fim = bytes.size();
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i brancos = _mm_set1_epi8(' ');
    auto blocoBranco = [&](qsizetype de) {
        const auto p = reinterpret_cast<const __m128i*>(d + de);
        const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(p), brancos);
        const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(p + 1), brancos);
        const __m128i c = _mm_cmpeq_epi8(_mm_loadu_si128(p + 2), brancos);
        const __m128i e = _mm_cmpeq_epi8(_mm_loadu_si128(p + 3), brancos);
        return _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, e))) == 0xFFFF;
    };
    if (fim >= 128 && blocoBranco(fim - 64)) {
        // A padded field: its text sits at the start and blanks fill the rest. The last
        // block holding text is found walking forward, the way the bytes lie in memory,
        // which the processor reads ahead of us; walking back over the padding is about
        // half as fast.
        const qsizetype ultimoBloco = fim - 64;
        qsizetype ateTexto = 0;
        qsizetype i = 0;
        for (; i + 64 <= ultimoBloco; i += 64)
            if (!blocoBranco(i)) ateTexto = i + 64;
        // Fewer than 64 bytes between the blocks looked at and the last one, known blank.
        for (; i < ultimoBloco; ++i)
            if (d[i] != ' ') ateTexto = ultimoBloco;
        fim = ateTexto;
    }
#endif
    while (fim >= 8 && Palavra(d + fim - 8) == OitoBrancos) fim -= 8;
    while (fim > 0 && d[fim - 1] == ' ') --fim;
    while (inicio < fim && d[inicio] == ' ') ++inicio;
    return bytes.sliced(inicio, fim - inicio);
}

QString DecodificaCampo(QByteArrayView bytes)
{
    return CodigoPagina::Decodifica(bytes);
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
    return DecodificaCampo(BytesAparados(campo));
}

void RegistroItem::Define(CampoItem campo, QStringView texto)
{
    const PosicaoCampo p = PosicaoDe(m_layout, campo);
    if (p.largura == 0) return;
    CodigoPagina::CodificaEm(texto, m_bytes.data() + p.inicio, p.largura);
}

void CopiaRegistro(QByteArray& registro, QByteArrayView dados)
{
    char* d = registro.data();
    const qsizetype n = qMin<qsizetype>(dados.size(), registro.size());
    if (n > 0) std::memcpy(d, dados.data(), size_t(n));
    if (n < registro.size()) std::memset(d + n, ' ', size_t(registro.size() - n));
}

void RegistroItem::DefineDados(QByteArrayView bytes)
{
    CopiaRegistro(m_bytes, bytes);
}

void RegistroItem::Limpa()
{
    m_bytes.fill(' ');
}

VistaRegistroItem::VistaRegistroItem(QByteArrayView dados, LayoutItem layout)
    : m_dados(dados), m_layout(layout == LayoutItem::Antigo ? LayoutItem::Antigo : LayoutItem::Atual)
{
}

QByteArrayView VistaRegistroItem::Bytes(CampoItem campo) const
{
    const PosicaoCampo p = PosicaoDe(m_layout, campo);
    if (p.largura == 0 || p.inicio + p.largura > m_dados.size()) return {};
    return m_dados.sliced(p.inicio, p.largura);
}

QByteArrayView VistaRegistroItem::BytesAparados(CampoItem campo) const
{
    const int c = int(campo);
    if (m_aparados && c >= 0 && c < QuantidadeCamposItem) return m_aparado[c];
    return AparaBrancos(Bytes(campo));
}

void VistaRegistroItem::AparaTodos()
{
    for (int c = 0; c < QuantidadeCamposItem; ++c) m_aparado[c] = AparaBrancos(Bytes(CampoItem(c)));
    m_aparados = true;
}

QString VistaRegistroItem::Texto(CampoItem campo) const
{
    return CodigoPagina::Decodifica(BytesAparados(campo));
}
