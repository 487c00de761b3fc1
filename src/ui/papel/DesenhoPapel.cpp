/*
 * Lays a proposal out on sheets once, in the constructor, and paints the stored result on demand.
 * Construction runs in a fixed order: scale and fonts, column widths, lines per row, block
 * heights, then the split into sheets, each step reading fields set by the earlier ones. The split
 * yields pieces with a position and a range of lines, and painting walks them and lays their texts
 * out again. Measuring and painting therefore have to agree on fonts, widths, gaps and wrapping,
 * which is why several routines do both, with a null painter meaning measure.
 */
#include "ui/papel/DesenhoPapel.h"

#include "ui/papel/FontesPapel.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

using P = PapelProposta;

// The pages' colours (the stylesheet's text, "info" band and table rules), so paper and
// page look alike.
const QColor CorTexto(0x33, 0x33, 0x33);
const QColor CorInfo(0x31, 0x70, 0x8f);
const QColor FundoInfo(0xd9, 0xed, 0xf7);
const QColor BordaInfo(0xbc, 0xe8, 0xf1);
const QColor BordaTabela(0xdd, 0xdd, 0xdd);
const QColor FundoListra(0xf9, 0xf9, 0xf9);
const QColor CorRegua(0xdd, 0xdd, 0xdd);

// A text taken from a file may carry line breaks and tabs; the page shows them as blanks.
QString Limpo(const QString& texto)
{
    for (const QChar c : texto)
        if (c < u' ') {
            // Each control character becomes one blank, so the length and every character offset
            // stay the same. A text without any is returned as it came.
            QString t = texto;
            for (QChar& d : t)
                if (d < u' ') d = u' ';
            return t;
        }
    return texto;
}

Qt::Alignment Alinhamento(P::Alinhamento a)
{
    switch (a) {
    case P::Alinhamento::Centro: return Qt::AlignHCenter;
    case P::Alinhamento::Direita: return Qt::AlignRight;
    // Left is also the fallback after the switch, for a value none of the cases name.
    case P::Alinhamento::Esquerda: break;
    }
    return Qt::AlignLeft;
}

// Between words first; a word wider than its whole column is the only one cut, unless
// the text must never be cut (a number, a header word): then it is never wrapped inside.
QTextOption Opcao(Qt::Alignment alinhamento, QTextOption::WrapMode modo = QTextOption::WrapAtWordBoundaryOrAnywhere)
{
    QTextOption o(alinhamento);
    o.setWrapMode(modo);
    return o;
}

// Lays a paragraph out in `largura` and, with a painter, paints it at `origem`; its height.
double Paragrafo(QPainter* p, QPaintDevice* d, const QString& texto, const QFont& fonte, Qt::Alignment alinhamento,
                 QPointF origem, double largura, const QColor& cor,
                 const QList<QTextLayout::FormatRange>& formatos = {},
                 QTextOption::WrapMode modo = QTextOption::WrapAtWordBoundaryOrAnywhere)
{
    // Cleaning keeps the offsets, so format ranges computed on the raw text still fall on the
    // right characters.
    QTextLayout l(Limpo(texto), fonte, d);
    l.setTextOption(Opcao(alinhamento, modo));
    l.setFormats(formatos);
    l.beginLayout();
    double h = 0;
    for (QTextLine linha = l.createLine(); linha.isValid(); linha = l.createLine()) {
        // The width is what breaks the text: it must be set before the height is read and before
        // the next line is asked for, since that one starts where this one ended.
        linha.setLineWidth(largura);
        linha.setPosition(QPointF(0, h));
        h += linha.height();
    }
    l.endLayout();
    // The layout is the same with or without a painter, so a height measured beforehand matches
    // what is painted later, given the same arguments.
    if (p) {
        p->setPen(cor);
        l.draw(p, origem);
    }
    return h;
}

QList<QTextLayout::FormatRange> Negrito(int inicio, int tamanho)
{
    // Only the weight is set, so the range keeps the family, size and colour of the paragraph
    // around it.
    QTextLayout::FormatRange r;
    r.start = inicio;
    r.length = tamanho;
    r.format.setFontWeight(QFont::Bold);
    return {r};
}

} // namespace

