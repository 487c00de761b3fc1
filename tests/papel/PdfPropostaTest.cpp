// mero-lct proposta --pdf, the real executable with its paper module, read back with
// poppler: the sample with lots, a proposal of 320 items cut into two pages on disk and one
// document on paper, forty short lots, and a run with no display and no variable set.
#include "CotacaoProposta.h"
#include "LeituraPdf.h"

#include "core/common/CodigoPagina.h"
#include "core/common/Dinheiro.h"
#include "core/common/NumeroTexto.h"
#include "core/exchange/PlanilhaPrecos.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PdfProposta : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
            << "poppler-utils is required (scripts/dependencias.sh installs it)";
        ASSERT_TRUE(com.isValid() && sem.isValid() && trabalho.isValid());
    }

    LeituraPdf::Saida Lct(const QStringList& args)
    {
        return LeituraPdf::Executa(QStringLiteral(MERO_LCT), args);
    }

    // The quotation's spreadsheet with item n priced at n × 125,00 and branded "Marca n".
    QString Planilha(const QString& cotacao)
    {
        const QString csv = trabalho.filePath("precos.csv");
        const auto r = Lct({"planilha", cotacao, "-o", csv});
        EXPECT_EQ(r.status, 0) << r.erro.toStdString();
        auto lida = LePlanilha(Bytes(csv));
        EXPECT_TRUE(lida.Ok());
        for (auto& l : lida.linhas) {
            l.valorUnitario = QString::number(l.registro.toInt() * 125) + ",00";
            l.marca = "Marca " + l.registro;
            codigos.append(l.codigo);
        }
        QFile f(csv);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EscrevePlanilha(lida.linhas));
        return csv;
    }

    // The same proposal with and without the PDF, into two folders.
    QString Gera(const QString& cotacao, const QByteArray& dados)
    {
        const QString csv = Planilha(cotacao);
        const QString json = trabalho.filePath("dados.json");
        QFile f(json);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        f.close();
        const QStringList base{"proposta", cotacao, "--planilha", csv, "--cnpj", "11222333000181", "--nome",
                               "PAPELARIA BOA VISTA LTDA", "--validade", "31/01/2027", "--dados", json, "--pasta"};
        const auto semPdf = Lct(base + QStringList{sem.path()});
        EXPECT_EQ(semPdf.status, 0) << semPdf.erro.toStdString();
        const auto comPdf = Lct(base + QStringList{com.path(), "--pdf"});
        EXPECT_EQ(comPdf.status, 0) << comPdf.erro.toStdString();
        const QStringList linhas = comPdf.saida.split('\n', Qt::SkipEmptyParts);
        return linhas.isEmpty() ? QString() : linhas.last();
    }

    // The pages and their stylesheet on disk do not depend on the PDF being made.
    void PaginasIguais()
    {
        const QStringList nomes = QDir(sem.path()).entryList({"*.HTML", "*.css"}, QDir::Files, QDir::Name);
        ASSERT_FALSE(nomes.isEmpty());
        EXPECT_EQ(QDir(com.path()).entryList({"*.HTML", "*.css"}, QDir::Files, QDir::Name), nomes);
        for (const QString& n : nomes) {
            const QByteArray b = Bytes(sem.filePath(n));
            EXPECT_FALSE(b.isEmpty()) << n.toStdString();
            EXPECT_EQ(Bytes(com.filePath(n)), b) << n.toStdString();
        }
    }

    // Every sheet that shows an item shows the items' header row above it; no sheet is blank.
    void CabecalhoEmCadaFolha(const QString& pdf, int folhas)
    {
        for (int p = 1; p <= folhas; ++p) {
            const QString t = LeituraPdf::Texto(pdf, p);
            EXPECT_FALSE(t.trimmed().isEmpty()) << "sheet " << p << " is blank";
            const qsizetype primeiro = [&] {
                qsizetype menor = -1;
                for (const QString& c : codigos) {
                    const qsizetype i = t.indexOf(QRegularExpression("(^|\\s)" + QRegularExpression::escape(c) + "\\s"));
                    if (i >= 0 && (menor < 0 || i < menor)) menor = i;
                }
                return menor;
            }();
            if (primeiro < 0) continue;
            const qsizetype cabecalho = t.indexOf(QRegularExpression("Código\\s+Descrição\\s+Marca\\s+Un"));
            EXPECT_GE(cabecalho, 0) << "sheet " << p;
            EXPECT_LT(cabecalho, primeiro) << "sheet " << p;
        }
    }

    // A lot heading never ends a sheet: the last "Lote:" of each sheet has an item below it there.
    void TituloDeLoteComSuasLinhas(const QString& pdf, int folhas)
    {
        for (int p = 1; p <= folhas; ++p) {
            const QString t = LeituraPdf::Texto(pdf, p);
            qsizetype ultimoLote = -1;
            for (const auto& m :
                 QRegularExpression("^\\s*Lote: \\d+", QRegularExpression::MultilineOption).globalMatch(t))
                ultimoLote = m.capturedStart();
            if (ultimoLote < 0) continue;
            bool item = false;
            for (const QString& c : codigos) item = item || t.indexOf(c, ultimoLote) >= 0;
            EXPECT_TRUE(item) << "sheet " << p << ":\n" << t.toStdString();
        }
    }

    QTemporaryDir com, sem, trabalho;
    QStringList codigos;
};

