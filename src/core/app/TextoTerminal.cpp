/*
 * Turns control characters into printable escapes, in UTF-16 text and in JSON already encoded as
 * UTF-8. Both routines look for the next control character, append the stretch before it in one
 * piece, then the escape, and after the last hit append the tail.
 */
#include "core/app/TextoTerminal.h"

#include <algorithm>
#include <cstring>

namespace TextoTerminal {

namespace {

constexpr bool Controle(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

constexpr char Hexa(int n) { return "0123456789ABCDEF"[n & 0xF]; }

} // namespace

void AcrescentaEscapado(QString& destino, QStringView texto)
{
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (!Controle(c)) continue;
        destino.append(texto.sliced(inicio, i - inicio));
        const char16_t escape[] = {u'\\', u'x', char16_t(Hexa(c >> 4)), char16_t(Hexa(c))};
        destino.append(QStringView(escape, 4));
        inicio = i + 1;
    }
    destino.append(texto.sliced(inicio));
}

QString Escapado(QStringView texto)
{
    QString r;
    AcrescentaEscapado(r, texto);
    return r;
}

QByteArray JsonEscapado(QByteArray json)
{
    // The bytes to look at are rare (0xC2 leads only U+0080-U+00BF): the search for each is
    // left to memchr and remembered until passed, so the whole text is scanned once for each.
    const char* const inicio = json.constData();
    const char* const fim = inicio + json.size();
    const auto busca = [&](const char* de, int byte) {
        const void* achado = de < fim ? std::memchr(de, byte, size_t(fim - de)) : nullptr;
        return achado ? static_cast<const char*>(achado) : fim;
    };
    const char* del = busca(inicio, 0x7F);
    const char* c2 = busca(inicio, 0xC2);
    QByteArray r;
    const char* copiado = inicio;
    while (del < fim || c2 < fim) {
        const char* p = std::min(del, c2);
        int codigo = 0x7F;
        qsizetype largura = 1;
        if (p == c2) {
            const auto seguinte = p + 1 < fim ? static_cast<unsigned char>(p[1]) : 0;
            // Moved on before the test below, whose continue would otherwise meet the same byte
            // for ever. The pair 0xC2 0xA0 is printable: it stays uncopied here and goes out with
            // the next stretch.
            c2 = busca(p + 1, 0xC2);
            if (seguinte < 0x80 || seguinte > 0x9F) continue;
            codigo = seguinte;
            largura = 2;
        } else {
            del = busca(p + 1, 0x7F);
        }
        if (r.isEmpty()) r.reserve(json.size() + 64);
        r.append(copiado, p - copiado);
        const char escape[] = {'\\', 'u', '0', '0', char(Hexa(codigo >> 4) | 0x20), char(Hexa(codigo) | 0x20)};
        r.append(escape, 6);
        copiado = p + largura;
    }
    // copiado moves only past an escape, so here nothing was replaced and the text returns as it
    // came.
    if (copiado == inicio) return json;
    r.append(copiado, fim - copiado);
    return r;
}

} // namespace TextoTerminal