DesenhoPapel::DesenhoPapel(const PapelProposta& papel, QPaintDevice& dispositivo)
    : m_papel(papel), m_dispositivo(dispositivo)
{
    // Device units per millimetre, from 25.4 mm to the inch: at 1200 dpi one millimetre is about
    // 47.2 units. The vertical resolution serves horizontal measures too.
    m_pxPorMm = dispositivo.logicalDpiY() / 25.4;
    m_largura = dispositivo.width();
    // The foot of each sheet holds its number only.
    m_altura = dispositivo.height() - Mm(7);
    m_fonteTabela = FontesPapel::Fonte(8);
    m_fonteTabelaNegrito = FontesPapel::Fonte(8, true);
    m_fonteTexto = FontesPapel::Fonte(9);
    m_fonteTextoNegrito = FontesPapel::Fonte(9, true);
    m_fonteOrgao = FontesPapel::Fonte(13, true);
    m_fonteSubtitulo = FontesPapel::Fonte(11);
    m_fonteTotal = FontesPapel::Fonte(10.5, true);
    m_fontePequena = FontesPapel::Fonte(7.5);
    m_fontePequenaNegrito = FontesPapel::Fonte(7.5, true);
    // The one line height for table rows: both the height of a row and the place of each line
    // inside it are multiples of this value.
    m_linhaTabela = QFontMetricsF(m_fonteTabela, &m_dispositivo).lineSpacing();
    m_folgaH = Mm(1.2);
    m_folgaV = Mm(0.9);

    // A row that no lot covers keeps index 0.
    m_loteDaLinha.assign(m_papel.linhas.size(), 0);
    // Numbering restarts in each lot, so its stripes do too: a lot with first row 10 and three
    // rows gives rows 10, 11 and 12 the indexes 0, 1 and 2. Positions outside the table are
    // skipped.
    for (const P::Lote& lote : m_papel.lotes)
        for (int i = 0; i < lote.quantidade; ++i)
            if (size_t(lote.primeira + i) < m_loteDaLinha.size()) m_loteDaLinha[size_t(lote.primeira + i)] = i;
    // Without lots the whole table counts as one run, and the stripes follow the row number.
    if (m_papel.lotes.empty())
        for (size_t i = 0; i < m_loteDaLinha.size(); ++i) m_loteDaLinha[i] = int(i);

    // The widths must be final before the rows are counted, because they decide where cells wrap.
    // The heights below need them too, for the header row, and the pagination needs both results.
    MedeColunas();
    m_linhasPorLinha.reserve(m_papel.linhas.size());
    for (int i = 0; i < int(m_papel.linhas.size()); ++i) m_linhasPorLinha.push_back(LinhasDaLinha(i));
    m_alturas = {AlturaCabecalho(), AlturaCabecalhoTabela(), AlturaTituloLote(), AlturaTotal(), AlturaFechamento()};
    Pagina();
}

