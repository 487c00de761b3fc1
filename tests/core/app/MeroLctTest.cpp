/*
 * Calls MeroLct::Executa inside the test process with the arguments a user would type, then checks
 * the exit status, the two output texts and the files left in temporary folders. The usual path is
 * to export a spreadsheet with `planilha`, edit its rows in memory, write it back, hand it to
 * `proposta` and examine the records produced, by byte offset or through `info --json`. Each run
 * replaces the texts of the run before, so a test has to check them before it runs another
 * command. A derived fixture adds a folder of earlier proposals and a separate output folder for
 * the tests of --precos-de. Parameterized fixtures on top of both cover input that must leave no
 * proposal behind.
 */
#include "InteracaoRoteirizada.h"
#include "../exchange/CotacaoTeste.h"
#include "../proposal/PrecosAnteriores.h"
#include "core/app/MeroLct.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/TelaProposta.h"
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/exchange/PlanilhaXlsx.h"
#include "core/proposal/TextosReaproveitamento.h"
#include "core/proposal/ColunasProposta.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace {

// mero-lct run in the test's own process, on the sample quotations.
class MeroLctTest : public ::testing::Test {
protected:
    // Runs one command and returns its exit status. Its standard and error texts end up in `saida`
    // and `erro`, which are emptied first, so text from an earlier run can never satisfy a later
    // check.
    int Roda(const QStringList& args)
    {
        saida.clear();
        erro.clear();
        QTextStream s(&saida), e(&erro);
        // The last argument is an empty temporary folder apart from `pasta`, so the run does not
        // depend on where the test executable lives.
        const int status = MeroLct::Executa(args, s, e, programa.path());
        s.flush();
        e.flush();
        return status;
    }

    // MERO_EXEMPLOS has to be a string literal supplied by the build. Tests only read from that
    // folder; whatever they write goes to a temporary one.
    static QString Exemplo(const char* nome) { return QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(nome); }

    // Uses EXPECT because ASSERT needs a function returning void. If the file does not open, the
    // failure is recorded and the result is empty, so callers should check the size before relying
    // on offsets.
    QByteArray Le(const QString& caminho)
    {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }

    // Replaces the whole content, since WriteOnly truncates. The file is closed when `f` goes out
    // of scope, so a command run next sees all the bytes. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void Grava(const QString& caminho, const QByteArray& bytes)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The spreadsheet of a sample, with every item priced at 1,25 × its record number.
    QString PlanilhaPreenchida(const char* exemplo)
    {
        // The name is the same on each call, so a second call in one test overwrites the first
        // spreadsheet. It also goes through Roda, which replaces `saida` and `erro`.
        const QString csv = pasta.filePath("precos.csv");
        EXPECT_EQ(Roda({"planilha", Exemplo(exemplo), "-o", csv}), MeroLct::Sucesso) << erro.toStdString();
        auto lida = LePlanilha(Le(csv));
        EXPECT_TRUE(lida.Ok());
        for (auto& l : lida.linhas) {
            // The number is built as text: record 3 gives 3 × 125 = 375, hence "375,00". The byte
            // checks on the proposals rely on this rule and on the brand "Marca 3".
            l.valorUnitario = QString::number(l.registro.toInt() * 125) + ",00";
            l.marca = "Marca " + l.registro;
        }
        Grava(csv, EscrevePlanilha(lida.linhas));
        return csv;
    }

    // Both folders are new for each test and are deleted with the fixture, so no file carries over
    // from one test to another.
    QTemporaryDir programa, pasta;
    QString saida, erro;
};

