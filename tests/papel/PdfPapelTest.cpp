// The proposal's PDF painted by us, read back as a supplier's tools read it (poppler's
// pdfinfo, pdftotext and pdffonts): A4 sheets, the head once, the items' header row and the
// sheet's number on every sheet, no row cut, the lot headings with their rows, and the
// total, the declaration and the signature once, at the end, never alone.
#include "AmostraProposta.h"
#include "LeituraPdf.h"

#include "core/common/Dinheiro.h"
#include "core/common/NumeroTexto.h"
#include "core/document/PapelProposta.h"
#include "ui/papel/PdfPapel.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression CabecalhoItens(u"Seq\\.\\s+Código\\s+Descrição\\s+Marca\\s+Un\\s+Quantidade"_s);
const QRegularExpression CabecalhoLotes(u"Código\\s+Descrição\\s+Marca\\s+Un\\s+Quantidade"_s);

QString Codigo(int n) { return u"IT%1"_s.arg(n, 5, 10, QLatin1Char('0')); }

// An item grid of `n` rows: item k costs k × 125,00 × (1 + k mod 3), with the description
// `descricao(k)`.
std::unique_ptr<TabelaTexto> Itens(int n, const std::function<QString(int)>& descricao)
{
    auto g = AmostraProposta::GradeItens();
    for (int k = 1; k <= n; ++k) {
        const qint64 quantidade = 1 + k % 3;
        const Dinheiro unitario = Dinheiro::DeDecimos(qint64(k) * 125 * 10000);
        const Dinheiro total = Dinheiro::DeDecimos(qint64(k) * 125 * 10000 * quantidade);
        g->AdicionaLinha({u"CHAVE"_s, QString::number(k), Codigo(k), u"UN"_s, descricao(k),
                          NumeroTexto::Formata(Dinheiro::DeDecimos(quantidade * 10000), 4),
                          NumeroTexto::Formata(unitario, 4), u"Marca %1"_s.arg(k), NumeroTexto::Formata(total, 4)});
    }
    return g;
}

class PapelPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            << "poppler-utils is required (scripts/dependencias.sh --testes installs it)";
        ASSERT_TRUE(pasta.isValid());
    }

    // The PDF of the paper, on disk for poppler.
    QString Grava(const TabelaTexto& itens, const TabelaTexto& oculta, bool lotes)
    {
        const auto papel = MontaPapelProposta(itens, oculta, lotes, AmostraProposta::Dados());
        EXPECT_TRUE(papel.has_value());
        if (!papel) return {};
        QString erro;
        const auto pdf = PdfPapel::Gera(*papel, erro);
        EXPECT_TRUE(pdf.has_value()) << erro.toStdString();
        const QString caminho = pasta.filePath(u"proposta%1.pdf"_s.arg(++m_arquivos));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        if (pdf) f.write(*pdf);
        return caminho;
    }

    // What every sheet shows: its number of the whole, and the items' header row above the
    // first item it holds.
    void FolhasNumeradasComCabecalho(const QString& pdf, int folhas, const QRegularExpression& cabecalho,
                                     const QRegularExpression& item)
    {
        for (int k = 1; k <= folhas; ++k) {
            const QString t = LeituraPdf::Texto(pdf, k);
            EXPECT_TRUE(t.contains(u"Página %1 de %2"_s.arg(k).arg(folhas))) << "sheet " << k;
            const qsizetype primeiro = t.indexOf(item);
            if (primeiro < 0) continue;
            const qsizetype c = t.indexOf(cabecalho);
            EXPECT_GE(c, 0) << "sheet " << k << ":\n" << t.left(2000).toStdString();
            EXPECT_LT(c, primeiro) << "sheet " << k;
        }
    }

    // The total, the declaration and the signature once, on the last sheet, after its last
    // item.
    void FechamentoUmaVezNoFim(const QString& pdf, int folhas, const QString& ultimoCodigo, const QString& total)
    {
        const QString texto = LeituraPdf::Texto(pdf);
        EXPECT_EQ(texto.count(total), 1) << total.toStdString();
        EXPECT_EQ(texto.count(u"Declaramos para todos os efeitos legais"_s), 1);
        EXPECT_EQ(texto.count(u"Declaramos também que até a presente data"_s), 1);
        EXPECT_EQ(texto.count(u"Assinatura: ____"_s), 1);
        const QString ultima = LeituraPdf::Texto(pdf, folhas);
        EXPECT_TRUE(ultima.contains(ultimoCodigo)) << ultima.toStdString();
        EXPECT_LT(ultima.indexOf(ultimoCodigo), ultima.indexOf(total)) << ultima.toStdString();
        EXPECT_LT(ultima.indexOf(total), ultima.indexOf(u"Assinatura: ____"_s));
    }

    QTemporaryDir pasta;