// A column never narrower than its header's widest word; the columns that must not break
// as wide as their widest text; the brand up to a share of the table; the description the
// rest. When that leaves the description too little room the brand gives up its share
// first; only then are the unbreakable columns narrowed (and they wrap).
void DesenhoPapel::MedeColunas()
{
    const QFontMetricsF fm(m_fonteTabela, &m_dispositivo);
    const QFontMetricsF fmNegrito(m_fonteTabelaNegrito, &m_dispositivo);
    const size_t n = m_papel.colunas.size();
    m_larguras.assign(n, 0);
    // A free column keeps a content width of 0 here: its texts do not matter, as it takes what the
    // others leave.
    std::vector<double> conteudo(n, 0), minimas(n, 0);
    for (const auto& linha : m_papel.linhas)
        for (size_t c = 0; c < n && c < linha.size(); ++c)
            if (m_papel.colunas[c].quebra != P::Quebra::Livre)
                conteudo[c] = std::max(conteudo[c], fm.horizontalAdvance(Limpo(linha[c])));
    // A little room over the measure: the printed glyphs may come out a hair wider.
    const auto coluna = [&](double texto) { return std::ceil(texto * 1.03 + 2 * m_folgaH + Mm(0.3)); };
    double fixas = 0;
    int livre = -1;
    for (size_t c = 0; c < n; ++c) {
        double palavra = 0;
        for (const QString& p : m_papel.colunas[c].titulo.split(u' ', Qt::SkipEmptyParts))
            palavra = std::max(palavra, fmNegrito.horizontalAdvance(p));
        minimas[c] = coluna(palavra);
        double largura = std::max(palavra, conteudo[c]);
        // A column that may break between words asks for at most 15% of the table, but not less
        // than its header's widest word. With a table of 1000 and texts of 400 it gets 150; with a
        // header word of 180 it gets 180, both before the padding.
        if (m_papel.colunas[c].quebra == P::Quebra::Palavras)
            largura = std::max(palavra, std::min(conteudo[c], m_largura * 0.15));
        m_larguras[c] = coluna(largura);
        if (m_papel.colunas[c].quebra == P::Quebra::Livre)
            livre = int(c);
        else
            fixas += m_larguras[c];
    }
    // A fifth of the table is held back for the free column, so the others may use 80% together
    // before anything is narrowed.
    const double minimoLivre = m_largura * 0.2;
    // Columns give way from left to right, and the loop stops once the rest fits. In a table of
    // 1000 with 900 taken, a column going from 150 to 60 leaves 810, still over 800; the next,
    // from 120 to 50, leaves 740 and ends it.
    for (size_t c = 0; c < n && fixas > m_largura - minimoLivre; ++c)
        if (m_papel.colunas[c].quebra == P::Quebra::Palavras) {
            fixas -= m_larguras[c] - minimas[c];
            m_larguras[c] = minimas[c];
        }
    if (livre >= 0 && fixas > m_largura - minimoLivre) {
        // Everything but the free column shrinks by one factor: 1000 units into 800 gives 0.8.
        // Rounding down keeps their sum from passing the space allowed.
        const double escala = (m_largura - minimoLivre) / fixas;
        for (size_t c = 0; c < n; ++c)
            if (int(c) != livre) m_larguras[c] = std::floor(m_larguras[c] * escala);
        fixas = m_largura - minimoLivre;
        // From here on Inquebravel answers false for every column, so counting and painting both
        // let the narrowed cells wrap instead of running over their borders.
        m_estreitas = true;
    }
    // The free column closes the table to its full width. Without one, all columns are stretched
    // or shrunk in proportion to fill it; the test on the sum avoids a division by zero when there
    // are no columns.
    if (livre >= 0)
        m_larguras[size_t(livre)] = m_largura - fixas;
    else if (fixas > 0)
        for (double& l : m_larguras) l *= m_largura / fixas;
}

int DesenhoPapel::LinhasDaCelula(const QString& bruto, int coluna) const
{
    // An unbreakable cell is one line here because PintaLinha lays it out without wrapping; the
    // two must use the same test.
    if (bruto.isEmpty() || Inquebravel(coluna)) return 1;
    const QString texto = Limpo(bruto);
    const double interna = m_larguras[size_t(coluna)] - 2 * m_folgaH;
    // Most cells hold one line: measured without a layout.
    if (QFontMetricsF(m_fonteTabela, &m_dispositivo).horizontalAdvance(texto) <= interna * 0.999) return 1;
    // Width, font and wrap mode must match those in PintaLinha, or the row would reserve a
    // different number of lines from those painted. Alignment may differ, since it does not move
    // the breaks.
    QTextLayout l(texto, m_fonteTabela, &m_dispositivo);
    l.setTextOption(Opcao(Qt::AlignLeft));
    l.beginLayout();
    int linhas = 0;
    for (QTextLine linha = l.createLine(); linha.isValid(); linha = l.createLine()) {
        linha.setLineWidth(interna);
        ++linhas;
    }
    l.endLayout();
    return std::max(linhas, 1);
}

int DesenhoPapel::LinhasDaLinha(int linha) const
{
    // The tallest cell sets the row, with one line as the minimum even for a row without cells.
    // Cells beyond the last column are ignored, as they are when painting.
    int linhas = 1;
    const auto& celulas = m_papel.linhas[size_t(linha)];
    for (size_t c = 0; c < celulas.size() && c < m_larguras.size(); ++c)
        linhas = std::max(linhas, LinhasDaCelula(celulas[c], int(c)));
    return linhas;
}

// The padding is added once per piece, not per line: a row of 10 lines cut into 6 and 4 takes the
// padding twice, once on each sheet.
double DesenhoPapel::AlturaLinha(int linhas) const { return linhas * m_linhaTabela + 2 * m_folgaV; }