TEST_F(PdfProposta, AmostraComLotes)
{
    const QString pdf = Gera(QDir(QStringLiteral(MERO_EXEMPLOS)).filePath("COTACAO_COM_LOTES.LCT"),
                             R"({"Txt_Endereco": "Rua das Flores, 100", "Msk_TelFrn": "1932321010",
                                 "Txt_NomRep": "Maria da Silva"})");
    EXPECT_EQ(pdf, QDir::toNativeSeparators(com.filePath("Proposta_11222333000181_2026_000982.pdf")));
    PaginasIguais();

    const int folhas = LeituraPdf::Paginas(pdf);
    EXPECT_GE(folhas, 1);
    EXPECT_LE(folhas, 3);
    // The compiled-in face, whatever the machine has.
    const QStringList fontes = LeituraPdf::Fontes(pdf);
    ASSERT_FALSE(fontes.isEmpty());
    for (const QString& f : fontes) EXPECT_TRUE(f.contains("LiberationSans")) << f.toStdString();
    for (int p = 1; p <= folhas; ++p)
        EXPECT_TRUE(LeituraPdf::Texto(pdf, p).contains(QStringLiteral("Página %1 de %2").arg(p).arg(folhas)));
    const QString texto = LeituraPdf::Texto(pdf);
    EXPECT_TRUE(texto.contains("SECRETARIA MUNICIPAL DE EDUCAÇÃO DE SÃO JOSÉ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("PAPELARIA BOA VISTA LTDA"));
    EXPECT_TRUE(texto.contains("CNPJ11.222.333/0001-81"));
    EXPECT_TRUE(texto.contains("Rua das Flores, 100"));
    EXPECT_TRUE(texto.contains("(19) 3232-1010"));
    // The fax box was left empty: no mask on paper.
    EXPECT_FALSE(texto.contains("(__)")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("___.___")) << texto.toStdString();
    ASSERT_EQ(codigos.size(), 9);
    for (const QString& c : codigos) EXPECT_TRUE(texto.contains(c)) << c.toStdString();
    for (int lote = 1; lote <= 3; ++lote) EXPECT_TRUE(texto.contains(QStringLiteral("Lote: %1").arg(lote)));
    // 125,00 × record number × quantity, summed by the lot document itself.
    const auto total = QRegularExpression("Valor Total dos Lotes: R\\$ ([\\d.]+,\\d{3})").match(texto);
    ASSERT_TRUE(total.hasMatch()) << texto.toStdString();
    EXPECT_NE(total.captured(1), "0,000");
    CabecalhoEmCadaFolha(pdf, folhas);
    // The declaration and signature end the document, on the sheet of the last rows.
    const QString ultima = LeituraPdf::Texto(pdf, folhas);
    EXPECT_TRUE(ultima.contains("Assinatura: ____")) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains("Declaramos para todos os efeitos legais"));
    QString ultimoCodigo;
    for (const QString& c : codigos)
        if (ultimoCodigo.isEmpty() || texto.indexOf(c) > texto.indexOf(ultimoCodigo)) ultimoCodigo = c;
    EXPECT_TRUE(ultima.contains(ultimoCodigo)) << ultima.toStdString();
    TituloDeLoteComSuasLinhas(pdf, folhas);
}

