/*
 * Checks the stylesheet that TextoFolhaEstilo returns and how GravaFolhaEstilo puts it in a
 * folder. Before each fixture test the text is cut into fixed-width segments; the tests then find
 * lines through Linha and Procura, or read the raw text where padding and single characters
 * matter. The writing tests work in a temporary folder and take TextoFolhaEstilo as the expected
 * content.
 */
#include "LeituraPagina.h"

#include "core/document/FolhaEstilo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Counts of segments, not widths: indexes 0 to 1278 are the narrow ones, 1279 to 1414 the wide
// ones.
constexpr int Estreitos = 1279;
constexpr int Largos = 136;

// The stylesheet cut back into its segments: 1,279 of 141 characters, then 136 of 142.
class FolhaEstilo : public testing::Test {
protected:
    void SetUp() override
    {
        texto = TextoFolhaEstilo();
        // 180,339 + 19,312 + 2 for the final CR LF = 199,653 bytes. A fatal failure here keeps the
        // test body from running on segments that were never cut.
        ASSERT_EQ(texto.size(), Estreitos * 141 + Largos * 142 + 2);
        for (int i = 0; i < Estreitos + Largos; ++i) {
            // A wide segment starts after all the narrow ones: index 1280 begins at 180,339 + 142
            // = 180,481.
            const qsizetype inicio = i < Estreitos ? i * 141 : Estreitos * 141 + (i - Estreitos) * 142;
            segmentos.append(QString::fromLatin1(texto.mid(inicio, i < Estreitos ? 141 : 142)));
        }
    }

    // The segment's CSS line, its padding taken off.
    QString Linha(int i) const
    {
        QString s = segmentos[i];
        while (s.endsWith(u' ')) s.chop(1);
        return s;
    }

    // Index of the first segment from `desde` on whose line equals `linha` exactly, indent
    // included, or -1 when there is none.
    int Procura(const QString& linha, int desde = 0) const
    {
        for (int i = desde; i < segmentos.size(); ++i)
            if (Linha(i) == linha) return i;
        return -1;
    }

    QByteArray texto;
    QStringList segmentos;
};

TEST_F(FolhaEstilo, UmaLinhaAsciiTerminadaPorCrLf)
{
    EXPECT_TRUE(texto.endsWith("\r\n"));
    // The line end comes off first, since CR and LF are outside the printable range checked below.
    const QByteArray corpo = texto.chopped(2);
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(corpo[i]);
        ASSERT_TRUE(c >= 0x20 && c <= 0x7e) << "byte " << int(c) << " at " << i;
    }
    EXPECT_FALSE(corpo.contains('"'));
    // Finds a colour of exactly three hex digits. In #333333 the first three are followed by
    // another hex digit, so the lookahead rejects it and six-digit colours pass.
    EXPECT_FALSE(QRegularExpression(u"#[0-9a-fA-F]{3}(?![0-9a-fA-F])"_s).match(QString::fromLatin1(corpo)).hasMatch());
}

TEST_F(FolhaEstilo, LarguraMudaNoSegundoSeletorDaUltimaRegraDaTabelaResponsiva)
{
    // The width changes in the middle of one rule's selector list: index 1278 is the last narrow
    // segment, 1279 the first wide one. A split moved by even one segment would cut these lines at
    // the wrong place.
    EXPECT_EQ(Std(Linha(Estreitos - 1)), Std(u"  .table-responsive > .table-bordered > tbody > tr:last-child > th,"_s));
    EXPECT_EQ(Std(Linha(Estreitos)), Std(u"  .table-responsive > .table-bordered > tfoot > tr:last-child > th,"_s));
    EXPECT_EQ(Std(Linha(Estreitos + 2)),
              Std(u"  .table-responsive > .table-bordered > tfoot > tr:last-child > td {"_s));
    // Padding only: the line fits and what follows it is blanks.
    for (int i = 0; i < segmentos.size(); ++i) ASSERT_FALSE(Linha(i).endsWith(u' ')) << i;
}

TEST_F(FolhaEstilo, TresSegmentosEmBrancoNosLugaresCertos)
{
    QList<int> brancos;
    for (int i = 0; i < segmentos.size(); ++i)
        if (Linha(i).isEmpty()) brancos.append(i);
    ASSERT_EQ(brancos.size(), 3);
    // The blanks are tied to their neighbours instead of to fixed indexes, so a failure tells
    // which part of the sheet moved.
    const int p = Procura(u"p {"_s);
    ASSERT_GE(p, 0);
    EXPECT_EQ(brancos[0], p + 3);
    EXPECT_EQ(Std(Linha(brancos[0] + 1)), Std(u"@media (min-width: 768px) {"_s));
    EXPECT_EQ(Std(Linha(brancos[0] + 2)), Std(u"  .lead {"_s));
    EXPECT_EQ(Std(Linha(brancos[1] - 3)), Std(u".col-xs-push-11 {"_s));
    EXPECT_EQ(Std(Linha(brancos[1] + 1)), Std(u".col-xs-push-10 {"_s));
    // The third blank is the last segment but one, index 1413, and is compared with its padding to
    // show that it has the full wide width.
    EXPECT_EQ(brancos[2], segmentos.size() - 2);
    EXPECT_EQ(Std(segmentos[brancos[2]]), Std(QString(142, u' ')));
}