// The painting routine returns the distance it advanced, so starting at 0 gives the height for any
// position.
double DesenhoPapel::AlturaCabecalho() const { return PintaCabecalho(nullptr, 0); }

double DesenhoPapel::AlturaCabecalhoTabela() const
{
    return PintaCabecalhoTabela(nullptr, 0);
}

// The gap above, the lot's band and a table header row, in the order PintaTituloLote paints them.
// A change to one must be made in the other.
double DesenhoPapel::AlturaTituloLote() const { return Mm(3) + AlturaLinha(1) + AlturaCabecalhoTabela(); }

// One line of text is assumed for the total. The first 2 mm are the offset at which PintaTotal
// starts its text.
double DesenhoPapel::AlturaTotal() const
{
    return Mm(2) + QFontMetricsF(m_fonteTotal, &m_dispositivo).lineSpacing() + Mm(1);
}

double DesenhoPapel::AlturaElemento(const Elemento& e, bool primeiroNaFolha) const
{
    switch (e.tipo) {
    case Tipo::Cabecalho: return m_alturas.cabecalho;
    case Tipo::TituloLote: return m_alturas.tituloLote;
    case Tipo::Linha:
        // The flag matters to rows alone: the first row on a sheet that has no header row yet
        // brings one with it.
        return AlturaLinha(m_linhasPorLinha[size_t(e.indice)]) + (primeiroNaFolha ? m_alturas.cabecalhoTabela : 0);
    case Tipo::Total: return m_alturas.total;
    case Tipo::Fechamento: return m_alturas.fechamento;
    }
    return 0;
}

