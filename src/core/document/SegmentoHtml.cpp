/*
 * Pads page text to fixed widths and escapes values for HTML. Padding counts the characters it
 * receives, so a value must be escaped before it is padded.
 */
#include "core/document/SegmentoHtml.h"

namespace SegmentoHtml {

void Acrescenta(QString& destino, QStringView texto, int recuo, int largura)
{
    destino.append(QString(qMax(recuo, 0), u' '));
    destino.append(texto);
    // Width 10, indent 2 and a text of 5 leave 3 blanks.
    const qsizetype resto = qsizetype(largura) - qMax(recuo, 0) - texto.size();
    if (resto > 0) destino.append(QString(resto, u' '));
}

QString Monta(QStringView texto, int recuo, int largura)
{
    QString s;
    Acrescenta(s, texto, recuo, largura);
    return s;
}

QString Escapa(QStringView valor)
{
    QString s;
    s.reserve(valor.size());
    // A single pass over the input, so the "&" of an inserted reference is not escaped again.
    for (const QChar c : valor) {
        switch (c.unicode()) {
        case u'&':
            s.append(u"&amp;");
            break;
        case u'<':
            s.append(u"&lt;");
            break;
        case u'>':
            s.append(u"&gt;");
            break;
        default:
            s.append(c);
        }
    }
    return s;
}

} // namespace SegmentoHtml
