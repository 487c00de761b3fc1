#include "DocumentoImpressao.h"

#include "FolhaImpressao.h"
#include "SegmentoHtml.h"
#include "TextosImpressao.h"

#include "common/CodigoPagina.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace DocumentoImpressao {

namespace {

// A page is a few megabytes at most (700 items of 8,000 characters); anything far larger
// is not one of ours.
constexpr qint64 TamanhoMaximoPagina = 256 * 1024 * 1024;

const QString kLinhaCabecalho = QStringLiteral("<tr class='info text-center'>");

// The declaration block starts with its rule and row (two fixed segments no other block
// writes with these widths) and ends before the trailing breaks of the page.
QString InicioRodape()
{
    return SegmentoHtml::Monta(u"<hr>", 12, 155) + SegmentoHtml::Monta(u"<div class='row'>", 12, 155);
}
QString FimRodape() { return SegmentoHtml::Monta(u"<br><br><br><br>", 12, 155); }

qsizetype PulaBrancos(const QString& t, qsizetype i)
{
    while (i < t.size() && t.at(i).isSpace()) ++i;
    return i;
}

QString Atributo(const QString& valor)
{
    return SegmentoHtml::Escapa(valor).replace(u'\'', QStringLiteral("&#39;"));
}

} // namespace

QString NomePdf(QStringView digitos, QStringView processoAno)
{
    static const QRegularExpression formato(QStringLiteral("^(\\d{6})/(\\d{4})$"));
    static const QRegularExpression soDigitos(QStringLiteral("^\\d{1,14}$"));
    const auto m = formato.match(processoAno);
    if (!m.hasMatch() || !soDigitos.match(digitos).hasMatch()) return QStringLiteral("Proposta.pdf");
    return QStringLiteral("Proposta_%1_%2_%3.pdf").arg(digitos, m.captured(2), m.captured(1));
}

QString CabecalhosEmThead(const QString& texto)
{
    static const QString tbody = QStringLiteral("<tbody>");
    QString r;
    r.reserve(texto.size() + 1024);
    qsizetype copiado = 0;
    for (qsizetype i = texto.indexOf(tbody); i >= 0; i = texto.indexOf(tbody, i + tbody.size())) {
        // The header rows are the body's first rows with the table's info class.
        qsizetype fim = i + tbody.size();
        qsizetype pos = PulaBrancos(texto, fim);
        while (QStringView(texto).mid(pos).startsWith(kLinhaCabecalho)) {
            const qsizetype fecha = texto.indexOf(QStringLiteral("</tr>"), pos);
            if (fecha < 0) break;
            fim = fecha + 5;
            pos = PulaBrancos(texto, fim);
        }
        if (fim == i + tbody.size()) continue;
        r += QStringView(texto).mid(copiado, i - copiado);
        r += u"<thead>";
        r += QStringView(texto).mid(i + tbody.size(), fim - i - tbody.size());
        r += u"</thead><tbody>";
        copiado = fim;
    }
    r += QStringView(texto).mid(copiado);
    return r;
}