// Fills m_folhas by walking a flat list of elements and tracking the height used on the current
// sheet.
void DesenhoPapel::Pagina()
{
    std::vector<Elemento> elementos;
    elementos.reserve(m_papel.linhas.size() + m_papel.lotes.size() + 3);
    elementos.push_back({Tipo::Cabecalho, 0, false});
    if (m_papel.lotes.empty()) {
        for (int i = 0; i < int(m_papel.linhas.size()); ++i) elementos.push_back({Tipo::Linha, i, false});
    } else {
        for (int k = 0; k < int(m_papel.lotes.size()); ++k) {
            const P::Lote& lote = m_papel.lotes[size_t(k)];
            // The heading of an empty lot has no row to stay with, so it is not tied to whatever
            // follows.
            elementos.push_back({Tipo::TituloLote, k, lote.quantidade > 0});
            for (int i = 0; i < lote.quantidade; ++i) elementos.push_back({Tipo::Linha, lote.primeira + i, false});
        }
    }
    // The closing never stands alone: it goes with the total, and the total with the last row.
    if (elementos.back().tipo == Tipo::Linha) elementos.back().mantemComProximo = true;
    elementos.push_back({Tipo::Total, 0, true});
    elementos.push_back({Tipo::Fechamento, 0, false});

    const double limite = m_altura;
    const double cabecalhoTabela = m_alturas.cabecalhoTabela;
    // There is one sheet from the start, so back() is valid throughout.
    m_folhas.assign(1, {});
    double y = 0;
    bool tabela = false; // the header row is on this sheet
    const auto novaFolha = [&] {
        m_folhas.emplace_back();
        y = 0;
        tabela = false;
    };
    // A lot's heading counts as well because it paints the table's header row itself; the row
    // after it must not bring another.
    const auto daTabela = [](Tipo t) { return t == Tipo::Linha || t == Tipo::TituloLote; };

    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& e = elementos[i];
        // What must share this sheet with the element: its chain of kept pieces.
        double cadeia = 0, resto = 0;
        // A copy of the state, advanced along the chain so that the header row is counted once,
        // while the real flag stays untouched until something is placed.
        bool comTabela = tabela;
        // For the last row the chain is row, total and closing: `cadeia` adds all three and
        // `resto` only the last two. An element that is not kept with the next ends its own chain
        // at once.
        for (size_t j = i; j < elementos.size(); ++j) {
            const double h = AlturaElemento(elementos[j], !comTabela && elementos[j].tipo == Tipo::Linha);
            cadeia += h;
            if (j > i) resto += h;
            comTabela = comTabela || daTabela(elementos[j].tipo);
            if (!elementos[j].mantemComProximo) break;
        }
        // A row that would not fit even on a fresh sheet under its header gains nothing by moving,
        // so it starts in the space left here and is cut.
        const bool grande = e.tipo == Tipo::Linha && AlturaElemento(e, true) > limite;
        // An empty sheet is not left behind, even if the chain is too tall for it; otherwise a
        // blank sheet would come out.
        if (y + cadeia > limite && !m_folhas.back().empty() && !grande) novaFolha();

        // Only the rows too tall for a sheet reach this branch: any other has by now been moved to
        // where it fits.
        if (e.tipo == Tipo::Linha && y + AlturaElemento(e, !tabela) > limite) {
            // Taller than what is left of a sheet: cut between its lines, from here on.
            const int total = m_linhasPorLinha[size_t(e.indice)];
            int de = 0;
            while (de < total) {
                const double cab = tabela ? 0 : cabecalhoTabela;
                // Whole lines that fit below the header row and inside the padding. With a limit
                // of 100, y at 40, a header of 10, padding of 1 on each side and lines of 8, that
                // is 48 / 8 = 6.
                int cabem = int(std::floor((limite - y - cab - 2 * m_folgaV) / m_linhaTabela));
                // Not even one line fits under what is already here, so the same lines are tried
                // again on a new sheet.
                if (cabem <= 0 && !m_folhas.back().empty()) {
                    novaFolha();
                    continue;
                }
                // On an empty sheet at least one line is placed, even if it passes the limit;
                // without this the loop would not advance.
                cabem = std::max(cabem, 1);
                // If the last lines fit but the kept pieces after them do not, one line is held
                // back for the next sheet. With 12 lines and 6 already placed, this piece ends at
                // 11 and the twelfth goes on with the total. A piece of one line is left whole, so
                // it cannot become empty.
                int ate = std::min(total, de + cabem);
                // The row's last line goes with what is kept with it.
                if (ate == total && resto > 0 && ate - de > 1 && y + cab + AlturaLinha(ate - de) + resto > limite)
                    --ate;
                m_folhas.back().push_back({Tipo::Linha, e.indice, y, de, ate, !tabela});
                y += cab + AlturaLinha(ate - de);
                tabela = true;
                de = ate;
                if (de < total) novaFolha();
            }
            continue;
        }
        // A row placed whole covers all its lines, from 0 to its count; that full range is how
        // PintaLinha later tells it from a cut one.
        Peca peca{e.tipo, e.indice, y, 0, e.tipo == Tipo::Linha ? m_linhasPorLinha[size_t(e.indice)] : 0,
                  e.tipo == Tipo::Linha && !tabela};
        // The height uses the same header flag the piece was stored with, so the next element
        // starts just below what will be painted.
        y += AlturaElemento(e, peca.comCabecalho);
        tabela = tabela || daTabela(e.tipo);
        m_folhas.back().push_back(peca);
    }
}

bool DesenhoPapel::Desenha(QPainter& pintor, const std::function<bool()>& novaFolha) const
{
    for (int f = 0; f < Folhas(); ++f) {
        // The device already has its first page, so a new one is asked for only from the second
        // sheet on. A refusal leaves the earlier sheets painted.
        if (f > 0 && !novaFolha()) return false;
        DesenhaFolha(pintor, f);
    }
    return true;
}

void DesenhoPapel::DesenhaFolha(QPainter& p, int folha) const
{
    // An index outside the layout paints nothing, not even the foot.
    if (folha < 0 || folha >= Folhas()) return;
    // The pieces change pen and brush freely; the caller's painter state comes back at the end.
    p.save();
    for (const Peca& peca : m_folhas[size_t(folha)]) {
        switch (peca.tipo) {
        case Tipo::Cabecalho: PintaCabecalho(&p, peca.y); break;
        case Tipo::TituloLote: PintaTituloLote(p, peca.y, peca.indice); break;
        case Tipo::Linha: PintaLinha(p, peca); break;
        case Tipo::Total: PintaTotal(p, peca.y); break;
        case Tipo::Fechamento: PintaFechamento(p, peca.y); break;
        }
    }
    PintaRodape(p, folha);
    p.restore();
}