private:
    int m_arquivos = 0;
};

TEST_F(PapelPdf, TrezentosEVinteItensNumSoDocumento)
{
    // Descriptions of one to several lines, so rows differ in height.
    const auto itens = Itens(320, [](int k) { return u"Material de expediente número %1 "_s.arg(k).repeated(1 + k % 5); });
    const auto oculta = AmostraProposta::GradeOculta();
    const QString pdf = Grava(*itens, *oculta, false);

    const LeituraPdf::Saida info = LeituraPdf::Executa(u"pdfinfo"_s, {pdf});
    ASSERT_EQ(info.status, 0) << info.erro.toStdString();
    EXPECT_TRUE(info.saida.contains(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s)))
        << info.saida.toStdString();
    // The title says the process and the supplier.
    EXPECT_TRUE(info.saida.contains(QRegularExpression(u"Title:\\s+.*000123/2024.*PAPELARIA MODELO LTDA"_s)))
        << info.saida.toStdString();
    const QStringList fontes = LeituraPdf::Fontes(pdf);
    ASSERT_FALSE(fontes.isEmpty());
    for (const QString& f : fontes) EXPECT_TRUE(f.contains(u"LiberationSans"_s)) << f.toStdString();
    const LeituraPdf::Saida embutidas = LeituraPdf::Executa(u"pdffonts"_s, {pdf});
    for (const QString& linha : embutidas.saida.split(u'\n').mid(2)) {
        if (linha.trimmed().isEmpty()) continue;
        EXPECT_TRUE(linha.contains(QRegularExpression(u"Identity-H\\s+yes\\s"_s))) << linha.toStdString();
    }

    const int folhas = LeituraPdf::Paginas(pdf);
    EXPECT_GE(folhas, 6);
    EXPECT_LE(folhas, 30);
    const QString texto = LeituraPdf::Texto(pdf);
    // The head once, however many items.
    EXPECT_EQ(texto.count(u"PREFEITURA MUNICIPAL DE EXEMPLO"_s), 1);
    EXPECT_EQ(texto.count(u"Razão Social do Licitante: PAPELARIA MODELO LTDA"_s), 1);
    EXPECT_EQ(texto.count(u"Proposta de Preços"_s), 1);
    // Every item, in order, with its sequence, code and values whole on one line.
    qsizetype anterior = -1;
    for (int k = 1; k <= 320; ++k) {
        const QString total = NumeroTexto::Formata(Dinheiro::DeDecimos(qint64(k) * 125 * 10000 * (1 + k % 3)), 4);
        const QRegularExpression linha(u"(^|\\n)\\s*%1\\s+%2\\s.*\\s%3\\s*(\\n|$)"_s.arg(k).arg(Codigo(k), QRegularExpression::escape(total)));
        const auto m = linha.match(texto, anterior + 1);
        ASSERT_TRUE(m.hasMatch()) << Codigo(k).toStdString() << " missing, cut or out of order";
        anterior = m.capturedStart();
    }
    FolhasNumeradasComCabecalho(pdf, folhas, CabecalhoItens, QRegularExpression(u"IT\\d{5}"_s));
    qint64 reais = 0;
    for (int k = 1; k <= 320; ++k) reais += 125LL * k * (1 + k % 3);
    FechamentoUmaVezNoFim(pdf, folhas, Codigo(320),
                          u"Valor Total: R$ "_s + NumeroTexto::Formata(Dinheiro::DeDecimos(reais * 10000), 3));
}

