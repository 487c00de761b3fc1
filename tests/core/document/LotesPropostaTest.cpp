/*
 * Checks the lot document: which lots get a table, which rows fall in each, and the totals printed
 * and returned. Each test fills the hidden grid, has imprimirPaginaHtmlLote write PROPOSTA.HTML in
 * a temporary folder, passes the result to MostraPagina and reads the file back. LeLotes and
 * Descreve turn the page into one short text to compare. The scripted interaction stands for the
 * user and records messages and opened pages.
 */
#include "AmostraProposta.h"
#include "InteracaoRoteirizada.h"
#include "LeituraPagina.h"

#include "core/document/PaginaProposta.h"
#include "core/document/PaginaPropostaLote.h"
#include "core/proposal/PublicacaoDocumento.h"
#include "core/proposal/PreparoDocumento.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What a lot document printed: per table the lot text, its total and its item codes.
struct LotePagina {
    QString numero;
    QString total;
    QStringList codigos;
};

// Two lots come out as [1 3,000: R1,R2][2 3,000: R3], a page without tables as an empty text.
std::string Descreve(const QList<LotePagina>& lotes)
{
    std::string s;
    for (const auto& l : lotes)
        s.append((u'[' + l.numero + u' ' + l.total + u": "_s + l.codigos.join(u',') + u']').toStdString());
    return s;
}

QList<LotePagina> LeLotes(const QString& texto)
{
    QList<LotePagina> r;
    const QStringList tabelas = texto.split(u"<table "_s);
    // Piece 0 is what comes before the first table, so the lots start at 1.
    for (qsizetype i = 1; i < tabelas.size(); ++i) {
        LotePagina l;
        // value(0) gives a null text when the pattern is not found, so a missing label shows up in
        // the comparison instead of ending the test run.
        l.numero = LeituraPagina::Capturas(tabelas[i], u"<strong>Lote: ([^<]*)</strong>"_s).value(0);
        l.total = LeituraPagina::Capturas(tabelas[i], uR"(Total do Lote: R\$ ([^<]*)</strong>)"_s).value(0);
        // Takes the first cell of each row, and only if it is centred as the code cell is; other
        // cells of the row do not follow the <tr> directly.
        l.codigos = LeituraPagina::Capturas(tabelas[i], u"<tr> *<td align='center' valign='middle'>([^<]*)</td>"_s);
        r.append(l);
    }
    return r;
}

struct CasoLotes {
    const char* nome;
    std::vector<const char16_t*> lotes; // row k (from 1) is code "Rk", total k reais
    const char* impressos; // as Descreve writes them
    const char16_t* totalGeral;
};

class VarreduraLotes : public testing::TestWithParam<CasoLotes> {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }
    QTemporaryDir pasta;
    std::unique_ptr<TabelaTexto> grade = AmostraProposta::GradeOculta();
    InteracaoRoteirizada interacao;
};

TEST_P(VarreduraLotes, UmaPassagemParaFrenteETotalGeralDeTodasAsLinhas)
{
    int k = 0;
    for (const char16_t* lote : GetParam().lotes) {
        ++k;
        // Row k is worth k reais, so a total also tells which rows went into it: 1 + 3 = 4,000 can
        // only be R1 and R3 in a three-row grid.
        AmostraProposta::AcrescentaItemLote(*grade, u"R"_s + QString::number(k), QString::fromUtf16(lote), u"1,0000"_s,
                                            QString::number(k) + u",0000"_s);
    }
    const DadosDocumentoProposta dados = AmostraProposta::Dados();

    // Row 0 is the header, so the range printed is 1 to the last row.
    const PaginaImpressa pagina = imprimirPaginaHtmlLote(*grade, dados.Txt_PrsLct, dados.Txt_Nome, u"PROPOSTA.HTML"_s,
                                                         1, grade->Linhas() - 1, dados, pasta.path());
    MostraPagina(pagina, interacao);
    const auto& total = pagina.total;

    const QString texto = LeituraPagina::Texto(QDir(pasta.path()).filePath(u"PROPOSTA.HTML"_s));
    ASSERT_FALSE(texto.isNull());
    EXPECT_EQ(Descreve(LeLotes(texto)), GetParam().impressos);
    const QString geral = QString::fromUtf16(GetParam().totalGeral);
    // The total handed back and the one printed must be the same text; "-" stands for no total,
    // which no case expects.
    EXPECT_EQ(Std(total.value_or(u"-"_s)), Std(geral));
    EXPECT_EQ(Std(LeituraPagina::Capturas(texto, uR"(Valor Total dos Lotes: R\$ </strong>([^<]*)</h4>)"_s)),
              Std(QStringList{geral}));
    // Each lot table ends in its own horizontal rule.
    EXPECT_EQ(texto.count(u"</table>        <hr>"_s), LeLotes(texto).size());
    EXPECT_TRUE(interacao.mensagens.isEmpty());
}