// The heading band with the body's name, the title, and the supplier's data as the page
// lists them. Measures without painting when `p` is no painter.
double DesenhoPapel::PintaCabecalho(QPainter* p, double y0) const
{
    QPaintDevice* d = &m_dispositivo;
    double y = y0;
    const double folga = Mm(3);
    // The name is measured first even when painting, since the band behind it needs its height and
    // must be drawn before the text. One line is the least height.
    const double texto = std::max(Paragrafo(nullptr, d, m_papel.orgao, m_fonteOrgao, Qt::AlignHCenter, {}, m_largura - 2 * folga, CorInfo),
                                  QFontMetricsF(m_fonteOrgao, d).lineSpacing());
    const QRectF faixa(0, y, m_largura, texto + 2 * folga);
    if (p) {
        p->setPen(QPen(BordaInfo, Mm(0.3)));
        p->setBrush(FundoInfo);
        p->drawRoundedRect(faixa, Mm(1), Mm(1));
        // The brush must be cleared: the table cells painted later on this sheet are outlined with
        // drawRect, which would fill them with the band's colour.
        p->setBrush(Qt::NoBrush);
        Paragrafo(p, d, m_papel.orgao, m_fonteOrgao, Qt::AlignHCenter, QPointF(folga, y + folga), m_largura - 2 * folga, CorInfo);
    }
    y += faixa.height() + Mm(2.5);
    y += Paragrafo(p, d, m_papel.subtitulo, m_fonteSubtitulo, Qt::AlignHCenter, QPointF(0, y), m_largura, CorInfo);
    y += Mm(4);
    // The position moves with or without a painter; only the line itself depends on it.
    const auto regua = [&](double antes, double depois) {
        y += antes;
        if (p) {
            p->setPen(QPen(CorRegua, Mm(0.25)));
            p->drawLine(QPointF(0, y), QPointF(m_largura, y));
        }
        y += depois;
    };
    for (const P::LinhaCabecalho& l : m_papel.cabecalho) {
        // A separator wins over a title, and a title over fields: the later parts of such an entry
        // are not looked at.
        if (l.separador) {
            regua(Mm(1), Mm(2.5));
            continue;
        }
        if (!l.titulo.isEmpty()) {
            y += Paragrafo(p, d, l.titulo, m_fonteTextoNegrito, Qt::AlignLeft, QPointF(0, y), m_largura, CorTexto) + Mm(1.2);
            continue;
        }
        QString linha;
        QList<QTextLayout::FormatRange> formatos;
        for (const P::Campo& c : l.campos) {
            if (!linha.isEmpty()) linha += QStringLiteral("     ");
            // The bold range starts at the current end of the line, so it must be recorded before
            // the label is added. After a label of 5 characters, a blank, a value of 3 and the 5
            // blanks between fields, the next label starts at 14.
            formatos += Negrito(int(linha.size()), int(c.rotulo.size()));
            linha += c.rotulo + u' ' + c.valor;
        }
        y += Paragrafo(p, d, linha, m_fonteTexto, Qt::AlignLeft, QPointF(0, y), m_largura, CorTexto, formatos) + Mm(1.2);
    }
    regua(Mm(1), Mm(3));
    return y - y0;
}

double DesenhoPapel::PintaCabecalhoTabela(QPainter* p, double y) const
{
    const QFontMetricsF fm(m_fonteTabelaNegrito, &m_dispositivo);
    // The header's text takes as many lines as its widest title needs (between words).
    double texto = fm.lineSpacing();
    for (size_t c = 0; c < m_papel.colunas.size(); ++c)
        texto = std::max(texto, Paragrafo(nullptr, &m_dispositivo, m_papel.colunas[c].titulo, m_fonteTabelaNegrito,
                                          Qt::AlignHCenter, {}, m_larguras[c] - 2 * m_folgaH, CorTexto, {},
                                          QTextOption::WordWrap));
    // All header cells share the height of the tallest title, so their borders line up.
    const double altura = texto + 2 * m_folgaV;
    if (p) {
        double x = 0;
        for (size_t c = 0; c < m_papel.colunas.size(); ++c) {
            const QRectF celula(x, y, m_larguras[c], altura);
            p->fillRect(celula, FundoInfo);
            p->setPen(QPen(BordaTabela, Mm(0.2)));
            p->drawRect(celula);
            // A header breaks between its words only.
            const double h = Paragrafo(nullptr, &m_dispositivo, m_papel.colunas[c].titulo, m_fonteTabelaNegrito,
                                       Qt::AlignHCenter, {}, m_larguras[c] - 2 * m_folgaH, CorTexto, {},
                                       QTextOption::WordWrap);
            // A shorter title is centred in the cell: in a height of 36, a text of 10 starts 13
            // below the top.
            Paragrafo(p, &m_dispositivo, m_papel.colunas[c].titulo, m_fonteTabelaNegrito, Qt::AlignHCenter,
                      QPointF(x + m_folgaH, y + (altura - h) / 2), m_larguras[c] - 2 * m_folgaH, CorTexto, {},
                      QTextOption::WordWrap);
            x += m_larguras[c];
        }
    }
    return altura;
}

