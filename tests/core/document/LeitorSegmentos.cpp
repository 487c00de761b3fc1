/*
 * Compares a page with a list of expected pieces, moving one position along the text. Fixo and
 * Valor make the pieces; ConfereSegmentos rebuilds each one's full text, blanks included, and
 * returns at the first that differs.
 */
#include "LeitorSegmentos.h"

using namespace Qt::StringLiterals;

PecaPagina Fixo(const QString& nome, const QString& texto, int recuo, int largura)
{
    return {nome, texto, recuo, largura};
}

PecaPagina Valor(const QString& nome, const QString& texto) { return {nome, texto, -1, 0}; }

// Blanks are shown as middle dots, so that a difference in padding alone can be seen in the
// message.
static QString Mostra(QStringView s) { return u'"' + s.toString().replace(u' ', u'·') + u'"'; }

std::string ConfereSegmentos(const QString& texto, const QList<PecaPagina>& pecas, qsizetype inicio, bool ateOFim,
                             qsizetype* fim)
{
    qsizetype pos = inicio;
    for (const PecaPagina& p : pecas) {
        QString esperado;
        if (p.recuo < 0) {
            esperado = p.texto;
        } else {
            // Indent 2, text of 3 and width 10 leave 5 blanks; a negative rest means the expected
            // table itself is wrong.
            const qsizetype resto = p.largura - p.recuo - p.texto.size();
            if (resto < 0) return (p.nome + u": the table's own width is smaller than indent + text"_s).toStdString();
            esperado = QString(p.recuo, u' ') + p.texto + QString(resto, u' ');
        }
        const QStringView achado = QStringView(texto).mid(pos, esperado.size());
        if (achado != esperado)
            return (p.nome + u" at "_s + QString::number(pos) + u": expected "_s + Mostra(esperado) + u", found "_s
                    + Mostra(QStringView(texto).mid(pos, esperado.size() + 20)))
                .toStdString();
        pos += esperado.size();
    }
    // Set before the check of the end, so the caller gets it even when text is left over, but not
    // after a mismatch.
    if (fim) *fim = pos;
    if (ateOFim && pos != texto.size())
        return (u"text goes on after the table: "_s + Mostra(QStringView(texto).mid(pos, 60))).toStdString();
    return {};
}
