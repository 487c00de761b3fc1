/*
 * Runs the mero-lct commands in-process on quotation files that are whole, damaged or oddly sized,
 * and checks the exit status, both output texts and what reaches the disk. MeroLctArquivos
 * supplies the run and the temporary folders; the suites build on it with generated files or with
 * the stored samples. Where a file may be refused, the expected result is tied to the proposal
 * screen, either by loading the same file in a TelaProposta or by its message texts. The proposal
 * tests first export a price sheet, fill it in and only then ask for the proposal, since that
 * command needs the filled sheet.
 */
#include "../exchange/CotacaoTeste.h"
#include "../proposal/CotacaoProposta.h"
#include "InteracaoRoteirizada.h"
#include "core/app/MeroLct.h"
#include "core/document/PaginaProposta.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TelaProposta.h"
#include "core/proposal/TextosProposta.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using CotacaoProposta::Item;

// mero-lct run in the test's own process, against what the proposal screen does with the
// same file.
class MeroLctArquivos {
protected:
    // Both texts are cleared first, so after a call they hold that run alone; anything needed from
    // an earlier run has to be taken out before the next one.
    int Roda(const QStringList& args, QIODevice* dispositivo = nullptr)
    {
        saida.clear();
        erro.clear();
        QTextStream s(&saida), e(&erro);
        // With a device set, the stream stops writing to saida, which stays empty, and sends its
        // text to the device instead.
        if (dispositivo != nullptr) s.setDevice(dispositivo);
        const int status = MeroLct::Executa(args, s, e, programa.path());
        // A stream over a device keeps text in its own buffer, so without this flush the device
        // could miss the tail of the output.
        s.flush();
        e.flush();
        return status;
    }

    QString Grava(const QString& nome, const QByteArray& bytes) { return CotacaoTeste::Grava(pasta, nome, bytes); }

    // Two folders, because the input files go to pasta while programa stands for the program's own
    // folder: a test can then require programa to be still empty after a run. Both are deleted
    // with the fixture.
    QTemporaryDir programa, pasta;
    QString saida, erro;
};

// `info` reads a file through the screen's own detection and loader: it describes exactly
// the files the screen loads, and refuses the ones the screen refuses.
enum class Recusa { Nenhuma, NaoCotacao, VersaoIncompativel };

struct CasoInfo {
    const char* nome;
    // A function and not the bytes themselves, so a file's content is built only when its case
    // runs.
    std::function<QByteArray()> bytes;
    Recusa recusa;
    int tamRegistro; // when read
};

// The shared base does not derive from testing::Test, which lets it be joined to TestWithParam
// here and to plain Test further down without bringing in Test twice.
class InfoComoATelaTest : public MeroLctArquivos, public ::testing::TestWithParam<CasoInfo> {};