// The two record sizes, 9640 and 9620 bytes, tell the layouts apart, and both must be read. Items
// come out as arrays rather than objects, so their cells are reached by column constants and the
// row length is part of what is checked.
TEST_F(MeroLctTest, InfoJsonDasAmostras)
{
    ASSERT_EQ(Roda({"info", Exemplo("COTACAO_COM_LOTES.LCT"), "--json"}), MeroLct::Sucesso) << erro.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(saida.toUtf8()).object();
    EXPECT_EQ(j["tipo"].toString(), "cotacao");
    EXPECT_EQ(j["tamanhoRegistro"].toInt(), 9640);
    EXPECT_EQ(j["registros"].toInt(), 9);
    EXPECT_EQ(j["cnpjCliente"].toString(), "08.765.432/0001-03");
    EXPECT_EQ(j["processo"].toString(), "000982/2026");
    EXPECT_EQ(j["cliente"].toString(), ""); // as the header shows it before a lot is opened
    const QJsonArray lotes = j["lotes"].toArray();
    ASSERT_EQ(lotes.size(), 3);
    EXPECT_EQ(lotes[0].toObject()["lote"].toString(), "0001");
    EXPECT_EQ(lotes[0].toObject()["valor"].toString(), "0,000");
    EXPECT_EQ(lotes[0].toObject()["itens"].toInt(), 4);
    ASSERT_EQ(j["itens"].toArray().size(), 9);
    EXPECT_EQ(j["itens"].toArray()[0].toArray().size(), ColCopia::Quantas);
    // A successful `info` leaves the error text empty, unlike `proposta`, which reports its
    // success there.
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();

    ASSERT_EQ(Roda({"info", Exemplo("COTACAO_LAYOUT_ANTIGO.LCT"), "--json"}), MeroLct::Sucesso);
    const QJsonObject antigo = QJsonDocument::fromJson(saida.toUtf8()).object();
    EXPECT_EQ(antigo["tamanhoRegistro"].toInt(), 9620);
    EXPECT_EQ(antigo["cliente"].toString(), "CÂMARA MUNICIPAL DE SANTA RITA");
    EXPECT_TRUE(antigo["lotes"].toArray().isEmpty());
    EXPECT_EQ(antigo["itens"].toArray()[1].toArray()[ColItens::Sequencia].toString(), "2");

    ASSERT_EQ(Roda({"info", Exemplo("COTACAO_SEM_LOTES.LCT")}), MeroLct::Sucesso);
    EXPECT_TRUE(saida.contains("Processo/Ano: 000457/2026"));
}

