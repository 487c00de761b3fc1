/*
 * Reads written pages back for the tests and picks pieces out of them by pattern. Texto builds on
 * Bytes, so a file that cannot be opened gives an empty array, fails the line-end check and comes
 * out as a null text.
 */
#include "LeituraPagina.h"

#include "core/common/CodigoPagina.h"

#include <QFile>
#include <QRegularExpression>

namespace LeituraPagina {

QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString Texto(const QString& caminho)
{
    const QByteArray b = Bytes(caminho);
    if (!b.endsWith("\r\n")) return {};
    const QByteArray corpo = b.chopped(2);
    // A page is a single line: a break left inside makes it invalid.
    if (corpo.contains('\r') || corpo.contains('\n')) return {};
    return CodigoPagina::Decodifica(corpo);
}

QStringList Capturas(const QString& texto, const QString& padrao)
{
    QStringList r;
    auto it = QRegularExpression(padrao).globalMatch(texto);
    while (it.hasNext()) r.append(it.next().captured(1));
    return r;
}

} // namespace LeituraPagina

std::string Std(const QStringList& lista)
{
    std::string s = "{";
    // Gives {"a", "b"}, or {} for an empty list.
    for (qsizetype i = 0; i < lista.size(); ++i) s += (i ? ", \"" : "\"") + lista[i].toStdString() + "\"";
    return s + "}";
}