TEST_F(FolhaEstilo, GruposNaOrdemERegraFinalNumSoSegmento)
{
    // The first line of each group, found in this order.
    const QStringList inicios{u"html {"_s,       u"* {"_s,     u"html {"_s,   u"h1,"_s,
                              u".container {"_s, u"table {"_s, u".alert {"_s, u".clearfix:before,"_s};
    int desde = 0;
    for (const QString& s : inicios) {
        const int i = Procura(s, desde);
        ASSERT_GE(i, desde) << s.toStdString();
        // Searching on from the next segment is what proves the order, and it lets "html {" appear
        // twice: the second one has to come after "* {".
        desde = i + 1;
    }
    EXPECT_EQ(Std(Linha(Procura(u"html {"_s, Procura(u"* {"_s)) + 1)), Std(u"  font-size: 10px;"_s));
    // The raw segment is compared, so both the whole rule on one line and its padding up to 142
    // are checked.
    EXPECT_EQ(Std(segmentos.last()), Std(u".table > tbody > tr > td {vertical-align: middle;}"_s.leftJustified(142)));
}

TEST_F(FolhaEstilo, TemOQueAsPaginasUsamENadaDosComponentesDeFora)
{
    const QString css = QString::fromLatin1(texto);
    for (const char* seletor : {".container-fluid",
                                ".row",
                                ".col-md-12",
                                ".col-md-8",
                                ".col-md-4",
                                ".text-center",
                                ".text-right",
                                ".text-info",
                                ".alert",
                                ".alert-info",
                                "h3",
                                "h4",
                                "p",
                                "small",
                                "strong",
                                "hr",
                                ".table",
                                ".table-bordered",
                                ".table-condensed",
                                ".table-responsive",
                                ".table-striped",
                                ".table-hover",
                                "tr.info"}) {
        // The selector has to stand alone: a blank, comma, ">" or the start before it, and a
        // blank, comma, brace or ">" after it. So ".table" is not satisfied by ".table-bordered",
        // nor "p" by a longer word. Escaping keeps the dot from matching any character.
        const QString padrao
            = u"(^|[ ,>])"_s + QRegularExpression::escape(QString::fromLatin1(seletor)) + u"( *[,{>]| )"_s;
        EXPECT_TRUE(QRegularExpression(padrao).match(css).hasMatch()) << seletor;
    }
    // The loop variable hides the fixture's `texto`; the search runs on `css`, decoded above.
    for (const char* texto :
         {"font-family: 'Helvetica Neue', Helvetica, Arial, sans-serif;", "content: ' ';", "[role='button'] {",
          "table col[class*='col-'] {", "color: #333333;", "background-color: #ffffff;", "background-color: #d9edf7;"})
        EXPECT_TRUE(css.contains(QString::fromLatin1(texto))) << texto;
    // Plain substring searches, so a prefix such as ".btn" or ".form-" rules out every class that
    // begins with it.
    for (const char* fora : {"@media print", "glyphicon", "@font-face", ".btn", ".form-", "input", "pre ", ".nav",
                             ".modal", ".visible-xs", "@-webkit-keyframes"})
        EXPECT_FALSE(css.contains(QString::fromLatin1(fora))) << fora;
}

TEST(GravaFolhaEstilo, ApagaAPaginaUnicaEGravaAFolha)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QDir d(pasta.path());
    // All three start with old content, to tell apart a file removed, one left alone and one
    // overwritten. Each QFile closes at the end of its turn, before the function under test
    // touches the folder.
    for (const char* nome : {"PROPOSTA.HTML", "PROPOSTA1.HTML", "proposta.min.css"}) {
        QFile f(d.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("velho");
    }

    EXPECT_TRUE(GravaFolhaEstilo(pasta.path()));

    // PROPOSTA.HTML alone is gone; the numbered page stays, and no extra file is left behind.
    EXPECT_EQ(Std(d.entryList(QDir::Files, QDir::Name)),
              Std((QStringList{u"PROPOSTA1.HTML"_s, u"proposta.min.css"_s})));
    EXPECT_EQ(LeituraPagina::Bytes(d.filePath(u"proposta.min.css"_s)), TextoFolhaEstilo());
}

TEST(GravaFolhaEstilo, PastaImpossivelDaFalsoSemAvisar)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile comum(QDir(pasta.path()).filePath(u"comum"_s));
    ASSERT_TRUE(comum.open(QIODevice::WriteOnly));
    comum.close();
    // A path below an ordinary file cannot be a folder, so the write has to fail without relying
    // on permissions.
    EXPECT_FALSE(GravaFolhaEstilo(QDir(pasta.path()).filePath(u"comum/sub"_s)));
    EXPECT_FALSE(GravaFolhaEstilo(QString()));
}

} // namespace