// Tables come out for lots 1, 2, 3 and so on until one is not found, and the search for the next
// goes forward from where the last was found. So 1, 2, 4 stops after 2; 2, 1 prints only lot 1;
// but 2, 1, 2 finds lot 2 in row 3 and its table then takes row 1 as well. Lots compare as
// numbers, 0001 with 1, while the heading keeps the found row's text. The grand total adds every
// row, printed or not: 1 + 2 + 3 = 6,000.
INSTANTIATE_TEST_SUITE_P(
    Casos, VarreduraLotes,
    testing::Values(
        CasoLotes{"EmOrdem", {u"1", u"1", u"2", u"3"}, "[1 3,000: R1,R2][2 3,000: R3][3 4,000: R4]", u"10,000"},
        CasoLotes{"UmDoisQuatro", {u"1", u"2", u"4"}, "[1 1,000: R1][2 2,000: R2]", u"6,000"},
        CasoLotes{"DoisUm", {u"2", u"1"}, "[1 2,000: R2]", u"3,000"},
        CasoLotes{"DoisUmDois", {u"2", u"1", u"2"}, "[1 2,000: R2][2 4,000: R1,R3]", u"6,000"},
        CasoLotes{"NaoAdjacentes", {u"1", u"2", u"1"}, "[1 4,000: R1,R3][2 2,000: R2]", u"6,000"},
        CasoLotes{"LoteZeroSoNoTotal", {u"", u"1", u"0000"}, "[1 2,000: R2]", u"6,000"},
        CasoLotes{"TextoDaLinhaOndeOLoteFoiAchado",
                  {u"0001", u"1", u"2   "},
                  "[0001 3,000: R1,R2][2    3,000: R3]",
                  u"6,000"},
        CasoLotes{"SemLote1NadaImpresso", {u"2", u"3"}, "", u"3,000"}),
    [](const auto& info) { return std::string(info.param.nome); });

class DocumentoLotes : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }
    // As the screen makes it: the rows set as they print, then the page.
    std::optional<QString> Imprime()
    {
        // Changes the grid in place, so it has to run before the page is made from it; the first
        // test below reads those changes back.
        PreparoDocumento::Lotes(*grade);
        const PaginaImpressa pagina = imprimirPaginaHtmlLote(*grade, dados.Txt_PrsLct, dados.Txt_Nome,
                                                             u"PROPOSTA.HTML"_s, 1, grade->Linhas() - 1, dados,
                                                             pasta.path());
        MostraPagina(pagina, interacao);
        return pagina.total;
    }
    QTemporaryDir pasta;
    std::unique_ptr<TabelaTexto> grade = AmostraProposta::GradeOculta();
    DadosDocumentoProposta dados = AmostraProposta::Dados();
    InteracaoRoteirizada interacao;
};