TEST_F(MeroLctTest, ErrosDeUsoEArquivosRecusados)
{
    // Two kinds of failure are kept apart: ErroDeUso for a command line that is itself malformed,
    // Recusado for a well-formed one whose input cannot be used. Scripts can tell them by the
    // status alone.
    EXPECT_EQ(Roda({}), MeroLct::ErroDeUso);
    EXPECT_TRUE(erro.contains("Uso:"));
    EXPECT_EQ(Roda({"inventa"}), MeroLct::ErroDeUso);
    EXPECT_EQ(Roda({"info"}), MeroLct::ErroDeUso);
    // The unknown option decides the status: the answer is a usage error, not a refusal to open
    // "a".
    EXPECT_EQ(Roda({"info", "a", "--xml"}), MeroLct::ErroDeUso);
    EXPECT_EQ(Roda({"proposta", Exemplo("COTACAO_SEM_LOTES.LCT"), "--planilha", "x.csv", "--nome", "X", "--validade",
                    "01/01/2027"}),
              MeroLct::ErroDeUso); // no document
    // An option that takes a value is a usage error when it comes last with nothing after it.
    EXPECT_EQ(Roda({"planilha", Exemplo("COTACAO_SEM_LOTES.LCT"), "-o"}), MeroLct::ErroDeUso);

    EXPECT_EQ(Roda({"info", pasta.filePath("NAO_EXISTE.LCT")}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("Não foi possível abrir o arquivo")) << erro.toStdString();
    // 5000 bytes is shorter than one record of either layout, and the content is no quotation
    // either. The file opens, so the refusal has to come from looking at it.
    Grava(pasta.filePath("lixo.LCT"), QByteArray(5000, 'x'));
    EXPECT_EQ(Roda({"info", pasta.filePath("lixo.LCT")}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("não é um arquivo de cotação")) << erro.toStdString();
}

TEST_F(MeroLctTest, PropostaIgualAQueATelaGera)
{
    // The three proposals go to one folder and do not overwrite each other, because the file name
    // joins the document, the year and the process number. The checks after the loop depend on all
    // three still being there.
    for (const char* exemplo : {"COTACAO_SEM_LOTES.LCT", "COTACAO_COM_LOTES.LCT", "COTACAO_LAYOUT_ANTIGO.LCT"}) {
        const QString csv = PlanilhaPreenchida(exemplo);
        // The name is typed in small letters, while the screen further down is given it in
        // capitals. The two files can only be equal if the command brings it to the same form.
        ASSERT_EQ(Roda({"proposta", Exemplo(exemplo), "--planilha", csv, "--cnpj", "11222333000181", "--nome",
                        "papelaria boa vista ltda", "--validade", "31/01/2027", "--pasta", pasta.path()}),
                  MeroLct::Sucesso)
            << exemplo << ": " << erro.toStdString();
        // The success message goes to the error text, which leaves standard output for the paths
        // of what was written. A non-empty `erro` is therefore no sign of failure here.
        EXPECT_TRUE(erro.contains("Arquivo gerado com sucesso.")) << erro.toStdString();
        EXPECT_TRUE(QFile::exists(pasta.filePath("PROPOSTA.HTML")));
        EXPECT_TRUE(QFile::exists(pasta.filePath("proposta.min.css")));
    }
    // The sample without lots: every value and brand where the spreadsheet put them.
    const QByteArray proposta = Le(pasta.filePath("11222333000181" "2026" "000457" ".LCT"));
    // Records follow one another with no header or separator, so ten items make exactly 96,400
    // bytes and item n starts at (n - 1) × 9640.
    ASSERT_EQ(proposta.size(), 10 * 9640);
    for (int n = 1; n <= 10; ++n) {
        const QByteArray r = proposta.mid((n - 1) * 9640, 9640);
        // The fifteen bytes at offset 24 are a "1" followed by the fourteen characters of the CNPJ
        // without punctuation. The literals are split only to show the parts.
        EXPECT_EQ(r.mid(24, 15), "1" "11222333000181");
        // The amount is counted in ten-thousandths: for n = 3, 3750000 is 375 with four decimals,
        // the "375,00" that the spreadsheet gave record 3. The field is padded to 100 bytes, hence
        // the trim.
        EXPECT_EQ(r.mid(8189, 100).trimmed(), NumeroTexto::Formata(Dinheiro::DeDecimos(n * 1250000), 4).toLatin1());
        EXPECT_EQ(r.mid(8289, 200).trimmed(), "Marca " + QByteArray::number(n));
    }
    // The same spreadsheet through the screen gives the same bytes.
    {
        // The screen works in a folder of its own, so its file, written under "Arquivos", cannot
        // be confused with the command's file of the same name.
        QTemporaryDir outra;
        IdentificacaoFornecedor id{"PAPELARIA BOA VISTA LTDA", "1", "11.222.333/0001-81"};
        InteracaoRoteirizada pessoa;
        TelaProposta tela(id, pessoa, outra.path());
        tela.Carrega();
        tela.CarregaArquivoDe(Exemplo("COTACAO_SEM_LOTES.LCT"));
        // The spreadsheet has to be made again, because the last round of the loop left precos.csv
        // holding the items of another sample.
        const QString csv = PlanilhaPreenchida("COTACAO_SEM_LOTES.LCT");
        // The answer is set before ImportarPlanilha runs, since that call is given no path and has
        // to ask for one.
        pessoa.arquivosAbrir = {csv};
        tela.ImportarPlanilha();
        tela.DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
        tela.ClicaCmd_GerarArq();
        // Comparing whole files covers every field of every record, including those that have no
        // check of their own above.
        EXPECT_EQ(Le(QDir(outra.filePath("Arquivos")).filePath("11222333000181" "2026" "000457" ".LCT")), proposta);
    }
    // With lots: three decimals, every lot priced.
    const QByteArray lotes = Le(pasta.filePath("11222333000181" "2026" "000982" ".LCT"));
    ASSERT_EQ(lotes.size(), 9 * 9640);
    // The same offset in the first record: 1 × 125, here with three decimals where the sample
    // without lots has four.
    EXPECT_EQ(lotes.mid(8189, 100).trimmed(), "125,000");
    // The old layout keeps its own record size in the proposal: four records of 9620 bytes, not
    // converted to 9640.
    EXPECT_EQ(Le(pasta.filePath("11222333000181" "2025" "000031" ".LCT")).size(), 4 * 9620);
}

// A name ending in .xlsx asks for the workbook, which `proposta` reads back as it reads CSV.
TEST_F(MeroLctTest, PlanilhaXlsxPelaLinhaDeComando)
{
    const QString xlsx = pasta.filePath("precos.xlsx");
    ASSERT_EQ(Roda({"planilha", Exemplo("COTACAO_SEM_LOTES.LCT"), "-o", xlsx}), MeroLct::Sucesso) << erro.toStdString();
    const QByteArray bytes = Le(xlsx);
    // A workbook is a ZIP archive, and these four bytes open its first entry. They show that the
    // name's ending really changed the format, and that CSV was not written under another name.
    EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
    // The reader is handed only the bytes, without the file name, so it must tell the format from
    // the content.
    const ResultadoPlanilha lida = LeArquivoPlanilha(bytes);
    ASSERT_TRUE(lida.Ok());
    ASSERT_EQ(lida.linhas.size(), 10);
    EXPECT_EQ(lida.linhas[0].codigo, "10.01.001");
    EXPECT_EQ(lida.linhas[0].unidade, "RESMA"); // the grid shows "MA"
    // The workbook goes back just as it was exported, with no price put in by the test, and the
    // proposal is still generated.
    ASSERT_EQ(Roda({"proposta", Exemplo("COTACAO_SEM_LOTES.LCT"), "--planilha", xlsx, "--cnpj", "11222333000181",
                    "--nome", "X", "--validade", "31/01/2027", "--pasta", pasta.path()}),
              MeroLct::Sucesso)
        << erro.toStdString();
    EXPECT_TRUE(erro.contains("Arquivo gerado com sucesso.")) << erro.toStdString();
}

TEST_F(MeroLctTest, PropostaRecusada)
{
    const QString csv = PlanilhaPreenchida("COTACAO_SEM_LOTES.LCT");
    // Holds what the refusals have in common. Each run adds its own document and validity, so that
    // only one thing is wrong at a time.
    const QStringList base = {"proposta", Exemplo("COTACAO_SEM_LOTES.LCT"), "--planilha", csv, "--nome", "X",
                              "--pasta", pasta.path()};
    // The right check digits for this root are 81, as used elsewhere in these tests, so 82 fails
    // on the digits alone and not on the format.
    EXPECT_EQ(Roda(base + QStringList{"--cnpj", "11.222.333/0001-82", "--validade", "31/01/2027"}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("CNPJ Inválido.")) << erro.toStdString();
    // The CPF is valid and the date has the right shape but a month 13, so the refusal must come
    // from the calendar, not from the mask.
    EXPECT_EQ(Roda(base + QStringList{"--cpf", "529.982.247-25", "--validade", "31/13/2027"}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("A data de validade deve ser informada!")) << erro.toStdString();

    auto lida = LePlanilha(Le(csv));
    lida.linhas[2].valorUnitario = "1,2,3";
    Grava(csv, EscrevePlanilha(lida.linhas));
    EXPECT_EQ(Roda(base + QStringList{"--cpf", "52998224725", "--validade", "31/01/2027"}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("Linha 4")) << erro.toStdString();
    // Checked once for all three runs: none of the refusals may leave a proposal, not even a
    // partial one. The sample itself lies in another folder and does not disturb the listing.
    EXPECT_TRUE(QDir(pasta.path()).entryList({"*.LCT"}).isEmpty());
}

#if defined(Q_OS_UNIX)
// A device given as the spreadsheet's name stays the device: nothing replaces its node.
TEST_F(MeroLctTest, PlanilhaNumDispositivoERecusada)
{
    EXPECT_EQ(Roda({"planilha", Exemplo("COTACAO_SEM_LOTES.LCT"), "-o", "/dev/null"}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("\"/dev/null\" é um dispositivo")) << erro.toStdString();
    EXPECT_TRUE(saida.isEmpty());
    struct stat st {};
    // lstat does not follow links, so a symbolic link put in the device's place would also be
    // noticed.
    ASSERT_EQ(lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // Looks for a temporary file left beside the device. The System and Hidden filters are there
    // because a plain listing could skip such entries.
    EXPECT_TRUE(QDir("/dev").entryList({"null.tmp*"}, QDir::AllEntries | QDir::System | QDir::Hidden).isEmpty());
}
#endif

// The size alone refuses a file too large to be a quotation, before anything is read.
TEST_F(MeroLctTest, InfoDeArquivoGrandeDemaisERecusado)
{
    const QString grande = pasta.filePath("GRANDE.LCT");
    QFile f(grande);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing the content, which on most file systems takes
    // almost no disk space. The cast matters: 3 << 30 is 3,221,225,472, beyond a 32-bit int.
    ASSERT_TRUE(f.resize(qint64(3) << 30));
    f.close();
    EXPECT_EQ(Roda({"info", grande}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("3,0 GiB (3.221.225.472 bytes)")) << erro.toStdString();
}


// A quotation's ESC sequence or CR would repaint the terminal: `info` prints them escaped.
TEST_F(MeroLctTest, InfoDeCotacaoNaoMandaCaracteresDeControleAoTerminal)
{
    QByteArray bytes;
    for (int n = 1; n <= 2; ++n) {
        // Only the first record carries control characters; the second is an ordinary item beside
        // it. One sequence is the terminal's "clear screen", the other sets the window title and
        // ends in BEL.
        RegistroItem r = CotacaoTeste::Registro(LayoutItem::Atual, n);
        if (n == 1) {
            r.Define(CampoItem::Descricao, u"Papel\x1b[2J\rsulfite");
            r.Define(CampoItem::NomeCliente, u"Prefeitura\x1b]0;x\x07");
        }
        bytes += r.Dados();
    }
    const QString caminho = CotacaoTeste::Grava(pasta, "CONTROLE.LCT", bytes);
    ASSERT_FALSE(caminho.isEmpty());

    ASSERT_EQ(Roda({"info", caminho}), MeroLct::Sucesso) << erro.toStdString();
    // Newline is the one control character allowed, because it ends the lines that `info` itself
    // prints.
    for (QChar c : saida) EXPECT_FALSE(c.unicode() < 0x20 && c != u'\n') << saida.toStdString();
    // The doubled backslashes mean the output holds the visible characters \x1B, not the ESC byte.
    // The upper-case hexadecimal is part of what is checked.
    EXPECT_TRUE(saida.contains("Papel\\x1B[2J\\x0Dsulfite")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Cliente: Prefeitura\\x1B]0;x\\x07\n")) << saida.toStdString();

    ASSERT_EQ(Roda({"info", caminho, "--json"}), MeroLct::Sucesso) << erro.toStdString();
    for (QChar c : saida) EXPECT_FALSE(c.unicode() < 0x20 && c != u'\n') << saida.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(saida.toUtf8()).object();
    // JSON has its own escapes for control characters, so parsing gives back the exact original
    // value. The plain output is for reading, the JSON for programs that need the data unchanged.
    EXPECT_EQ(j["nomeCliente"].toString(), QStringLiteral("Prefeitura\x1b]0;x\x07"));
}

TEST_F(MeroLctTest, PropostaComCnpjAlfanumerico)
{
    const QString csv = PlanilhaPreenchida("COTACAO_SEM_LOTES.LCT");
    // Both spellings must lead to this one name, with the letters in capitals and no punctuation.
    const QString nome = "12ABC34501DE35" "2026" "000457" ".LCT";
    // Punctuated as the box shows it, or its characters as typed in small letters.
    for (const char* documento : {"12.ABC.345/01DE-35", "12abc34501de35"}) {
        // Without this, the second round could pass on the file left by the first. In the first
        // round there is nothing to remove, which does no harm.
        QFile::remove(pasta.filePath(nome));
        ASSERT_EQ(Roda({"proposta", Exemplo("COTACAO_SEM_LOTES.LCT"), "--planilha", csv, "--cnpj", documento, "--nome",
                        "empresa nova ltda", "--validade", "31/01/2027", "--pasta", pasta.path()}),
                  MeroLct::Sucesso)
            << documento << ": " << erro.toStdString();
        const QByteArray proposta = Le(pasta.filePath(nome));
        ASSERT_EQ(proposta.size(), 10 * 9640) << documento;
        // The stored form is again "1" and fourteen characters, so letters in the CNPJ do not move
        // the fields after it.
        for (int n = 1; n <= 10; ++n) EXPECT_EQ(proposta.mid((n - 1) * 9640 + 24, 15), "1" "12ABC34501DE35");
    }

    // Reads back the file of the last round, whose document was typed in small letters without
    // punctuation. `info` must still show it in capitals and punctuated.
    ASSERT_EQ(Roda({"info", pasta.filePath(nome), "--json"}), MeroLct::Sucesso) << erro.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(saida.toUtf8()).object();
    EXPECT_EQ(j["tipoPessoa"].toString(), "juridica");
    EXPECT_EQ(j["documentoFornecedor"].toString(), "12.ABC.345/01DE-35");
    ASSERT_EQ(Roda({"info", pasta.filePath(nome)}), MeroLct::Sucesso);
    EXPECT_TRUE(saida.contains("Fornecedor: CNPJ 12.ABC.345/01DE-35")) << saida.toStdString();
}

// One document that `proposta` must refuse. `nome` becomes part of the test's name, so it may hold
// only letters, digits and underscores and must be unique among the cases.
struct CasoCnpjRecusado {
    const char* nome;
    const char* documento;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a case would be printed as raw bytes, here pointer values that tell the reader
// nothing.
void PrintTo(const CasoCnpjRecusado& caso, std::ostream* os) { *os << caso.nome; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one inherited from MeroLctTest.
class MeroLctCnpjRecusadoTest : public MeroLctTest, public testing::WithParamInterface<CasoCnpjRecusado> {};

TEST_P(MeroLctCnpjRecusadoTest, NadaEhGravado)
{
    const QString csv = PlanilhaPreenchida("COTACAO_SEM_LOTES.LCT");
    EXPECT_EQ(Roda({"proposta", Exemplo("COTACAO_SEM_LOTES.LCT"), "--planilha", csv, "--cnpj", GetParam().documento,
                    "--nome", "EMPRESA", "--validade", "31/01/2027", "--pasta", pasta.path()}),
              MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("CNPJ Inválido.")) << erro.toStdString();
    // The pages are checked as well as the proposal, because a refused document must stop the run
    // before either is written.
    EXPECT_TRUE(QDir(pasta.path()).entryList({"*.LCT", "*.HTML"}).isEmpty());
}

// CNPJ roots identify no one: their check digit is right, but a proposal needs the whole
// document.
INSTANTIATE_TEST_SUITE_P(Casos, MeroLctCnpjRecusadoTest,
                         testing::Values(CasoCnpjRecusado{"AlfanumericoDigitoErrado", "12.ABC.345/01DE-36"},
                                         CasoCnpjRecusado{"LetraNoDigitoVerificador", "12ABC34501DE3A"},
                                         CasoCnpjRecusado{"Raiz", "11111116"},
                                         CasoCnpjRecusado{"RaizPontuada", "12.345.674"}),
                         [](const auto& info) { return std::string(info.param.nome); });


// The prices the supplier gave before (PrecosAnteriores), put in by --precos-de before the
// spreadsheet, into the new quotation atual.LCT; its L1 already carries 2 and "Digitada".
class MeroLctPrecosTest : public MeroLctTest {
protected:
    // Monta fills the folder of earlier proposals and returns the path of the new quotation, empty
    // on failure. A failed ASSERT in SetUp keeps the test body from running on half-made data.
    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid() && pasta.isValid());
        m_propostas = pasta.filePath("propostas");
        ASSERT_TRUE(QDir().mkpath(m_propostas));
        m_atual = PrecosAnteriores::Monta(m_propostas);
        ASSERT_FALSE(m_atual.isEmpty());
        // Output has its own folder, so a generated proposal is never among the sources, and
        // "nothing written" can be checked as an empty folder.
        m_saida = pasta.filePath("saida");
        ASSERT_TRUE(QDir().mkpath(m_saida));
    }

    QString Proposta(const char* nome) const { return QDir(m_propostas).filePath(QString::fromUtf8(nome)); }

    // Runs `proposta` on the new quotation with valid identification and date, leaving only the
    // price sources to the caller. Running it twice in a test writes to the same file name, so
    // prices must be read again after each run.
    int Gera(const QStringList& opcoes)
    {
        return Roda(QStringList{"proposta", m_atual, "--cnpj", "11222333000181", "--nome", "PAPELARIA BOA VISTA LTDA",
                                "--validade", "31/01/2027", "--pasta", m_saida}
                    + opcoes);
    }

    // Code → unit value and brand of the proposal file written, as the loader reads it back.
    std::map<QString, std::pair<QString, QString>> Precos()
    {
        const QString gravada = QDir(m_saida).filePath("11222333000181" "2019" "000123" ".LCT");
        // Reading the proposal back is itself a run and would overwrite the summary that tests
        // check afterwards. `saida` is therefore put back below; `erro` is not and keeps the text
        // of the `info` run.
        const QString saidaGerada = saida;
        EXPECT_EQ(Roda({"info", gravada, "--json"}), MeroLct::Sucesso) << erro.toStdString();
        const QJsonArray itens = QJsonDocument::fromJson(saida.toUtf8()).object()["itens"].toArray();
        saida = saidaGerada;
        std::map<QString, std::pair<QString, QString>> r;
        for (const auto& i : itens) {
            const QJsonArray c = i.toArray();
            // Keyed by item code, so if a code came twice the later row would win. Tests look
            // codes up with at(), which throws when an item is absent instead of inventing an
            // empty one.
            r[c[ColItens::Codigo].toString()] = {c[ColItens::Valor].toString(), c[ColItens::Marca].toString()};
        }
        return r;
    }

    QString m_propostas, m_atual, m_saida;
};

// A folder: its proposals (not its subfolder), newest first, the files to pass over counted;
// without a spreadsheet. What the quotation carried stays; the summary is printed.
TEST_F(MeroLctPrecosTest, PastaDePropostasSemPlanilha)
{
    ASSERT_EQ(Gera({"--precos-de", m_propostas}), MeroLct::Sucesso) << erro.toStdString();
    const auto precos = Precos();
    EXPECT_EQ(precos.at("C1"), std::make_pair(QString("1,5000"), QString("Marca Um")));
    // Two proposals in the folder price C3. The test that gives mesmo-orgao.LCT alone gets 0,8000
    // from it; with the whole folder the newer 0,9500 must win.
    EXPECT_EQ(precos.at("C3"), std::make_pair(QString("0,9500"), QString("Marca Nova")));
    EXPECT_EQ(precos.at("C4"), std::make_pair(QString("30,0000"), QString("Marca Quatro")));
    EXPECT_EQ(precos.at("L1"), std::make_pair(QString("2,0000"), QString("Digitada")));
    EXPECT_EQ(precos.at("C8").first, "0,0000"); // only antigas/velha.LCT had it
    const QStringList linhas = saida.split(u'\n');
    // The four are C1 to C4. L1 is not among them, since it already had a price, and is the one
    // counted as kept in the next check.
    EXPECT_EQ(linhas.value(0), TextosReaproveitamento::Preenchidos.arg(4)) << saida.toStdString();
    EXPECT_TRUE(linhas.contains(TextosReaproveitamento::Mantidos.arg(1))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(TextosReaproveitamento::Descartados.arg(
        "1 de cadastro do fornecedor, 1 cotação(ões) sem fornecedor, 1 recusado(s) na leitura")))
        << saida.toStdString();
    // Each item filled is named with where its price came from, the quotation's whole unit.
    EXPECT_TRUE(linhas.contains(TextosReaproveitamento::OrigemTitulo)) << saida.toStdString();
    EXPECT_TRUE(linhas.contains("Item 4 (código C4, unidade UNIDADE): proposta outro-orgao.LCT de 15/06/2026 14:00, "
                                "pela descrição"))
        << saida.toStdString();
    // The pages written still follow.
    EXPECT_TRUE(saida.trimmed().endsWith("PROPOSTA.HTML")) << saida.toStdString();
}

// Files one by one, the option repeated, and the price list among them told by what it
// holds: a workbook named as no workbook is, and a CSV.
TEST_F(MeroLctPrecosTest, ArquivosEListaRepetindoAOpcao)
{
    QList<LinhaPlanilha> linhas = {{.codigo = "C7", .unidade = "UNIDADE", .valorUnitario = "12,34", .marca = "Da Pasta"},
                                   {.codigo = "C9", .unidade = "UNIDADE", .valorUnitario = "5,5", .marca = "Da Pasta"}};
    const auto xlsx = EscrevePlanilhaXlsx(linhas);
    ASSERT_TRUE(xlsx.has_value());
    // The name has no extension, so the command can only recognize the workbook by its content.
    const QString pastaDeTrabalho = pasta.filePath("lista-sem-extensao");
    Grava(pastaDeTrabalho, *xlsx);
    ASSERT_EQ(Gera({"--precos-de", Proposta("mesmo-orgao.LCT"), "--precos-de", pastaDeTrabalho}), MeroLct::Sucesso)
        << erro.toStdString();
    auto precos = Precos();
    EXPECT_EQ(precos.at("C2"), std::make_pair(QString("20,0000"), QString("Marca Dois")));
    EXPECT_EQ(precos.at("C3"), std::make_pair(QString("0,8000"), QString("Marca Três"))); // lotes.LCT not given
    // The price list is matched to the quotation by code and unit given above, and its "12,34" is
    // written with the four decimals of this quotation.
    EXPECT_EQ(precos.at("C7"), std::make_pair(QString("12,3400"), QString("Da Pasta")));
    EXPECT_EQ(precos.at("C4").first, "0,0000");
    // The count is of items filled from the list: C7 and C9.
    EXPECT_TRUE(saida.contains(TextosReaproveitamento::DaLista.arg("lista-sem-extensao").arg(2))) << saida.toStdString();

    // Here the list comes before the proposal, the reverse of the first run, so the order of the
    // options must not decide which path is taken for the list.
    ASSERT_EQ(Gera({"--precos-de", PrecosAnteriores::ListaCsv(), "--precos-de", Proposta("outro-orgao.LCT")}),
              MeroLct::Sucesso)
        << erro.toStdString();
    precos = Precos();
    EXPECT_EQ(precos.at("C4"), std::make_pair(QString("30,0000"), QString("Marca Quatro")));
    EXPECT_EQ(precos.at("C9"), std::make_pair(QString("5,5000"), QString("Marca da Lista")));
    EXPECT_EQ(precos.at("C1").first, "0,0000"); // another body's C1 has another unit
}

// The spreadsheet comes after the earlier prices: its values win, a brand alone in it goes
// over the price reused, and the rest stay.
TEST_F(MeroLctPrecosTest, PlanilhaVenceOsReaproveitados)
{
    const QString csv = pasta.filePath("precos.csv");
    ASSERT_EQ(Roda({"planilha", m_atual, "-o", csv}), MeroLct::Sucesso) << erro.toStdString();
    auto lida = LePlanilha(Le(csv));
    ASSERT_TRUE(lida.Ok());
    // The export also carries what the quotation already had, so the rows are emptied first. An
    // empty cell means "leave as it is", not "erase": C4 keeps its reused price below.
    for (auto& l : lida.linhas) {
        l.valorUnitario.clear();
        l.marca.clear();
    }
    // The first two rows are C1 and C2. C1 gets both values and C2 only a brand, to show that
    // price and brand are replaced independently.
    lida.linhas[0].valorUnitario = "9,99";
    lida.linhas[0].marca = "Da Planilha";
    lida.linhas[1].marca = "Só a Marca";
    Grava(csv, EscrevePlanilha(lida.linhas));
    ASSERT_EQ(Gera({"--precos-de", m_propostas, "--planilha", csv}), MeroLct::Sucesso) << erro.toStdString();
    const auto precos = Precos();
    EXPECT_EQ(precos.at("C1"), std::make_pair(QString("9,9900"), QString("Da Planilha")));
    EXPECT_EQ(precos.at("C2"), std::make_pair(QString("20,0000"), QString("Só a Marca")));
    EXPECT_EQ(precos.at("C4"), std::make_pair(QString("30,0000"), QString("Marca Quatro")));
    // Still four, although the spreadsheet then replaced C1: the summary counts what the earlier
    // prices filled before the spreadsheet was applied.
    EXPECT_TRUE(saida.startsWith(TextosReaproveitamento::Preenchidos.arg(4))) << saida.toStdString();
}

// Paths that cannot be used: said, by the path as the system writes it, and nothing written.
struct CasoCaminhoRuim {
    // The paths and the expected message are functions because the cases are built before any
    // fixture exists. The temporary folders are known only once SetUp has run, and the test passes
    // them in then.
    const char* nome;
    std::function<QStringList(const QString& propostas, const QString& pasta)> caminhos;
    int status;
    std::function<QString(const QString& propostas, const QString& pasta)> erro;
};

void PrintTo(const CasoCaminhoRuim& c, std::ostream* os) { *os << c.nome; }

class MeroLctCaminhoRuimTest : public MeroLctPrecosTest, public ::testing::WithParamInterface<CasoCaminhoRuim> {};

TEST_P(MeroLctCaminhoRuimTest, DitoENadaGravado)
{
    const CasoCaminhoRuim& c = GetParam();
    QStringList opcoes;
    // Repeats the option before each path, which is how several sources are given.
    for (const QString& caminho : c.caminhos(m_propostas, pasta.path())) opcoes << "--precos-de" << caminho;
    EXPECT_EQ(Gera(opcoes), c.status);
    const QString esperado = c.erro(m_propostas, pasta.path());
    // Only the beginning is compared, so further text may follow the message, such as help after a
    // usage error.
    EXPECT_TRUE(erro.startsWith(esperado)) << erro.toStdString() << "\n-- expected --\n" << esperado.toStdString();
    EXPECT_TRUE(QDir(m_saida).isEmpty());
}

QString Nativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

INSTANTIATE_TEST_SUITE_P(
    Casos, MeroLctCaminhoRuimTest,
    ::testing::Values(
        CasoCaminhoRuim{"CaminhoQueNaoExiste",
                        [](const QString& p, const QString&) { return QStringList{p, QDir(p).filePath("nao-existe")}; },
                        MeroLct::Recusado,
                        [](const QString& p, const QString&) {
                            return "O caminho " + Nativo(QDir(p).filePath("nao-existe")) + " de --precos-de não existe.\n";
                        }},
        CasoCaminhoRuim{"DuasListas",
                        [](const QString&, const QString&) {
                            // The same file given twice counts as two lists; there is no merging
                            // of equal paths.
                            return QStringList{PrecosAnteriores::ListaCsv(), PrecosAnteriores::ListaCsv()};
                        },
                        MeroLct::ErroDeUso,
                        [](const QString&, const QString&) {
                            return "mero-lct: Só uma lista de preços pode ser dada em --precos-de: "
                                   + Nativo(PrecosAnteriores::ListaCsv()) + " e " + Nativo(PrecosAnteriores::ListaCsv())
                                   + " são listas de preços.\n";
                        }}),
    [](const ::testing::TestParamInfo<CasoCaminhoRuim>& i) { return std::string(i.param.nome); });

// Sources that can be read but not used are counted in the summary, as the screen counts
// them, and the proposal is written all the same.
TEST_F(MeroLctPrecosTest, FontesInusaveisContadasNoResumo)
{
    ASSERT_EQ(Gera({"--precos-de", Proposta("cadastro.LCT"), "--precos-de", Proposta("sem-fornecedor.LCT"),
                    "--precos-de", Proposta("anotacoes.LCT")}),
              MeroLct::Sucesso)
        << erro.toStdString();
    // Nothing was filled, and yet the status is success: sources without usable prices do not stop
    // the proposal.
    EXPECT_TRUE(saida.startsWith(TextosReaproveitamento::Preenchidos.arg(0))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(
        TextosReaproveitamento::Descartados.arg("1 de cadastro do fornecedor, 1 cotação(ões) sem fornecedor")))
        << saida.toStdString();
    // A text that is no exchange file is taken for a price list, which is refused by its faults.
    EXPECT_TRUE(saida.contains(TextosReaproveitamento::ListaRecusada.arg(Nativo(Proposta("anotacoes.LCT")))))
        << saida.toStdString();
}

#if defined(Q_OS_UNIX)
// A FIFO is never opened (that would wait for a writer): it is counted as a file refused,
// and two of them are no two price lists.
TEST_F(MeroLctPrecosTest, ArquivoQueNaoEhRegularContadoComoRecusado)
{
    const QString fifo = pasta.filePath("fila");
    // Mode 0600 lets the owner read it, so the refusal cannot be put down to permissions. With no
    // writer, a plain open for reading would block and the test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(Gera({"--precos-de", fifo}), MeroLct::Sucesso) << erro.toStdString();
    EXPECT_TRUE(saida.contains(TextosReaproveitamento::Descartados.arg(
        TextosReaproveitamento::DescartadoRecusado.arg(1))))
        << saida.toStdString();
}
#endif

} // namespace
