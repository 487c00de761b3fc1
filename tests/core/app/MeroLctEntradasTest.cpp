/*
 * Drives the `planilha`, `proposta` and `cadastro` commands with outside files that are too large,
 * badly encoded or oddly named, and checks that a refusal gives its reason and leaves no output.
 * Most cases build on one chain: a sample quotation is exported to CSV, each item gets a price,
 * and a proposal is generated from the result, sometimes with a file of personal data. Each
 * command overwrites the captured text, so helpers that run one must be called before the run
 * being checked. The last case puts the same spreadsheet through the command line and the proposal
 * screen and expects the same warning.
 */
#include "InteracaoRoteirizada.h"
#include "core/app/MeroLct.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/proposal/TelaProposta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <ostream>
#include <string>

// What mero-lct takes from outside besides the quotation: the spreadsheet's and the
// personal data's files, and the name it writes the spreadsheet to.
namespace {

const char* const Cnpj = "11222333000181";
// The literals join into 112223330001812026000457.LCT. It begins with the digits of `Cnpj`, so the
// two have to change together, or the checks that no proposal exists would look for the wrong name
// and always pass.
const QString Proposta = QStringLiteral("11222333000181" "2026" "000457" ".LCT");

// The program's folder and the working folder are separate here: `programa` goes to `Executa`,
// while every input and output of the tests lives in `pasta`.
class MeroLctEntradasTest : public ::testing::Test {
protected:
    int Roda(const QStringList& args)
    {
        saida.clear();
        erro.clear();
        QTextStream s(&saida), e(&erro);
        const int status = MeroLct::Executa(args, s, e, programa.path());
        s.flush();
        e.flush();
        return status;
    }

    static QString Cotacao() { return QDir(QStringLiteral(MERO_EXEMPLOS)).filePath("COTACAO_SEM_LOTES.LCT"); }

    // The `ASSERT`s leave only this method; the test that called it goes on, already marked as
    // failed.
    void Grava(const QString& caminho, const QByteArray& bytes)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // A file of that size that holds nothing: only its size is looked at.
    void GravaOco(const QString& caminho, qint64 tamanho)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(tamanho));
    }

    // The sample's spreadsheet, every item priced.
    QString Planilha()
    {
        // Exports the sample, then prices it by rewriting the same file. It runs a command itself,
        // so it replaces whatever `saida` and `erro` held.
        const QString csv = pasta.filePath("precos.csv");
        EXPECT_EQ(Roda({"planilha", Cotacao(), "-o", csv}), MeroLct::Sucesso) << erro.toStdString();
        QFile f(csv);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        auto lida = LePlanilha(f.readAll());
        // Closed before `Grava` opens the same path for writing.
        f.close();
        // Builds each price from the record number, with a decimal comma: record 2 costs "2,50".
        // Every item thus gets a different and valid price.
        for (auto& l : lida.linhas) l.valorUnitario = l.registro + ",50";
        Grava(csv, EscrevePlanilha(lida.linhas));
        return csv;
    }

    // Generates a proposal with fixed supplier details, leaving the spreadsheet as the variable
    // part. The options in `mais` go at the end of the command line.
    int GeraCom(const QString& planilha, const QStringList& mais = {})
    {
        return Roda(QStringList{"proposta", Cotacao(), "--planilha", planilha, "--cnpj", Cnpj, "--nome", "X",
                                "--validade", "31/01/2027", "--pasta", pasta.path()}
                    + mais);
    }

    QTemporaryDir programa, pasta;
    QString saida, erro;
};

// --- the personal data ---

struct CasoDados {
    const char* nome;
    const char* json; // the value of Txt_Endereco, as JSON text
    const char* motivo;
};

void PrintTo(const CasoDados& caso, std::ostream* os) { *os << caso.nome; }

class MeroLctDadosRecusadosTest : public MeroLctEntradasTest, public ::testing::WithParamInterface<CasoDados> {};

