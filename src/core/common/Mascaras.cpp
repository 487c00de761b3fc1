/*
 * Moves text between the form a masked field shows and the bare characters in it. TextoExibido
 * does the central work: it starts from the mask's empty text and puts in only what NoLugar
 * accepts, so literals come from the mask and not from the input. Caracteres reads back through
 * it, while Digitos needs no mask. Nothing here keeps state between calls.
 */
#include "Mascaras.h"

namespace Mascaras {

namespace {
bool EhDigito(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

bool EhLugar(QChar c) { return c == LugarDigito || c == LugarAlfanumerico; }

QChar NoLugar(QChar lugar, QChar c)
{
    if (EhDigito(c)) return EhLugar(lugar) ? c : QChar();
    if (lugar != LugarAlfanumerico) return QChar();
    if (c >= u'A' && c <= u'Z') return c;
    if (c >= u'a' && c <= u'z') return QChar(c.unicode() - u'a' + u'A');
    return QChar();
}

QString Digitos(QStringView exibido)
{
    QString digitos;
    digitos.reserve(exibido.size());
    for (QChar c : exibido)
        if (EhDigito(c)) digitos.append(c);
    return digitos;
}

QString Caracteres(QStringView mascara, QStringView exibido)
{
    // Normalised first, so that texto has the mask's length and the same index serves both in the
    // loop below.
    const QString texto = TextoExibido(mascara, exibido);
    QString caracteres;
    caracteres.reserve(mascara.size());
    for (qsizetype i = 0; i < mascara.size(); ++i)
        if (EhLugar(mascara[i]) && texto[i] != Marcador) caracteres.append(texto[i]);
    return caracteres;
}

QString TextoVazio(QStringView mascara)
{
    QString vazio = mascara.toString();
    for (QChar& c : vazio)
        if (EhLugar(c)) c = Marcador;
    return vazio;
}

QString TextoExibido(QStringView mascara, QStringView texto)
{
    QString exibido = TextoVazio(mascara);
    if (texto.size() == mascara.size()) {
        for (qsizetype i = 0; i < mascara.size(); ++i) {
            if (!EhLugar(mascara[i])) continue;
            const QChar c = NoLugar(mascara[i], texto[i]);
            if (!c.isNull()) exibido[i] = c;
        }
        return exibido;
    }
    // A refused character is dropped and its place waits for the next one: "AB12" in the date mask
    // gives "12/__/____".
    qsizetype lugar = 0;
    for (QChar c : texto) {
        while (lugar < mascara.size() && !EhLugar(mascara[lugar])) ++lugar;
        if (lugar == mascara.size()) break;
        const QChar tomado = NoLugar(mascara[lugar], c);
        if (!tomado.isNull()) exibido[lugar++] = tomado;
    }
    return exibido;
}

QStringView MascaraTelefonePara(qsizetype digitos)
{
    return digitos > 10 ? MascaraCelular : MascaraTelefone;
}

QString TelefoneExibido(QStringView texto)
{
    // Reduced to digits first, so a number already shown in one form can move to the other.
    // Cutting it at eleven below also keeps fifteen bare digits from matching the mobile mask's
    // length, which TextoExibido would read place by place, losing those that stand under
    // literals.
    const QString digitos = Digitos(texto);
    // Digits more than the mobile form holds are not taken.
    return TextoExibido(MascaraTelefonePara(digitos.size()), QStringView(digitos).left(11));
}

} // namespace Mascaras