TEST_F(DocumentoLotes, DeixaNaGradeOsTextosQueOArquivoDaPropostaGrava)
{
    // Rows A to D are lot 1 and cover the unit value, total and brand as unreadable, zero, empty
    // and good texts; the blank brand here is one space, in row C an empty text.
    AmostraProposta::AcrescentaItemLote(*grade, u"A"_s, u"1"_s, u"abc"_s, u"xyz"_s, u" "_s);
    AmostraProposta::AcrescentaItemLote(*grade, u"B"_s, u"1"_s, u"0,0000"_s, u"1,5"_s);
    AmostraProposta::AcrescentaItemLote(*grade, u"C"_s, u"1"_s, u""_s, u""_s, u""_s);
    AmostraProposta::AcrescentaItemLote(*grade, u"D"_s, u"1"_s, u"2,5"_s, u"5,0000"_s);
    // Rows not printed: their unit values stay, totals and brands change all the same.
    AmostraProposta::AcrescentaItemLote(*grade, u"E"_s, u"0"_s, u"abc"_s, u"q"_s, u""_s);
    // There is no lot 2, so the sweep stops before reaching lot 3 and this row is not printed.
    AmostraProposta::AcrescentaItemLote(*grade, u"F"_s, u"3"_s, u"0,0000"_s, u"2,0000"_s);

    const auto total = Imprime();

    auto coluna = [&](int c) {
        QStringList l;
        for (int r = 1; r < grade->Linhas(); ++r) l.append(grade->Texto(r, c));
        return l;
    };
    // Column 5, the unit value: in the printed rows what is unreadable, empty or zero becomes
    // 0,000 and a good 2,5 keeps its text; rows E and F keep theirs.
    EXPECT_EQ(Std(coluna(5)), Std((QStringList{u"0,000"_s, u"0,000"_s, u"0,000"_s, u"2,5"_s, u"abc"_s, u"0,0000"_s})));
    // Column 7, the total: bad texts become 0,000 in all rows, readable ones such as 1,5 are not
    // reformatted.
    EXPECT_EQ(Std(coluna(7)),
              Std((QStringList{u"0,000"_s, u"1,5"_s, u"0,000"_s, u"5,0000"_s, u"0,000"_s, u"2,0000"_s})));
    EXPECT_EQ(Std(coluna(6)), Std((QStringList{u"."_s, u"ACME"_s, u"."_s, u"ACME"_s, u"."_s, u"ACME"_s})));
    // 1,5 + 5 + 2 = 8,500 over the whole grid, against 1,5 + 5 = 6,500 for the one lot printed.
    EXPECT_EQ(Std(total.value_or(u"-"_s)), Std(u"8,500"_s));
    const QString texto = LeituraPagina::Texto(QDir(pasta.path()).filePath(u"PROPOSTA.HTML"_s));
    EXPECT_EQ(Descreve(LeLotes(texto)), "[1 6,500: A,B,C,D]");
}

TEST_F(DocumentoLotes, SemLinhasNadaEscritoNemAberto)
{
    // With the header alone the range runs from 1 to 0, which is empty: no total, no file, no page
    // opened and no message.
    EXPECT_FALSE(Imprime().has_value());
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath(u"PROPOSTA.HTML"_s)));
    EXPECT_TRUE(interacao.paginasAbertas.isEmpty());
    EXPECT_TRUE(interacao.mensagens.isEmpty());
}

TEST_F(DocumentoLotes, NavegadorQueNaoAbreAvisa)
{
    AmostraProposta::AcrescentaItemLote(*grade, u"A"_s, u"1"_s, u"1,0000"_s, u"1,0000"_s);
    interacao.navegadorFunciona = false;
    // A browser that does not open leaves the total as it is. The call has to come before the
    // checks below, since it is what fills the list of messages.
    EXPECT_EQ(Std(Imprime().value_or(u"-"_s)), Std(u"1,000"_s));
    EXPECT_EQ(Std(interacao.Textos()), Std(QStringList{QString::fromUtf16(TextoProblemaNavegador)}));
    EXPECT_EQ(Std(interacao.mensagens.value(0).titulo), Std(QString::fromUtf16(TituloProblemaNavegador)));
}

} // namespace