TEST_F(PapelPdf, LinhasQuaseDaAlturaDeUmaFolhaNuncaSeCortam)
{
    // Rows of about a fifth to four fifths of a sheet: each opens and closes on one sheet.
    // The last one is taller than a sheet and goes on over the next, losing no word.
    const auto descricao = [](int k) {
        if (k == 9) {
            QString t;
            for (int w = 1; w <= 1200; ++w) t += u"p%1 "_s.arg(w, 4, 10, QLatin1Char('0'));
            return t.left(8000);
        }
        return u"ABRE%1 "_s.arg(k) + u"descrição longa do material "_s.repeated(45 * (1 + k % 4)) + u"FECHA%1"_s.arg(k);
    };
    const auto itens = Itens(9, descricao);
    const auto oculta = AmostraProposta::GradeOculta();
    const QString pdf = Grava(*itens, *oculta, false);
    const int folhas = LeituraPdf::Paginas(pdf);
    ASSERT_GE(folhas, 5);
    int abertas = 0;
    for (int p = 1; p <= folhas; ++p) {
        const QString t = LeituraPdf::Texto(pdf, p);
        for (int k = 1; k <= 8; ++k) {
            if (!t.contains(u"ABRE%1 "_s.arg(k))) continue;
            ++abertas;
            EXPECT_TRUE(t.contains(u"FECHA%1"_s.arg(k))) << "row " << k << " cut at the end of sheet " << p;
        }
    }
    EXPECT_EQ(abertas, 8);
    const QString texto = LeituraPdf::Texto(pdf);
    qsizetype anterior = -1;
    const int palavras = int(descricao(9).split(u' ', Qt::SkipEmptyParts).size());
    for (int w = 1; w < palavras; ++w) {
        const qsizetype i = texto.indexOf(u"p%1"_s.arg(w, 4, 10, QLatin1Char('0')), anterior + 1);
        ASSERT_GT(i, anterior) << "word " << w << " of the tallest row lost";
        anterior = i;
    }
    FolhasNumeradasComCabecalho(pdf, folhas, CabecalhoItens, QRegularExpression(u"IT\\d{5}"_s));
}

TEST_F(PapelPdf, QuarentaLotesComTituloJuntoDasLinhas)
{
    // Forty lots of three items: sheets end at many places in and around the lots.
    const auto itens = AmostraProposta::GradeItens();
    auto oculta = AmostraProposta::GradeOculta();
    for (int lote = 1; lote <= 40; ++lote)
        for (int k = 1; k <= 3; ++k)
            oculta->AdicionaLinha({u"CHAVE"_s, u"L%1-%2"_s.arg(lote, 2, 10, QLatin1Char('0')).arg(k), u"CX"_s,
                                   u"Gênero alimentício %1 do lote %2 "_s.arg(k).arg(lote).repeated(1 + (lote + k) % 3),
                                   u"2,0000"_s, u"10,0000"_s, u"ACME"_s, u"20,0000"_s, QString::number(lote)});
    const QString pdf = Grava(*itens, *oculta, true);
    const int folhas = LeituraPdf::Paginas(pdf);
    EXPECT_GE(folhas, 3);
    const QString texto = LeituraPdf::Texto(pdf);
    for (int lote = 1; lote <= 40; ++lote) {
        EXPECT_EQ(texto.count(QRegularExpression(u"Lote: %1\\s+Total do Lote: R\\$ 60,000"_s.arg(lote))), 1) << lote;
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(texto.contains(u"L%1-%2"_s.arg(lote, 2, 10, QLatin1Char('0')).arg(k)));
    }
    // A lot's heading never ends a sheet: the sheet's last heading has an item of its lot below.
    for (int p = 1; p <= folhas; ++p) {
        const QString t = LeituraPdf::Texto(pdf, p);
        QRegularExpressionMatch ultimo;
        for (const auto& m : QRegularExpression(u"Lote: (\\d+)"_s).globalMatch(t)) ultimo = m;
        if (!ultimo.hasMatch()) continue;
        const QString primeiro = u"L%1-1"_s.arg(ultimo.captured(1).toInt(), 2, 10, QLatin1Char('0'));
        EXPECT_GT(t.indexOf(primeiro, ultimo.capturedEnd()), 0) << "sheet " << p << " ends with lot " << ultimo.captured(1).toStdString();
    }
    FolhasNumeradasComCabecalho(pdf, folhas, CabecalhoLotes, QRegularExpression(u"L\\d\\d-\\d"_s));
    FechamentoUmaVezNoFim(pdf, folhas, u"L40-3"_s, u"Valor Total dos Lotes: R$ 2.400,000"_s);
}