TEST_F(PdfProposta, TrezentosEVinteItensEmDuasPaginasNumSoPdf)
{
    std::vector<CotacaoProposta::Item> itens;
    for (int i = 1; i <= 320; ++i) {
        CotacaoProposta::Item item;
        item.codigo = QStringLiteral("IT%1").arg(i, 4, 10, QLatin1Char('0'));
        // Descriptions of one to several lines, so rows differ in height.
        item.descricao = QStringLiteral("Material de expediente número %1 ").arg(i).repeated(1 + i % 5);
        item.quantidade = QString::number(1 + i % 3);
        itens.push_back(item);
    }
    const QString cotacao = trabalho.filePath("COTACAO_320.LCT");
    {
        QFile f(cotacao);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CotacaoProposta::Monta(itens));
    }
    const QString pdf = Gera(cotacao, R"({"Txt_NomRep": "Maria da Silva"})");
    EXPECT_EQ(pdf, QDir::toNativeSeparators(com.filePath("Proposta_11222333000181_2019_000123.pdf")));
    // Two pages on disk, byte for byte as without the PDF.
    EXPECT_TRUE(QFile::exists(sem.filePath("PROPOSTA1.HTML")));
    EXPECT_TRUE(QFile::exists(sem.filePath("PROPOSTA2.HTML")));
    PaginasIguais();

    const int folhas = LeituraPdf::Paginas(pdf);
    EXPECT_GE(folhas, 6);
    EXPECT_LE(folhas, 40);
    const QString texto = LeituraPdf::Texto(pdf);
    // One document: the head once, the declaration and the signature once.
    EXPECT_EQ(texto.count("PREFEITURA MUNICIPAL DE SÃO JOÃO"), 1);
    EXPECT_EQ(texto.count("Razão Social do Licitante: PAPELARIA BOA VISTA LTDA"), 1);
    EXPECT_EQ(texto.count("Declaramos para todos os efeitos legais"), 1);
    EXPECT_EQ(texto.count("Assinatura: ____"), 1);
    EXPECT_TRUE(texto.contains("Maria da Silva"));
    ASSERT_EQ(codigos.size(), 320);
    qsizetype anterior = -1;
    for (const QString& c : codigos) {
        const qsizetype i = texto.indexOf(c);
        EXPECT_GT(i, anterior) << c.toStdString() << " missing or out of order";
        anterior = qMax(anterior, i);
    }
    CabecalhoEmCadaFolha(pdf, folhas);
    // The one total over both pages' rows: Σ 125,00 × n × (1 + n mod 3), n = 1..320, after
    // the last item, before the declaration and signature, on the last sheet.
    qint64 reais = 0;
    for (int n = 1; n <= 320; ++n) reais += 125LL * n * (1 + n % 3);
    const QString esperado = QStringLiteral("Valor Total: R$ ") + NumeroTexto::Formata(Dinheiro::DeDecimos(reais * 10000), 3);
    EXPECT_EQ(texto.count(esperado), 1) << esperado.toStdString() << "\n" << texto.right(3000).toStdString();
    const QString ultima = LeituraPdf::Texto(pdf, folhas);
    EXPECT_TRUE(ultima.contains(esperado)) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains("IT0320"));
    EXPECT_LT(ultima.indexOf("IT0320"), ultima.indexOf(esperado));
    EXPECT_LT(ultima.indexOf(esperado), ultima.indexOf("Assinatura: ____"));
}

