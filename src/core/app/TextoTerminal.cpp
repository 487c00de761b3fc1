#include "core/app/TextoTerminal.h"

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
    QByteArray r;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto b = static_cast<unsigned char>(json[i]);
        int codigo = -1;
        if (b == 0x7F) {
            codigo = 0x7F;
        } else if (b == 0xC2 && i + 1 < json.size()) {
            const auto seguinte = static_cast<unsigned char>(json[i + 1]);
            if (seguinte >= 0x80 && seguinte <= 0x9F) codigo = seguinte;
        }
        if (codigo < 0) continue;
        if (r.isEmpty()) r.reserve(json.size() + 64);
        r.append(json.constData() + inicio, i - inicio);
        const char escape[] = {'\\', 'u', '0', '0', char(Hexa(codigo >> 4) | 0x20), char(Hexa(codigo) | 0x20)};
        r.append(escape, 6);
        i += codigo == 0x7F ? 0 : 1;
        inicio = i + 1;
    }
    if (inicio == 0) return json;
    r.append(json.constData() + inicio, json.size() - inicio);
    return r;
}

} // namespace TextoTerminal