namespace {

// Fixed column widths, the same for a table and for its continuation, so the last rows kept
// with the declaration line up with the rows above them.
const QString kColunasItens = QStringLiteral(
    "<colgroup><col style='width:4%'><col style='width:9%'><col style='width:29%'><col style='width:12%'>"
    "<col style='width:4%'><col style='width:10%'><col style='width:16%'><col style='width:16%'></colgroup>");
const QString kColunasLote = QStringLiteral(
    "<colgroup><col style='width:9%'><col style='width:31%'><col style='width:14%'><col style='width:4%'>"
    "<col style='width:10%'><col style='width:16%'><col style='width:16%'></colgroup>");
const QString kAbreTabela = QStringLiteral("<table class='table ");
// A lot of up to this many rows fits a sheet with room to spare, even with long descriptions.
constexpr qsizetype LinhasLoteCurto = 15;
// Text of rows that, in the narrowest layout (the description column about 38 characters
// wide), takes well under half a sheet: with the head, the totals and the declaration it
// still fits one.
constexpr qsizetype TextoCabeNaFolha = 1000;

// The item page's tables carry a "Seq." column; the lot tables do not.
bool TabelaDeItens(const QString& t, qsizetype abertura)
{
    const qsizetype fimCabecalho = t.indexOf(QStringLiteral("</thead>"), abertura);
    const qsizetype seq = t.indexOf(QStringLiteral("<strong>Seq.</strong>"), abertura);
    return seq >= 0 && (fimCabecalho < 0 || seq < fimCabecalho);
}

QString ComColunas(const QString& t)
{
    QString r;
    r.reserve(t.size() + 4096);
    qsizetype copiado = 0;
    for (qsizetype i = t.indexOf(kAbreTabela); i >= 0; i = t.indexOf(kAbreTabela, i + 1)) {
        const qsizetype fim = t.indexOf(u'>', i);
        if (fim < 0) break;
        const bool itens = TabelaDeItens(t, i);
        r += QStringView(t).mid(copiado, i - copiado);
        // A lot's table is marked, so paper keeps a short lot whole, its heading with its rows.
        if (!itens) {
            r += QStringLiteral("<table class='mero-lote ");
            r += QStringView(t).mid(i + 14, fim + 1 - i - 14);
        } else {
            r += QStringView(t).mid(i, fim + 1 - i);
        }
        r += itens ? kColunasItens : kColunasLote;
        copiado = fim + 1;
    }
    r += QStringView(t).mid(copiado);
    return r;
}

// The text a piece of the page shows, blanks between tags aside, in characters.
qsizetype TextoVisivel(QStringView t)
{
    qsizetype n = 0;
    bool emMarca = false;
    for (const QChar c : t) {
        if (c == u'<') emMarca = true;
        else if (c == u'>') emMarca = false;
        else if (!emMarca && !c.isSpace()) ++n;
    }
    return n;
}

// How many more "</div>" than "<div" a piece of the page has: the closers of blocks that
// started before it.
int FechosSobrando(QStringView t)
{
    return int(t.count(u"</div>")) - int(t.count(u"<div"));
}

// The declaration block kept whole and with the last rows of the table before it: those rows,
// the totals after the table and the declaration become one block the engine does not cut.
// `extra` goes before the declaration (the grand total). Without the expected pieces, the
// declaration alone is kept whole.
QString FechoComUltimasLinhas(QString corpo, const QString& extra)
{
    const qsizetype rodape = corpo.lastIndexOf(InicioRodape());
    if (rodape < 0) return corpo + extra;
    // The last breaks of the page; the same breaks inside the block, among other blanks,
    // would also match the padded segment.
    qsizetype fimRodape = corpo.lastIndexOf(FimRodape());
    if (fimRodape < rodape) fimRodape = -1;
    if (fimRodape < 0) fimRodape = corpo.size();
    // The declaration, signature and observations (at most 800 characters) always fit a sheet.
    const QString fecho = extra + QStringLiteral("<div class='mero-fecho mero-inteiro'>")
        + corpo.mid(rodape, fimRodape - rodape) + QStringLiteral("</div>");

    const qsizetype fimCorpo = corpo.lastIndexOf(QStringLiteral("</tbody>"), rodape);
    const qsizetype fimTabela = fimCorpo < 0 ? -1 : corpo.indexOf(QStringLiteral("</table>"), fimCorpo);
    const qsizetype inicioCorpo = fimCorpo < 0 ? -1 : corpo.lastIndexOf(QStringLiteral("<tbody>"), fimCorpo);
    const qsizetype abreTabela = inicioCorpo < 0 ? -1 : corpo.lastIndexOf(QStringLiteral("<table class='"), inicioCorpo);
    if (fimTabela < 0 || fimTabela > rodape || abreTabela < 0) {
        corpo.replace(rodape, fimRodape - rodape, fecho);
        return corpo;
    }
    // The last two item rows move into the block with the declaration. A table of no more
    // rows than that, or a short lot's table (which paper keeps whole anyway), goes whole
    // with the declaration instead, its head with it.
    const QString linha = SegmentoHtml::Monta(u"<tr>", 28, 152);
    const int colunas = TabelaDeItens(corpo, abreTabela) ? 8 : 7;
    const qsizetype linhas = QStringView(corpo).mid(inicioCorpo, fimCorpo - inicioCorpo).count(linha);
    const bool tabelaInteira = linhas <= 2 || (colunas == 7 && linhas <= LinhasLoteCurto);
    qsizetype primeira = fimCorpo;
    for (int n = 0; n < 2 && !tabelaInteira; ++n) primeira = corpo.lastIndexOf(linha, primeira - 1);
    const qsizetype aposTabela = fimTabela + 8;
    QStringView entre = QStringView(corpo).mid(aposTabela, rodape - aposTabela);
    // What follows the table inside its own blocks moves along; the closers of the blocks
    // around the table stay where they were.
    qsizetype corte = entre.size();
    for (int sobra = FechosSobrando(entre); sobra > 0 && corte > 0; --sobra)
        corte = qMax<qsizetype>(0, entre.left(corte).lastIndexOf(u"</div>"));

    // The engine keeps a block whole for sure only when it may not cut it at all, and then
    // a block taller than a sheet would lose its end: only rows with little text go that way;
    // longer ones are merely asked not to be cut.
    const QStringView movidas = tabelaInteira ? QStringView(corpo).mid(abreTabela, aposTabela - abreTabela)
                                              : QStringView(corpo).mid(primeira, fimCorpo - primeira);
    const QString abreFecho = TextoVisivel(movidas) <= TextoCabeNaFolha
        ? QStringLiteral("<div class='mero-fecho mero-inteiro'>")
        : QStringLiteral("<div class='mero-fecho'>");
    QString r;
    r.reserve(corpo.size() + fecho.size() + 4096);
    if (tabelaInteira) {
        r += QStringView(corpo).left(abreTabela);
        r += abreFecho;
        r += QStringView(corpo).mid(abreTabela, aposTabela - abreTabela);
        r += entre.left(corte);
        r += fecho;
        r += QStringLiteral("</div>");
        r += entre.mid(corte);
        r += QStringView(corpo).mid(fimRodape);
        return r;
    }
    // The last rows, the totals and the declaration become one last row of the table: the
    // engine keeps a row whole, and a row that starts a sheet gets the table's head above it.
    r += QStringView(corpo).left(primeira);
    r += QStringLiteral("<tr class='mero-fim'><td class='mero-fim' colspan='%1'>").arg(colunas);
    r += abreFecho;
    r += QStringLiteral("<table class='table table-bordered table-condensed table-striped mero-continua'>");
    r += colunas == 8 ? kColunasItens : kColunasLote;
    r += QStringLiteral("<tbody>");
    r += QStringView(corpo).mid(primeira, fimCorpo - primeira);
    r += QStringLiteral("</tbody></table>");
    r += entre.left(corte);
    r += fecho;
    r += QStringLiteral("</div></td></tr>");
    r += QStringView(corpo).mid(fimCorpo, aposTabela - fimCorpo);
    r += entre.mid(corte);
    r += QStringView(corpo).mid(fimRodape);
    return r;
}

} // namespace