// As root in a container or a batch job: no display, no variable of ours or of Qt's set.
TEST_F(PdfProposta, SemTelaNemVariavel)
{
    QProcessEnvironment limpo;
    const QProcessEnvironment atual = QProcessEnvironment::systemEnvironment();
    // Only what any shell has, and the sanitizers' own settings of the test build.
    for (const char* nome : {"PATH", "HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (atual.contains(QLatin1String(nome))) limpo.insert(QLatin1String(nome), atual.value(QLatin1String(nome)));
    const QString cotacao = QDir(QStringLiteral(MERO_EXEMPLOS)).filePath("COTACAO_SEM_LOTES.LCT");
    const QString csv = Planilha(cotacao);
    const QString destino = com.filePath("proposta.pdf");
    const auto r = LeituraPdf::Executa(QStringLiteral(MERO_LCT),
                                       {"proposta", cotacao, "--planilha", csv, "--cnpj", "11222333000181", "--nome",
                                        "PAPELARIA BOA VISTA LTDA", "--validade", "31/01/2027", "--pasta", com.path(),
                                        "--pdf", destino},
                                       240000, &limpo);
    EXPECT_EQ(r.status, 0) << "uid " << geteuid() << ": " << r.erro.toStdString();
    EXPECT_TRUE(r.saida.trimmed().endsWith(QDir::toNativeSeparators(destino))) << r.saida.toStdString();
    EXPECT_GE(LeituraPdf::Paginas(destino), 1);
    EXPECT_TRUE(LeituraPdf::Texto(destino).contains("PAPELARIA BOA VISTA LTDA"));
}

} // namespace

TEST_F(PdfProposta, QuarentaLotesCurtosNuncaDeixamOTituloSozinho)
{
    // Forty lots of three items: sheets end at many places in and around the lots.
    std::vector<CotacaoProposta::Item> itens;
    for (int lote = 1; lote <= 40; ++lote)
        for (int k = 1; k <= 3; ++k) {
            CotacaoProposta::Item item;
            item.codigo = QStringLiteral("L%1-%2").arg(lote, 2, 10, QLatin1Char('0')).arg(k);
            item.descricao = QStringLiteral("Gênero alimentício %1 do lote %2 ").arg(k).arg(lote).repeated(1 + (lote + k) % 3);
            item.lote = lote;
            itens.push_back(item);
        }
    const QString cotacao = trabalho.filePath("COTACAO_LOTES.LCT");
    {
        QFile f(cotacao);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CotacaoProposta::Monta(itens));
    }
    const QString pdf = Gera(cotacao, "{}");
    PaginasIguais();
    const int folhas = LeituraPdf::Paginas(pdf);
    EXPECT_GE(folhas, 4);
    EXPECT_LE(folhas, 30);
    const QString texto = LeituraPdf::Texto(pdf);
    ASSERT_EQ(codigos.size(), 120);
    for (const QString& c : codigos) EXPECT_TRUE(texto.contains(c)) << c.toStdString();
    for (int lote = 1; lote <= 40; ++lote)
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Lote: 0*%1\\s").arg(lote)))) << lote;
    CabecalhoEmCadaFolha(pdf, folhas);
    TituloDeLoteComSuasLinhas(pdf, folhas);
    const QString ultima = LeituraPdf::Texto(pdf, folhas);
    EXPECT_TRUE(ultima.contains("Assinatura: ____")) << ultima.toStdString() << LeituraPdf::Texto(pdf, folhas - 1).right(1500).toStdString();
}