void DesenhoPapel::PintaTituloLote(QPainter& p, double y0, int indice) const
{
    const P::Lote& lote = m_papel.lotes[size_t(indice)];
    // The gap above the band is part of the height reserved in AlturaTituloLote.
    const double y = y0 + Mm(3);
    const double altura = AlturaLinha(1);
    // The lot's number over the first two columns, its total over the rest, as on the page.
    const double divisa = m_larguras.size() > 1 ? m_larguras[0] + m_larguras[1] : m_largura / 2;
    const QRectF esquerda(0, y, divisa, altura), direita(divisa, y, m_largura - divisa, altura);
    p.setPen(QPen(BordaTabela, Mm(0.2)));
    for (const QRectF& r : {esquerda, direita}) {
        p.fillRect(r, FundoInfo);
        p.drawRect(r);
    }
    Paragrafo(&p, &m_dispositivo, lote.rotulo, m_fonteTabelaNegrito, Qt::AlignLeft, QPointF(m_folgaH, y + m_folgaV),
              divisa - 2 * m_folgaH, CorTexto);
    Paragrafo(&p, &m_dispositivo, lote.total, m_fonteTabelaNegrito, Qt::AlignLeft,
              QPointF(divisa + m_folgaH, y + m_folgaV), m_largura - divisa - 2 * m_folgaH, CorTexto);
    // The header row goes right under the band, with no gap, so the lot's first row follows
    // without one of its own.
    PintaCabecalhoTabela(&p, y + altura);
}

// A number, a sequence or a code is never cut, unless the columns had to be narrowed below
// their widest texts to leave the description any room.
bool DesenhoPapel::Inquebravel(int coluna) const
{
    return !m_estreitas && m_papel.colunas[size_t(coluna)].quebra == P::Quebra::Nunca;
}

// Even indexes are shaded, so the first row of each lot is.
bool DesenhoPapel::Listrada(int linha) const { return m_loteDaLinha[size_t(linha)] % 2 == 0; }

void DesenhoPapel::PintaLinha(QPainter& p, const Peca& peca) const
{
    double y = peca.y;
    // The piece's y is the top of its header row when it has one; the cells start below it.
    if (peca.comCabecalho) y += PintaCabecalhoTabela(&p, y);
    const int total = m_linhasPorLinha[size_t(peca.indice)];
    const bool inteira = peca.de == 0 && peca.ate == total;
    const double altura = AlturaLinha(peca.ate - peca.de);
    const auto& celulas = m_papel.linhas[size_t(peca.indice)];
    double x = 0;
    // The walk is over the columns, not the cells, so a row with too few cells still gets its
    // empty boxes.
    for (size_t c = 0; c < m_larguras.size(); ++c) {
        const QRectF celula(x, y, m_larguras[c], altura);
        if (Listrada(peca.indice)) p.fillRect(celula, FundoListra);
        p.setPen(QPen(BordaTabela, Mm(0.2)));
        p.drawRect(celula);
        const QString texto = c < celulas.size() ? Limpo(celulas[c]) : QString();
        if (!texto.isEmpty()) {
            // The whole text is laid out even for a cut row, so the breaks are the same on each
            // sheet and the line numbers in the piece keep their meaning.
            QTextLayout l(texto, m_fonteTabela, &m_dispositivo);
            l.setTextOption(Opcao(Alinhamento(m_papel.colunas[c].alinhamento),
                                  Inquebravel(int(c)) ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere));
            l.beginLayout();
            int linhas = 0;
            for (QTextLine linha = l.createLine(); linha.isValid(); linha = l.createLine()) {
                linha.setLineWidth(m_larguras[c] - 2 * m_folgaH);
                // Lines are spaced by the table's own line height rather than by what each line
                // reports, because the pagination counted them that way.
                linha.setPosition(QPointF(0, linhas * m_linhaTabela));
                ++linhas;
            }
            l.endLayout();
            // A whole row centres its shorter cells, as the page's cells are; a cut one
            // keeps its lines where they fall.
            const double meio = inteira ? (total - linhas) * m_linhaTabela / 2 : 0;
            const QPointF origem(x + m_folgaH, y + m_folgaV + meio - peca.de * m_linhaTabela);
            p.setPen(CorTexto);
            // A cell with fewer lines than the piece's start paints no text there, though its box
            // is still drawn.
            for (int k = std::max(0, peca.de); k < std::min(linhas, peca.ate); ++k) l.lineAt(k).draw(&p, origem);
        }
        x += m_larguras[c];
    }
}