TEST_P(InfoComoATelaTest, DescreveOQueATelaCarrega)
{
    const CasoInfo& c = GetParam();
    const QString caminho = Grava("C.LCT", c.bytes());

    // The screen gets a folder of its own, so whatever it creates there cannot upset the check
    // that the command left programa empty.
    QTemporaryDir outra;
    IdentificacaoFornecedor id{"X", "1", "11.222.333/0001-81"};
    InteracaoRoteirizada pessoa;
    TelaProposta tela(id, pessoa, outra.path());
    tela.Carrega();
    tela.CarregaArquivoDe(caminho);
    const int linhas = tela.Grid_DadosArq().LinhasItens();
    // The screen has to agree with the table before the command is compared with it. The rows are
    // counted here, and the test stops if a file expected to be refused gave any, or one expected
    // to load gave none.
    ASSERT_EQ(linhas > 0, c.recusa == Recusa::Nenhuma) << pessoa.Textos().join('|').toStdString();

    const int status = Roda({"info", caminho, "--json"});
    // Nothing is written beside the program: not even the working folders.
    EXPECT_TRUE(QDir(programa.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    if (c.recusa != Recusa::Nenhuma) {
        EXPECT_EQ(status, MeroLct::Recusado);
        EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
        // The message for a file that is no quotation carries its path with the platform's
        // separators, so the expected text has to be built the same way.
        const QString mensagem = c.recusa == Recusa::NaoCotacao
                                     ? TextosProposta::NaoCotacao.arg(QDir::toNativeSeparators(caminho))
                                     : TextosProposta::VersaoIncompativel;
        EXPECT_TRUE(erro.contains(mensagem)) << erro.toStdString();
        // The same sentence has to be the last thing the screen told the user, which ties the
        // command's wording to the screen's.
        EXPECT_EQ(pessoa.Textos().last(), mensagem);
        return;
    }
    ASSERT_EQ(status, MeroLct::Sucesso) << erro.toStdString();
    EXPECT_EQ(tela.TamRegistroLido(), c.tamRegistro);
    const QJsonObject j = QJsonDocument::fromJson(saida.toUtf8()).object();
    EXPECT_EQ(j["tamanhoRegistro"].toInt(), tela.TamRegistroLido());
    // The count is worked out from the size on disk and the record length the screen settled on,
    // not from the number of item rows.
    EXPECT_EQ(j["registros"].toInteger(), LeitorArquivoItens::ContaRegistros(QFileInfo(caminho).size(), tela.TamRegistroLido()));
    const QJsonArray itens = j["itens"].toArray();
    ASSERT_EQ(itens.size(), linhas);
    EXPECT_EQ(itens[0].toArray()[ColItens::Codigo].toString(), "A");
    // Grid rows count from 1 and the JSON array from 0, so grid row 1 is compared with itens[0].
    for (int l = 1; l <= linhas; ++l)
        for (int col : {int(ColItens::Sequencia), int(ColItens::Codigo), int(ColItens::Quantidade), int(ColItens::Total)})
            EXPECT_EQ(itens[l - 1].toArray()[col].toString(), tela.Grid_DadosArq().Texto(l, col)) << l << "," << col;
}

// Three records of 9640 bytes, 28920 in all; the cases below cut this file at chosen lengths.
QByteArray Tres() { return CotacaoProposta::Monta({{.codigo = "A", .valor = "1"}, {.codigo = "B"}, {.codigo = "C"}}); }

// The cut cases turn on what is left after the last whole record. Keeping 2 * 9640 + 1 = 19281
// bytes leaves a tail of one byte, and the file is still read. Dropping one byte of 28920 leaves a
// tail of 9639, nearly a full record, and the file is refused as an incompatible version. With
// 9639 bytes in total there is no whole record, and the answer is that it is no quotation.
INSTANTIATE_TEST_SUITE_P(
    Arquivos, InfoComoATelaTest,
    ::testing::Values(
        CasoInfo{"Inteiro", Tres, Recusa::Nenhuma, 9640},
        CasoInfo{"LayoutAntigo", [] { return CotacaoProposta::Monta({{.codigo = "A"}, {.codigo = "B"}}, LayoutItem::Antigo); }, Recusa::Nenhuma, 9620},
        CasoInfo{"ChaveAbaixoDe100000", [] { return CotacaoProposta::Monta({{.codigo = "A", .chave = "12345"}, {.codigo = "B", .chave = "12345"}}); }, Recusa::Nenhuma, 9640},
        CasoInfo{"UmRegistroEUmByte", [] { return CotacaoProposta::Monta({{.codigo = "A", .valor = "2"}}) + "x"; }, Recusa::Nenhuma, 9640},
        CasoInfo{"DoisRegistrosEUmByte", [] { return Tres().left(2 * 9640 + 1); }, Recusa::Nenhuma, 9640},
        CasoInfo{"LayoutAntigoCortado", [] { return CotacaoProposta::Monta({{.codigo = "A"}, {.codigo = "B"}}, LayoutItem::Antigo).chopped(7); }, Recusa::VersaoIncompativel, 0},
        CasoInfo{"UmByteAMenos", [] { return Tres().chopped(1); }, Recusa::VersaoIncompativel, 0},
        CasoInfo{"RegistroSemOUltimoByte", [] { return Tres().left(9639); }, Recusa::NaoCotacao, 0},
        CasoInfo{"Texto", [] { return QByteArray("nada de cotação aqui\n"); }, Recusa::NaoCotacao, 0}),
    [](const ::testing::TestParamInfo<CasoInfo>& i) { return std::string(i.param.nome); });

// A device that counts how often it is written to: each write is one system call on a
// file or a pipe.
class ContaEscritas final : public QIODevice {
public:
    // QIODevice turns away writes while it is closed, so the device opens itself on construction.
    ContaEscritas() { open(QIODevice::WriteOnly); }
    int escritas = 0;
    qint64 bytes = 0;

protected:
    // Pure virtual in QIODevice, so it has to be defined; -1 tells a reader that there is nothing
    // to read.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override
    {
        ++escritas;
        bytes += n;
        // Reporting all n bytes as taken keeps the caller from seeing a short write or an error,
        // so the count reflects only how the output was split.
        return n;
    }
};

class MeroLctInfoTest : public MeroLctArquivos, public ::testing::Test {};

TEST_F(MeroLctInfoTest, SaidaVaiEmBlocosENaoLinhaALinha)
{
    const QString caminho = Grava("MIL.LCT", CotacaoTeste::Arquivo(LayoutItem::Atual, 1000));
    ContaEscritas dispositivo;
    ASSERT_EQ(Roda({"info", caminho}, &dispositivo), MeroLct::Sucesso) << erro.toStdString();
    // Guards the next check: without a sizeable output, a small number of writes would prove
    // nothing.
    ASSERT_GT(dispositivo.bytes, 1000 * 40); // a line per item was written
    // The division rounds down and the 1 allows for a last partial block: 81920 bytes permit at
    // most 11 writes, where flushing at each of the 1000 items would need at least 1000.
    EXPECT_LE(dispositivo.escritas, 1 + dispositivo.bytes / 8192) << dispositivo.escritas << " writes";
}

// `proposta` says it is done only when the proposal file and every page were written.
struct CasoProposta {
    const char* nome;
    int itens;
    // A folder already holding the name keeps a file from being created there, whatever rights the
    // user running the test has.
    QString obstaculo; // a folder in the way of the file of that name ("" none)
    int status;
    QString mensagem;  // what standard error says
};

class PropostaSaidaTest : public MeroLctArquivos, public ::testing::TestWithParam<CasoProposta> {};

TEST_P(PropostaSaidaTest, SaidaZeroSoComTudoGravado)
{
    const CasoProposta& c = GetParam();
    const QString cotacao = Grava("COT.LCT", CotacaoTeste::Arquivo(LayoutItem::Atual, c.itens));
    QTemporaryDir destino;
    const QString csv = pasta.filePath("precos.csv");
    // The sheet is exported by the command itself, so its rows match the quotation; below, each
    // row gets a unit price and the sheet is written back over the same file.
    ASSERT_EQ(Roda({"planilha", cotacao, "-o", csv}), MeroLct::Sucesso) << erro.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto lida = LePlanilha(f.readAll());
    f.close();
    ASSERT_TRUE(lida.Ok());
    for (auto& l : lida.linhas) l.valorUnitario = QStringLiteral("2,5");
    // The same QFile is opened again for writing, which is why it was closed after the read;
    // Truncate drops the old text before the priced rows go in.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(EscrevePlanilha(lida.linhas));
    f.close();
    // The obstacle has to be in place before the command runs, and in destino, the folder given as
    // --pasta.
    if (!c.obstaculo.isEmpty()) {
        ASSERT_TRUE(QDir(destino.path()).mkdir(c.obstaculo));
    }

    const int status = Roda({"proposta", cotacao, "--planilha", csv, "--cnpj", "11222333000181", "--nome", "X",
                             "--validade", "31/01/2027", "--pasta", destino.path()});
    EXPECT_EQ(status, c.status) << erro.toStdString();
    // The message is looked for in the error text on success as well: the notice that the proposal
    // was generated goes there, while saida carries the list of pages.
    EXPECT_TRUE(erro.contains(c.mensagem)) << erro.toStdString();
    if (c.status == MeroLct::Sucesso) {
        EXPECT_FALSE(saida.isEmpty()); // the pages written are listed
    }
}

// The adjacent literals join into 112223330001812019000123.LCT, which starts with the number
// passed as --cnpj. If that argument or the generated quotation's process changes, this has to
// follow, or the obstacle would no longer stand in the proposal's way.
const QString kProposta = QStringLiteral("11222333000181" "2019" "000123" ".LCT");

// Three items fit one page, named PROPOSTA.HTML without a number; 301 items take two,
// PROPOSTA1.HTML and PROPOSTA2.HTML. Blocking each of the two in turn shows that one page failing
// is enough to lose the success status, whether it is the first or the last.
INSTANTIATE_TEST_SUITE_P(
    Casos, PropostaSaidaTest,
    ::testing::Values(
        CasoProposta{"TudoGravado", 3, "", MeroLct::Sucesso, TextosProposta::Gerado},
        CasoProposta{"PaginaNaoGravada", 3, "PROPOSTA.HTML", MeroLct::Recusado,
                     QStringLiteral("Já existe uma pasta com o nome")},
        CasoProposta{"SegundaPaginaNaoGravada", 301, "PROPOSTA2.HTML", MeroLct::Recusado,
                     QStringLiteral("Já existe uma pasta com o nome")},
        CasoProposta{"PrimeiraDeDuasPaginasNaoGravada", 301, "PROPOSTA1.HTML", MeroLct::Recusado,
                     QStringLiteral("Já existe uma pasta com o nome")},
        CasoProposta{"ArquivoDaPropostaNaoGravado", 3, kProposta, MeroLct::Recusado,
                     QStringLiteral("Não foi possível gravar o arquivo da proposta")}),
    [](const ::testing::TestParamInfo<CasoProposta>& i) { return std::string(i.param.nome); });

} // namespace

namespace {

// Registration files keep their own description: records of 2138 bytes, each with its marker.
TEST_F(MeroLctInfoTest, CadastroSoComTodosOsMarcadores)
{
    // The marker '#' sits in the last byte of the record, index 2137 of 2138. Two copies make a
    // file of 4276 bytes, hence the two records expected.
    QByteArray registro(2138, ' ');
    registro[2137] = '#';
    const QString bom = Grava("CAD.LCT", registro + registro);
    ASSERT_EQ(Roda({"info", bom, "--json"}), MeroLct::Sucesso) << erro.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(saida.toUtf8()).object();
    EXPECT_EQ(j["tipo"].toString(), "cadastro");
    EXPECT_EQ(j["registros"].toInt(), 2);

    // The length stays at exactly two records and only the second one's marker is blank, so it is
    // the missing marker and not the size that brings the refusal.
    QByteArray semMarcador = registro;
    semMarcador[2137] = ' ';
    const QString ruim = Grava("CAD2.LCT", registro + semMarcador);
    EXPECT_EQ(Roda({"info", ruim}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("não é um arquivo de cotação")) << erro.toStdString();
}

} // namespace

namespace {

// A quotation in lots whose second record lost its marker is refused whole, as the screen
// refuses it: no line of it is described.
TEST_F(MeroLctInfoTest, CotacaoComLotesComRegistroSemMarcadorERecusada)
{
    // The size is a whole number of records, so only the blank marker in the middle one tells this
    // file from a good one. The first and last records being intact must not be enough for a
    // partial description.
    const QString caminho =
        Grava("DANIFICADO.LCT", CotacaoProposta::Monta({{.codigo = "a", .lote = 1},
                                                        {.codigo = "b", .lote = 1, .marcador = " "},
                                                        {.codigo = "c", .lote = 2}},
                                                       LayoutItem::Antigo));
    // The text and JSON forms have to refuse alike, both leaving standard output empty so that a
    // script never receives half a document.
    for (const QStringList& args : {QStringList{"info", caminho}, QStringList{"info", caminho, "--json"}}) {
        EXPECT_EQ(Roda(args), MeroLct::Recusado) << args.join(' ').toStdString();
        EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
        // Said once, in the screen's words and with its title.
        EXPECT_EQ(erro.count(TextosProposta::VersaoIncompativel), 1) << erro.toStdString();
        EXPECT_TRUE(erro.startsWith(TextosProposta::Importante + ": ")) << erro.toStdString();
    }
}

} // namespace

namespace {

// The samples damaged as files get damaged on the way: no record length fits them, and every
// command refuses them in the screen's words, with nothing written. Read as older records,
// the sample without lots once gave client "__.___.___/____-__", process 000000/0000,
// shifted codes, and a proposal named 112223330001810000000000.LCT "gerado com sucesso".
struct CasoDanificado {
    const char* nome;
    const char* exemplo;
    // The bytes come by value, so a case changes its own copy and the whole sample remains
    // available for the price sheet.
    QByteArray (*danifica)(QByteArray);
};

void PrintTo(const CasoDanificado& c, std::ostream* os) { *os << c.nome; }

class Amostras : public MeroLctArquivos {
protected:
    // MERO_EXEMPLOS is the samples' folder, set when the test is built. A file that cannot be
    // opened is recorded as a failure but does not stop the test, because a fatal assertion cannot
    // be used in a function that returns a value; the caller then gets an empty array.
    static QByteArray Amostra(const char* nome)
    {
        QFile f(QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // Leaves saida and erro as the command left them, so the caller can go on to check them. It
    // also makes sure the success notice is not printed alongside the refusal.
    void EsperaRecusa(const QStringList& args)
    {
        EXPECT_EQ(Roda(args), MeroLct::Recusado) << args.join(' ').toStdString() << ": " << erro.toStdString();
        EXPECT_TRUE(erro.contains(TextosProposta::VersaoIncompativel)) << args.join(' ').toStdString() << ": " << erro.toStdString();
        EXPECT_FALSE(erro.contains(TextosProposta::Gerado)) << erro.toStdString();
    }
};

class AmostraDanificadaTest : public Amostras, public ::testing::TestWithParam<CasoDanificado> {};

TEST_P(AmostraDanificadaTest, TodoComandoRecusaENadaGrava)
{
    const CasoDanificado& c = GetParam();
    const QByteArray inteira = Amostra(c.exemplo);
    // A missing sample ends the test here, before an empty array is passed to the case's function,
    // which may index into it.
    ASSERT_FALSE(inteira.isEmpty());
    const QString danificada = Grava("DANIFICADA.LCT", c.danifica(inteira));

    // The prices come from the sheet of the sample as it was.
    const QString csv = pasta.filePath("precos.csv");
    // The sheet is complete and priced for the intact sample, so a refusal by the proposal command
    // below can be put down to the damaged quotation and not to the prices.
    ASSERT_EQ(Roda({"planilha", Grava("INTEIRA.LCT", inteira), "-o", csv}), MeroLct::Sucesso) << erro.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto lida = LePlanilha(f.readAll());
    f.close();
    ASSERT_TRUE(lida.Ok());
    for (auto& l : lida.linhas) l.valorUnitario = QStringLiteral("2,5");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(EscrevePlanilha(lida.linhas));
    f.close();

    EsperaRecusa({"info", danificada});
    EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
    EsperaRecusa({"info", danificada, "--json"});
    EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();

    // A path not used before in this test: if the file exists after the command, the refused
    // export created it.
    const QString exportada = pasta.filePath("exportada.csv");
    EsperaRecusa({"planilha", danificada, "-o", exportada});
    EXPECT_FALSE(QFile::exists(exportada));

    // A new, empty folder, so any entry found in it afterwards was written by the refused command;
    // hidden entries are listed too, so a leftover under a dotted name would also show.
    QTemporaryDir destino;
    EsperaRecusa({"proposta", danificada, "--planilha", csv, "--cnpj", "11222333000181", "--nome", "X", "--validade",
                  "31/01/2027", "--pasta", destino.path()});
    EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
    EXPECT_TRUE(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
}

// Each kind of damage is applied to both layouts or both lot forms. A blank record at the end
// keeps the size a whole number of records, 9640 or 9620 bytes each to suit the sample, so length
// alone cannot give it away: the added record simply has no marker.
INSTANTIATE_TEST_SUITE_P(
    Amostras, AmostraDanificadaTest,
    ::testing::Values(
        CasoDanificado{"SemLotesUmByteAMenos", "COTACAO_SEM_LOTES.LCT", [](QByteArray b) { return b.chopped(1); }},
        CasoDanificado{"SemLotesComRegistroEmBrancoNoFim", "COTACAO_SEM_LOTES.LCT",
                       [](QByteArray b) { return b + QByteArray(9640, ' '); }},
        CasoDanificado{"ComLotesUmByteAMenos", "COTACAO_COM_LOTES.LCT", [](QByteArray b) { return b.chopped(1); }},
        CasoDanificado{"ComLotesSemUmMarcador", "COTACAO_COM_LOTES.LCT",
                       [](QByteArray b) {
                           // Index 28919, the last byte of the third record, where its marker
                           // stands; the file keeps its length.
                           b[3 * 9640 - 1] = ' ';
                           return b;
                       }},
        CasoDanificado{"LayoutAntigoUmByteAMenos", "COTACAO_LAYOUT_ANTIGO.LCT", [](QByteArray b) { return b.chopped(1); }},
        CasoDanificado{"LayoutAntigoComRegistroEmBrancoNoFim", "COTACAO_LAYOUT_ANTIGO.LCT",
                       [](QByteArray b) { return b + QByteArray(9620, ' '); }}),
    [](const ::testing::TestParamInfo<CasoDanificado>& i) { return std::string(i.param.nome); });

// What the markers show is read, whatever the key or a short tail: the samples in their own
// layout, a tail shorter than half a record ignored.
struct CasoLido {
    const char* nome;
    const char* exemplo;
    QByteArray (*muda)(QByteArray);
    int tamRegistro;
    int registros;
};

void PrintTo(const CasoLido& c, std::ostream* os) { *os << c.nome; }

class AmostraLidaTest : public Amostras, public ::testing::TestWithParam<CasoLido> {};

// The sample is read twice, first as it is and then changed, and the two descriptions are
// compared. The record length and the count come from the case's table instead, so an error common
// to both readings would still show there.
TEST_P(AmostraLidaTest, InfoLeNoTamanhoDosMarcadores)
{
    const CasoLido& c = GetParam();
    const QByteArray inteira = Amostra(c.exemplo);
    ASSERT_EQ(Roda({"info", Grava("INTEIRA.LCT", inteira), "--json"}), MeroLct::Sucesso) << erro.toStdString();
    // Parsed into an object of its own before the next run, which clears saida.
    const QJsonObject esperado = QJsonDocument::fromJson(saida.toUtf8()).object();

    ASSERT_EQ(Roda({"info", Grava("MUDADA.LCT", c.muda(inteira)), "--json"}), MeroLct::Sucesso) << erro.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(saida.toUtf8()).object();
    EXPECT_EQ(j["tamanhoRegistro"].toInt(), c.tamRegistro);
    EXPECT_EQ(j["registros"].toInt(), c.registros);
    for (const char* campo : {"cliente", "nomeCliente", "lotes"}) EXPECT_EQ(j[campo], esperado[campo]) << campo;
    // Every column of every item as the sample has it, but the key a case may have changed.
    const QJsonArray itens = j["itens"].toArray(), itensEsperados = esperado["itens"].toArray();
    ASSERT_EQ(itens.size(), itensEsperados.size());
    for (qsizetype l = 0; l < itens.size(); ++l)
        for (qsizetype k = 1; k < itensEsperados[l].toArray().size(); ++k)
            EXPECT_EQ(itens[l].toArray()[k], itensEsperados[l].toArray()[k]) << "item " << l + 1 << ", coluna " << k;
}

// The public body's key below 100000 (here its CNPJ blanked after five digits) in every
// record of the current-layout sample.
QByteArray ChaveBaixa(QByteArray b)
{
    // Each pass blanks bytes 5 to 23 of one record, so record 1 loses bytes 9645 to 9663 and keeps
    // its first five. Nineteen bytes are replaced by nineteen, which keeps the length and leaves
    // the later records at their offsets. The step of 9640 makes this fit only for files in the
    // current layout.
    for (qsizetype n = 0; n * 9640 < b.size(); ++n) b.replace(n * 9640 + 5, 19, QByteArray(19, ' '));
    return b;
}

// The tails are one byte short of half a record: 4819 against 4820 for records of 9640 bytes, and
// 4809 against 4810 for those of 9620. The record counts stay those of the untouched samples, 10
// and 4, so the tail is neither counted nor a reason to refuse, even when it is made up of '#'
// characters.
INSTANTIATE_TEST_SUITE_P(
    Amostras, AmostraLidaTest,
    ::testing::Values(
        CasoLido{"LayoutAntigo", "COTACAO_LAYOUT_ANTIGO.LCT", [](QByteArray b) { return b; }, 9620, 4},
        CasoLido{"ChaveAbaixoDe100000", "COTACAO_SEM_LOTES.LCT", ChaveBaixa, 9640, 10},
        CasoLido{"ChaveAbaixoDe100000ComLotes", "COTACAO_COM_LOTES.LCT", ChaveBaixa, 9640, 9},
        CasoLido{"CaudaCurta", "COTACAO_SEM_LOTES.LCT", [](QByteArray b) { return b + QByteArray(4819, 'x'); }, 9640, 10},
        CasoLido{"LayoutAntigoComCaudaCurta", "COTACAO_LAYOUT_ANTIGO.LCT",
                 [](QByteArray b) { return b + QByteArray(4809, '#'); }, 9620, 4}),
    [](const ::testing::TestParamInfo<CasoLido>& i) { return std::string(i.param.nome); });

} // namespace
