#include "Mascaras.h"

namespace Mascaras {

namespace {
bool EhDigito(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

QString Digitos(QStringView exibido)
{
    QString digitos;
    digitos.reserve(exibido.size());
    for (QChar c : exibido)
        if (EhDigito(c)) digitos.append(c);
    return digitos;
}

QString TextoVazio(QStringView mascara)
{
    QString vazio = mascara.toString();
    for (QChar& c : vazio)
        if (c == u'#') c = Marcador;
    return vazio;
}

QString TextoExibido(QStringView mascara, QStringView texto)
{
    QString exibido = TextoVazio(mascara);
    if (texto.size() == mascara.size()) {
        for (qsizetype i = 0; i < mascara.size(); ++i)
            if (mascara[i] == u'#' && EhDigito(texto[i])) exibido[i] = texto[i];
        return exibido;
    }
    qsizetype lugar = 0;
    for (QChar c : texto) {
        if (!EhDigito(c)) continue;
        while (lugar < mascara.size() && mascara[lugar] != u'#') ++lugar;
        if (lugar == mascara.size()) break;
        exibido[lugar++] = c;
    }
    return exibido;
}

QStringView MascaraTelefonePara(qsizetype digitos)
{
    return digitos > 10 ? MascaraCelular : MascaraTelefone;
}

QString TelefoneExibido(QStringView texto)
{
    const QString digitos = Digitos(texto);
    // Digits more than the mobile form holds are not taken.
    return TextoExibido(MascaraTelefonePara(digitos.size()), QStringView(digitos).left(11));
}

} // namespace Mascaras