void DesenhoPapel::PintaTotal(QPainter& p, double y) const
{
    Paragrafo(&p, &m_dispositivo, m_papel.rotuloTotal + m_papel.total, m_fonteTotal, Qt::AlignRight, QPointF(0, y + Mm(2)),
              m_largura, CorInfo);
}

double DesenhoPapel::AlturaFechamento() const
{
    // Measured by the same code that paints it.
    QPainter* nenhum = nullptr;
    // The gaps above and below the rule that PintaFechamento draws. Each distance in this method
    // has its twin there, and both must change together, or the block may run past the space kept
    // for it.
    double y = Mm(2) + Mm(3);
    for (const QString& d : m_papel.declaracoes)
        y += Paragrafo(nenhum, &m_dispositivo, d, m_fontePequena, Qt::AlignJustify, {}, m_largura, CorTexto) + Mm(1);
    y += Mm(14);
    y += Paragrafo(nenhum, &m_dispositivo, m_papel.assinatura, m_fonteTexto, Qt::AlignHCenter, {}, m_largura, CorTexto);
    y += Mm(7);
    y += Paragrafo(nenhum, &m_dispositivo, m_papel.rotuloObservacoes + m_papel.observacoes, m_fontePequena,
                   Qt::AlignHCenter, {}, m_largura, CorTexto);
    return y;
}

// The declaration, the signature line and the observations, as the page closes.
void DesenhoPapel::PintaFechamento(QPainter& p, double y) const
{
    y += Mm(2);
    p.setPen(QPen(CorRegua, Mm(0.25)));
    p.drawLine(QPointF(0, y), QPointF(m_largura, y));
    y += Mm(3);
    for (const QString& d : m_papel.declaracoes)
        y += Paragrafo(&p, &m_dispositivo, d, m_fontePequena, Qt::AlignJustify, QPointF(0, y), m_largura, CorTexto) + Mm(1);
    // Blank room above the signature text, the same 14 mm counted in AlturaFechamento.
    y += Mm(14);
    y += Paragrafo(&p, &m_dispositivo, m_papel.assinatura, m_fonteTexto, Qt::AlignHCenter, QPointF(0, y), m_largura, CorTexto);
    y += Mm(7);
    // The height is not needed here, as nothing follows on the sheet but the foot, which is placed
    // from the bottom edge.
    Paragrafo(&p, &m_dispositivo, m_papel.rotuloObservacoes + m_papel.observacoes, m_fontePequena, Qt::AlignHCenter,
              QPointF(0, y), m_largura, CorTexto, Negrito(0, int(m_papel.rotuloObservacoes.size())));
}

void DesenhoPapel::PintaRodape(QPainter& p, int folha) const
{
    // Each arg fills the lowest-numbered marker left in the text: first the sheet's number,
    // counted from 1, then the number of sheets. The total is known because the layout is finished
    // before any painting.
    const QString texto = m_papel.rodape.arg(folha + 1).arg(Folhas());
    // The text sits on the bottom edge of the full device height, inside the 7 mm that the
    // constructor took off m_altura, so no piece is laid out there by a normal fit.
    const double h = QFontMetricsF(m_fontePequena, &m_dispositivo).lineSpacing();
    Paragrafo(&p, &m_dispositivo, texto, m_fontePequena, Qt::AlignRight, QPointF(0, m_dispositivo.height() - h),
              m_largura, CorTexto);
}
