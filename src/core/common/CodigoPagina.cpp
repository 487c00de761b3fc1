#include "core/common/CodigoPagina.h"

#include "core/common/CodigoPaginaSistema.h"

#include <QHash>
#include <array>
#include <cstring>
#include <optional>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

struct Tabelas {
    std::array<char16_t, 256> paraUnicode{};
    QHash<char16_t, char> paraByte;
    // Whether bytes 0xA0-0xFF are the Latin-1 characters of the same number, as in
    // Windows-1252: then those characters are written without a look-up.
    bool latin1Acima = true;
};

// Taken from the system's own converter, so no code-page table is written by hand. Only a
// converter that gives every byte back from its character is taken, and only one that
// keeps ASCII as it is: plain text is read and written here without a look-up.
std::optional<Tabelas> MontaTabelas(unsigned codigoPagina)
{
    const auto caracteres = CodigoPaginaSistema::DecodificaBytes(codigoPagina);
    if (!caracteres) return std::nullopt;
    QString todos(256, Qt::Uninitialized);
    QByteArray bytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) {
        todos[b] = QChar((*caracteres)[size_t(b)]);
        bytes[b] = char(b);
    }
    if (CodigoPaginaSistema::Codifica(codigoPagina, todos) != bytes) return std::nullopt;
    for (int b = 0; b < 0x80; ++b)
        if ((*caracteres)[size_t(b)] != char16_t(b)) return std::nullopt;
    Tabelas t;
    t.paraUnicode = *caracteres;
    for (int b = 0x80; b < 256; ++b) {
        const char16_t u = t.paraUnicode[size_t(b)];
        t.paraByte.insert(u, char(b));
        if (b >= 0xA0 && u != char16_t(b)) t.latin1Acima = false;
    }
    return t;
}

QString TextoIndisponivel(unsigned codigoPagina)
{
    return QStringLiteral("O código de página Windows-%1, dos arquivos de cotação, de proposta e de cadastro, "
                          "não está disponível neste sistema. O MERO não pode ler nem gravar esses arquivos sem ele.")
        .arg(codigoPagina);
}

const Tabelas& tabelas()
{
    static const std::optional<Tabelas> t = MontaTabelas(CodigoPagina::NumeroWindows);
    // The programs check at their start and stop with the message; a text converted with a
    // stand-in table would be worse than stopping here.
    if (!t) qFatal("%s", qUtf8Printable(TextoIndisponivel(CodigoPagina::NumeroWindows)));
    return *t;
}

quint64 Palavra(const char* p)
{
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Whether any of the eight bytes is zero.
constexpr bool TemByteZero(quint64 w)
{
    return ((w - 0x0101010101010101ULL) & ~w & 0x8080808080808080ULL) != 0;
}

// Whether any byte lies in 0x80-0x9F, the only bytes where Windows-1252 and Latin-1 differ.
bool TemByteC1(QByteArrayView bytes)
{
    const char* d = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8)
        if (TemByteZero((Palavra(d + i) & 0xE0E0E0E0E0E0E0E0ULL) ^ 0x8080808080808080ULL)) return true;
    for (; i < n; ++i)
        if ((static_cast<unsigned char>(d[i]) & 0xE0) == 0x80) return true;
    return false;
}

char ByteDe(char16_t c, const Tabelas& t)
{
    if (c < 0x80) return char(c);
    if (c >= 0xA0 && c <= 0xFF && t.latin1Acima) return char(c);
    const auto it = t.paraByte.constFind(c);
    return it == t.paraByte.constEnd() ? '?' : *it;
}

} // namespace

namespace CodigoPagina {

QString Indisponivel(unsigned codigoPagina)
{
    if (codigoPagina == NumeroWindows) {
        static const bool disponivel = MontaTabelas(NumeroWindows).has_value();
        return disponivel ? QString() : TextoIndisponivel(codigoPagina);
    }
    return MontaTabelas(codigoPagina) ? QString() : TextoIndisponivel(codigoPagina);
}

void DecodificaEm(QByteArrayView bytes, char16_t* destino)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    const Tabelas& t = tabelas();
    // Text without bytes 0x80-0x9F is Latin-1: each byte is its character's number. Only
    // the rest goes through the table.
    if (t.latin1Acima && !TemByteC1(bytes)) {
        qsizetype i = 0;
#if defined(__SSE2__) || defined(_M_X64)
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= n; i += 16) {
            const __m128i dezesseis = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + i), _mm_unpacklo_epi8(dezesseis, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + i + 8), _mm_unpackhi_epi8(dezesseis, zero));
        }
#endif
        for (; i < n; ++i) destino[i] = char16_t(b[i]);
        return;
    }
    for (qsizetype i = 0; i < n; ++i) destino[i] = b[i] < 0x80 ? char16_t(b[i]) : t.paraUnicode[b[i]];
}

QString Decodifica(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return QString();
    QString s(bytes.size(), Qt::Uninitialized);
    DecodificaEm(bytes, reinterpret_cast<char16_t*>(s.data()));
    return s;
}

QByteArray Codifica(QStringView texto)
{
    // One byte per character: a surrogate pair is one character, written as one "?".
    qsizetype caracteres = texto.size();
    for (qsizetype k = 0; k + 1 < texto.size(); ++k)
        if (QChar::isHighSurrogate(texto[k].unicode()) && QChar::isLowSurrogate(texto[k + 1].unicode())) {
            --caracteres;
            ++k;
        }
    QByteArray r;
    r.resize(caracteres);
    CodificaEm(texto, r.data(), r.size());
    return r;
}

qsizetype PrimeiroForaDoCodigo(QStringView texto)
{
    const Tabelas& t = tabelas();
    for (qsizetype k = 0; k < texto.size(); ++k) {
        const char16_t c = texto[k].unicode();
        if (c == u'?') continue;
        if (QChar::isSurrogate(c) || ByteDe(c, t) == '?') return k;
    }
    return -1;
}

QString CaractereForaDoCodigo(QStringView texto)
{
    const qsizetype k = PrimeiroForaDoCodigo(texto);
    if (k < 0) return QString();
    const bool par = k + 1 < texto.size() && texto[k].isHighSurrogate() && texto[k + 1].isLowSurrogate();
    return texto.sliced(k, par ? 2 : 1).toString();
}

void CodificaEm(QStringView texto, char* destino, qsizetype largura)
{
    const Tabelas& t = tabelas();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    qsizetype k = 0;
    while (k < n && i < largura) {
#if defined(__SSE2__) || defined(_M_X64)
        // Most text is plain ASCII: eight characters at a time while none is above 0x7F.
        const auto* origem = reinterpret_cast<const char*>(texto.utf16());
        const __m128i acimaDe7F = _mm_set1_epi16(qint16(0xFF80));
        while (k + 8 <= n && i + 8 <= largura) {
            const __m128i oito = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + 2 * k));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(oito, acimaDe7F), _mm_setzero_si128())) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + i), _mm_packus_epi16(oito, oito));
            k += 8;
            i += 8;
        }
        if (k >= n || i >= largura) break;
#endif
        const char16_t c = texto[k].unicode();
        // A surrogate pair is one character the code page cannot hold: one "?".
        if (QChar::isHighSurrogate(c) && k + 1 < n && QChar::isLowSurrogate(texto[k + 1].unicode())) ++k;
        destino[i++] = ByteDe(c, t);
        ++k;
    }
    if (i < largura) std::memset(destino + i, ' ', size_t(largura - i));
}

} // namespace CodigoPagina