// The closing block never alone on a sheet, wherever the sheets end: proposals of growing
// size move the last rows across the first sheet's end and the second's.
class FechamentoComAsUltimasLinhas : public PapelPdf, public ::testing::WithParamInterface<int> {};

TEST_P(FechamentoComAsUltimasLinhas, NaMesmaFolha)
{
    const int n = GetParam();
    const auto itens = Itens(n, [](int k) { return u"Caneta esferográfica azul, caixa com %1 unidades"_s.arg(k); });
    const auto oculta = AmostraProposta::GradeOculta();
    const QString pdf = Grava(*itens, *oculta, false);
    const int folhas = LeituraPdf::Paginas(pdf);
    ASSERT_GE(folhas, 1);
    for (int p = 1; p <= folhas; ++p) EXPECT_TRUE(LeituraPdf::Texto(pdf, p).contains(QRegularExpression(u"IT\\d{5}"_s))) << "sheet " << p << " has no item";
    qint64 reais = 0;
    for (int k = 1; k <= n; ++k) reais += 125LL * k * (1 + k % 3);
    FechamentoUmaVezNoFim(pdf, folhas, Codigo(n),
                          u"Valor Total: R$ "_s + NumeroTexto::Formata(Dinheiro::DeDecimos(reais * 10000), 3));
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, FechamentoComAsUltimasLinhas, ::testing::Range(14, 100, 6),
                         [](const ::testing::TestParamInfo<int>& i) { return "Itens" + std::to_string(i.param); });

} // namespace

namespace {

// Columns as wide as their widest text: a five-digit sequence, a long code, the largest
// quantity and values print whole, each on its row's one line, and no header breaks inside
// a word.
TEST_F(PapelPdf, SequenciasCodigosEValoresGrandesNuncaQuebram)
{
    auto itens = AmostraProposta::GradeItens();
    for (int k = 1; k <= 12; ++k)
        itens->AdicionaLinha({u"CHAVE"_s, QString::number(9990 + k), u"COD-%1-ABCDEFG"_s.arg(k, 3, 10, QLatin1Char('0')),
                              u"UN"_s, u"Item de valor alto"_s, u"123.456.789,0000"_s, u"9.876.543,2100"_s,
                              u"Marca"_s, u"%1.234.567.890,1234"_s.arg(k)});
    const auto oculta = AmostraProposta::GradeOculta();
    const QString pdf = Grava(*itens, *oculta, false);
    const QString texto = LeituraPdf::Texto(pdf);
    for (int k = 1; k <= 12; ++k) {
        const QRegularExpression linha(u"(^|\\n)\\s*%1\\s+COD-%2-ABCDEFG\\s.*\\s123\\.456\\.789,0000\\s+9\\.876\\.543,2100\\s+%3\\.234\\.567\\.890,1234\\s*(\\n|$)"_s
                                           .arg(9990 + k)
                                           .arg(k, 3, 10, QLatin1Char('0'))
                                           .arg(k));
        EXPECT_TRUE(linha.match(texto).hasMatch()) << "row " << k << ":\n" << texto.toStdString();
    }
    for (const QString& palavra : {u"Seq."_s, u"Código"_s, u"Descrição"_s, u"Quantidade"_s, u"Unitário"_s, u"Valor"_s})
        EXPECT_TRUE(texto.contains(QRegularExpression(u"(^|\\s)"_s + QRegularExpression::escape(palavra) + u"(\\s|$)"_s)))
            << palavra.toStdString() << " broken:\n" << texto.left(4000).toStdString();
}

} // namespace