std::optional<QString> Monta(const QList<QString>& paginas, const std::optional<QString>& totalGeral,
                             const QString& pastaPaginas)
{
    if (paginas.isEmpty()) return std::nullopt;
    const qsizetype fimHead = paginas.first().indexOf(QStringLiteral("</head>"));
    if (fimHead < 0) return std::nullopt;

    QString doc;
    qsizetype tamanho = 8192;
    for (const QString& p : paginas) tamanho += p.size() + 2048;
    doc.reserve(tamanho);
    // The base comes first in the head, so the pages' own link to their stylesheet already
    // goes to the pages' folder; our rules come last, over the stylesheet's.
    const qsizetype inicioHead = paginas.first().indexOf(QStringLiteral("<head>"));
    if (inicioHead < 0 || inicioHead > fimHead) return std::nullopt;
    const QString base = QUrl::fromLocalFile(QDir(pastaPaginas).absolutePath() + u'/').toString(QUrl::FullyEncoded);
    doc += QStringView(paginas.first()).left(inicioHead + 6);
    doc += QStringLiteral("<base href='") + Atributo(base) + QStringLiteral("'>");
    doc += QStringView(paginas.first()).mid(inicioHead + 6, fimHead - inicioHead - 6);
    doc += QStringLiteral("<style>\n") + FolhaImpressao() + QStringLiteral("</style>");
    doc += QStringLiteral("</head><body>");

    for (qsizetype n = 0; n < paginas.size(); ++n) {
        const QString& p = paginas[n];
        const qsizetype abre = p.indexOf(QStringLiteral("<body>"));
        const qsizetype fecha = p.lastIndexOf(QStringLiteral("</body>"));
        if (abre < 0 || fecha < abre) return std::nullopt;
        QString extra;
        if (totalGeral && n == paginas.size() - 1)
            extra = QStringLiteral("<div class='row mero-total-geral'><div class='col-md-12 text-right text-info'><h4>"
                                   "<strong>")
                + SegmentoHtml::Escapa(TextosImpressao::RotuloTotalGeral) + SegmentoHtml::Escapa(*totalGeral)
                + QStringLiteral("</strong></h4></div></div>");
        doc += QStringLiteral("<div class='mero-folha'>");
        doc += FechoComUltimasLinhas(ComColunas(CabecalhosEmThead(p.mid(abre + 6, fecha - abre - 6))), extra);
        doc += QStringLiteral("</div>");
    }
    doc += QStringLiteral("</body></html>\r\n");
    return doc;
}

std::optional<QByteArray> MontaDeArquivos(const PropostaImpressa& proposta, QString& erro)
{
    QList<QString> textos;
    for (const QString& caminho : proposta.paginas) {
        QFile f(caminho);
        if (!QFileInfo(caminho).isFile() || f.size() > TamanhoMaximoPagina || !f.open(QIODevice::ReadOnly)) {
            erro = TextosImpressao::PaginaIlegivel.arg(QDir::toNativeSeparators(caminho));
            return std::nullopt;
        }
        textos.append(CodigoPagina::Decodifica(f.readAll()));
    }
    if (textos.isEmpty()) {
        erro = TextosImpressao::SemProposta;
        return std::nullopt;
    }
    const QString pasta = QFileInfo(proposta.paginas.first()).absolutePath();
    const auto doc = Monta(textos, proposta.totalGeral, pasta);
    if (!doc) {
        erro = TextosImpressao::FalhaPreparo;
        return std::nullopt;
    }
    return CodigoPagina::Codifica(*doc);
}

} // namespace DocumentoImpressao