// Text the page and the proposal file cannot hold is refused naming the box, before
// anything is written; today it went raw into the page, or became "?".
TEST_P(MeroLctDadosRecusadosTest, NomeiaACaixaENadaEhGravado)
{
    // Made first, because it runs a command of its own and would overwrite the error text checked
    // below.
    const QString planilha = Planilha();
    const QString dados = pasta.filePath("dados.json");
    // The case's text is pasted between the quotes unescaped, so its backslash sequences reach the
    // JSON parser: the \n of the first case is two characters in the file and becomes a line break
    // only when parsed.
    Grava(dados, QByteArray("{\"Txt_Endereco\": \"") + GetParam().json + "\"}");
    EXPECT_EQ(GeraCom(planilha, {"--dados", dados}), MeroLct::Recusado);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("O campo Txt_Endereco de ") + QDir::toNativeSeparators(dados)))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains(QString::fromUtf8(GetParam().motivo))) << erro.toStdString();
    EXPECT_FALSE(QFile::exists(pasta.filePath(Proposta)));
    EXPECT_FALSE(QFile::exists(pasta.filePath("PROPOSTA.HTML")));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MeroLctDadosRecusadosTest,
    ::testing::Values(
        CasoDados{"QuebraDeLinha", "Rua A\\nCasa 2", "tem quebra de linha, tabulação ou outro caractere de controle."},
        CasoDados{"Tabulacao", "Rua A\\tCasa 2", "tem quebra de linha, tabulação ou outro caractere de controle."},
        CasoDados{"Controle", "Rua \\u0001A", "tem quebra de linha, tabulação ou outro caractere de controle."},
        CasoDados{"Delete", "Rua \\u007fA", "tem quebra de linha, tabulação ou outro caractere de controle."},
        CasoDados{"SurrogateSolto", "Rua \\ud800A", "tem o caractere \"U+D800\", que a proposta não pode guardar."},
        CasoDados{"SurrogateBaixoSolto", "Rua A\\udc00", "tem o caractere \"U+DC00\", que a proposta não pode guardar."},
        CasoDados{"ForaDoWindows1252", "Rua Ωmega", "tem o caractere \"Ω\", que a proposta não pode guardar."},
        CasoDados{"Emoji", "Rua \\ud83d\\ude00", "tem o caractere \"😀\", que a proposta não pode guardar."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MeroLctEntradasTest, DadosDoWindows1252Aceitos)
{
    const QString planilha = Planilha();
    const QString dados = pasta.filePath("dados.json");
    Grava(dados, "{\"Txt_Endereco\": \"Praça São João, 1º andar — sala €\"}");
    ASSERT_EQ(GeraCom(planilha, {"--dados", dados}), MeroLct::Sucesso) << erro.toStdString();
    QFile pagina(pasta.filePath("PROPOSTA.HTML"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    // The page holds Windows-1252 bytes: ç is E7, ã is E3, º is BA, the long dash is 97 and the
    // euro sign is 80. The literal is split after \xE7 because the following "a" is a hex digit
    // and would be read as part of the escape.
    EXPECT_TRUE(pagina.readAll().contains("Pra\xE7" "a S\xE3o Jo\xE3o, 1\xBA andar \x97 sala \x80"));
}

// --- refusals that say why ---

TEST_F(MeroLctEntradasTest, LimitesDeTamanhoDitos)
{
    const QString planilha = Planilha();
    const QString dados = pasta.filePath("dados.json");
    // 1,048,577 bytes, one more than the limit of 1024 KB, so a comparison that is off by one
    // would show.
    GravaOco(dados, 1024 * 1024 + 1);
    EXPECT_EQ(GeraCom(planilha, {"--dados", dados}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains(QStringLiteral("passa de 1024 KB"))) << erro.toStdString();

    const QString grande = pasta.filePath("grande.csv");
    GravaOco(grande, TamanhoMaximoPlanilha + 1);
    EXPECT_EQ(GeraCom(grande), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains(QStringLiteral("A planilha é grande demais para ser importada (mais de 256 MB)."))) << erro.toStdString();

    const QString cadastro = pasta.filePath("cadastro.json");
    // One byte past 64 MB, a limit of its own for registration descriptions and far above the one
    // for personal data.
    GravaOco(cadastro, qint64(64) * 1024 * 1024 + 1);
    EXPECT_EQ(Roda({"cadastro", cadastro, "--pasta", pasta.path()}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains(QStringLiteral("passa de 64 MB"))) << erro.toStdString();
    EXPECT_FALSE(QFile::exists(pasta.filePath(Proposta)));
}

TEST_F(MeroLctEntradasTest, CampoDesconhecidoCitadoPelosSessentaPrimeiros)
{
    const QString planilha = Planilha();
    const QString dados = pasta.filePath("dados.json");
    // The change from k to z falls right after position 60. A cut even one character late would
    // leave "kz" in the message, which is what the second check looks for.
    const QByteArray chave = QByteArray(60, 'k') + QByteArray(5000, 'z');
    Grava(dados, "{\"" + chave + "\": \"x\"}");
    EXPECT_EQ(GeraCom(planilha, {"--dados", dados}), MeroLct::Recusado);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("O campo ") + QString(60, u'k') + QStringLiteral("... de "))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QStringLiteral("kz")));
    // The key alone has 5060 characters, so this bound fails if it is repeated in full anywhere in
    // the message.
    EXPECT_LT(erro.size(), 400) << erro.toStdString();
}

// --- the spreadsheet's name ---

TEST_F(MeroLctEntradasTest, PlanilhaOdsRecusadaSemGravarNada)
{
    // The extension is recognised in either case.
    for (const char* nome : {"precos.ods", "PRECOS.ODS"}) {
        const QString destino = pasta.filePath(nome);
        EXPECT_EQ(Roda({"planilha", Cotacao(), "-o", destino}), MeroLct::Recusado) << nome;
        EXPECT_TRUE(erro.contains(QStringLiteral("que este programa não grava"))) << erro.toStdString();
        EXPECT_TRUE(saida.isEmpty());
        EXPECT_FALSE(QFile::exists(destino)) << nome;
    }
    // Only the last extension counts: a name with .ods in the middle that ends in .csv is written
    // normally.
    EXPECT_EQ(Roda({"planilha", Cotacao(), "-o", pasta.filePath("precos.ods.csv")}), MeroLct::Sucesso) << erro.toStdString();
}

// --- brands a workbook stored as numbers ---

// The sample's items in a workbook made by libxlsxwriter, the brand of record 2 the number 7.
QString PastaComMarcaNumerica(const QString& csv, const QString& destino)
{
    // The CSV supplies just the record numbers and codes; prices and brands are set here.
    QFile f(csv);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const auto lida = LePlanilha(f.readAll());
    const QByteArray caminho = QFile::encodeName(destino);
    lxw_workbook* livro = workbook_new(caminho.constData());
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    const char* nomes[] = {"Registro", "Código", "Valor Unitário", "Marca"};
    for (int c = 0; c < 4; ++c) worksheet_write_string(folha, 0, lxw_col_t(c), nomes[c], nullptr);
    for (qsizetype k = 0; k < lida.linhas.size(); ++k) {
        const auto& l = lida.linhas[k];
        // Row 0 holds the headings, so the item at index k goes to row k + 1.
        const lxw_row_t r = lxw_row_t(k + 1);
        worksheet_write_string(folha, r, 0, l.registro.toUtf8().constData(), nullptr);
        worksheet_write_string(folha, r, 1, l.codigo.toUtf8().constData(), nullptr);
        worksheet_write_number(folha, r, 2, 2.5, nullptr);
        // A numeric cell, as a spreadsheet program stores a brand typed as 7. Record 2 is on the
        // sheet's third line once the heading is counted, hence the 3 in the expected warning.
        if (l.registro == u"2") worksheet_write_number(folha, r, 3, 7, nullptr);
        else worksheet_write_string(folha, r, 3, "Acme", nullptr);
    }
    // libxlsxwriter writes the file only on closing, so the workbook cannot be read before this
    // call.
    EXPECT_EQ(workbook_close(livro), LXW_NO_ERROR);
    return destino;
}

TEST_F(MeroLctEntradasTest, MarcaGuardadaComoNumeroNomeadaNoResumo)
{
    const QString xlsx = PastaComMarcaNumerica(Planilha(), pasta.filePath("precos.xlsx"));
    ASSERT_EQ(GeraCom(xlsx), MeroLct::Sucesso) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("Confira a marca da(s) linha(s) 3:"))) << erro.toStdString();
    QFile proposta(pasta.filePath(Proposta));
    ASSERT_TRUE(proposta.open(QIODevice::ReadOnly));
    const QByteArray bytes = proposta.readAll();
    // The slices below reach into the second record, so two full records of 9640 bytes must be
    // there.
    ASSERT_GE(bytes.size(), 2 * 9640);
    // The brand takes 200 bytes at offset 8289 of a record. For the second record that is 9640 +
    // 8289 = 17929. It must read "7", with no decimals added to the number.
    EXPECT_EQ(bytes.mid(9640 + 8289, 200).trimmed(), "7");
    EXPECT_EQ(bytes.mid(8289, 200).trimmed(), "Acme");

    // The window's summary says the same.
    QTemporaryDir outra;
    IdentificacaoFornecedor id{"X", "1", "11.222.333/0001-81"};
    InteracaoRoteirizada pessoa;
    // Works in a fresh folder, so the proposal just generated in `pasta` cannot affect the screen.
    TelaProposta tela(id, pessoa, outra.path());
    tela.Carrega();
    tela.CarregaArquivoDe(Cotacao());
    // The answer to the file dialog has to be in place before the import asks for it.
    pessoa.arquivosAbrir = {xlsx};
    tela.ImportarPlanilha();
    // `last()` on an empty list is not allowed, so the test stops here if no message was shown.
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    const QString resumo = pessoa.mensagens.last().texto;
    EXPECT_TRUE(resumo.startsWith(QStringLiteral("Planilha importada: 10 item(ns) preenchido(s)."))) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains(QStringLiteral("Confira a marca da(s) linha(s) 3:"))) << resumo.toStdString();
}

} // namespace
