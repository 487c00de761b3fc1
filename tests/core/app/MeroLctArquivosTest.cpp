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
    int Roda(const QStringList& args, QIODevice* dispositivo = nullptr)
    {
        saida.clear();
        erro.clear();
        QTextStream s(&saida), e(&erro);
        if (dispositivo != nullptr) s.setDevice(dispositivo);
        const int status = MeroLct::Executa(args, s, e, programa.path());
        s.flush();
        e.flush();
        return status;
    }

    QString Grava(const QString& nome, const QByteArray& bytes) { return CotacaoTeste::Grava(pasta, nome, bytes); }

    QTemporaryDir programa, pasta;
    QString saida, erro;
};

// `info` reads a file through the screen's own detection and loader: it describes exactly
// the files the screen loads, and refuses the ones the screen refuses.
struct CasoInfo {
    const char* nome;
    std::function<QByteArray()> bytes;
    bool carrega;
};

class InfoComoATelaTest : public MeroLctArquivos, public ::testing::TestWithParam<CasoInfo> {};

TEST_P(InfoComoATelaTest, DescreveOQueATelaCarrega)
{
    const CasoInfo& c = GetParam();
    const QString caminho = Grava("C.LCT", c.bytes());

    QTemporaryDir outra;
    IdentificacaoFornecedor id{"X", "1", "11.222.333/0001-81"};
    InteracaoRoteirizada pessoa;
    TelaProposta tela(id, pessoa, outra.path());
    tela.Carrega();
    tela.CarregaArquivoDe(caminho);
    const int linhas = tela.Grid_DadosArq().LinhasItens();
    ASSERT_EQ(linhas > 0, c.carrega) << pessoa.Textos().join('|').toStdString();

    const int status = Roda({"info", caminho, "--json"});
    // Nothing is written beside the program: not even the working folders.
    EXPECT_TRUE(QDir(programa.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    if (!c.carrega) {
        EXPECT_EQ(status, MeroLct::Recusado);
        EXPECT_TRUE(erro.contains(TextosProposta::NaoCotacao.arg(QDir::toNativeSeparators(caminho))))
            << erro.toStdString();
        return;
    }
    ASSERT_EQ(status, MeroLct::Sucesso) << erro.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(saida.toUtf8()).object();
    EXPECT_EQ(j["tamanhoRegistro"].toInt(), tela.TamRegistroLido());
    EXPECT_EQ(j["registros"].toInteger(), LeitorArquivoItens::ContaRegistros(QFileInfo(caminho).size(), tela.TamRegistroLido()));
    const QJsonArray itens = j["itens"].toArray();
    ASSERT_EQ(itens.size(), linhas);
    for (int l = 1; l <= linhas; ++l)
        for (int col : {int(ColItens::Sequencia), int(ColItens::Codigo), int(ColItens::Quantidade), int(ColItens::Total)})
            EXPECT_EQ(itens[l - 1].toArray()[col].toString(), tela.Grid_DadosArq().Texto(l, col)) << l << "," << col;
}

QByteArray Tres() { return CotacaoProposta::Monta({{.codigo = "A", .valor = "1"}, {.codigo = "B"}, {.codigo = "C"}}); }

INSTANTIATE_TEST_SUITE_P(
    Arquivos, InfoComoATelaTest,
    ::testing::Values(
        CasoInfo{"Inteiro", Tres, true},
        CasoInfo{"ChaveAbaixoDe100000", [] { return CotacaoProposta::Monta({{.codigo = "A", .chave = "12345"}, {.codigo = "B", .chave = "12345"}}); }, true},
        CasoInfo{"UmRegistroEUmByte", [] { return CotacaoProposta::Monta({{.codigo = "A", .valor = "2"}}) + "x"; }, true},
        CasoInfo{"DoisRegistrosEUmByte", [] { return Tres().left(2 * 9640 + 1); }, true},
        CasoInfo{"LayoutAntigoCortado", [] { return CotacaoProposta::Monta({{.codigo = "A"}, {.codigo = "B"}}, LayoutItem::Antigo).chopped(7); }, true},
        CasoInfo{"RegistroSemOUltimoByte", [] { return Tres().left(9639); }, false},
        CasoInfo{"Texto", [] { return QByteArray("nada de cotação aqui\n"); }, false}),
    [](const ::testing::TestParamInfo<CasoInfo>& i) { return std::string(i.param.nome); });

// A device that counts how often it is written to: each write is one system call on a
// file or a pipe.
class ContaEscritas final : public QIODevice {
public:
    ContaEscritas() { open(QIODevice::WriteOnly); }
    int escritas = 0;
    qint64 bytes = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override
    {
        ++escritas;
        bytes += n;
        return n;
    }
};

class MeroLctInfoTest : public MeroLctArquivos, public ::testing::Test {};

TEST_F(MeroLctInfoTest, SaidaVaiEmBlocosENaoLinhaALinha)
{
    const QString caminho = Grava("MIL.LCT", CotacaoTeste::Arquivo(LayoutItem::Atual, 1000));
    ContaEscritas dispositivo;
    ASSERT_EQ(Roda({"info", caminho}, &dispositivo), MeroLct::Sucesso) << erro.toStdString();
    ASSERT_GT(dispositivo.bytes, 1000 * 40); // a line per item was written
    EXPECT_LE(dispositivo.escritas, 1 + dispositivo.bytes / 8192) << dispositivo.escritas << " writes";
}

// `proposta` says it is done only when the proposal file and every page were written.
struct CasoProposta {
    const char* nome;
    int itens;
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
    ASSERT_EQ(Roda({"planilha", cotacao, "-o", csv}), MeroLct::Sucesso) << erro.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto lida = LePlanilha(f.readAll());
    f.close();
    ASSERT_TRUE(lida.Ok());
    for (auto& l : lida.linhas) l.valorUnitario = QStringLiteral("2,5");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(EscrevePlanilha(lida.linhas));
    f.close();
    if (!c.obstaculo.isEmpty()) {
        ASSERT_TRUE(QDir(destino.path()).mkdir(c.obstaculo));
    }

    const int status = Roda({"proposta", cotacao, "--planilha", csv, "--cnpj", "11222333000181", "--nome", "X",
                             "--validade", "31/01/2027", "--pasta", destino.path()});
    EXPECT_EQ(status, c.status) << erro.toStdString();
    EXPECT_TRUE(erro.contains(c.mensagem)) << erro.toStdString();
    if (c.status == MeroLct::Sucesso) {
        EXPECT_FALSE(saida.isEmpty()); // the pages written are listed
    }
}

const QString kProposta = QStringLiteral("11222333000181" "2019" "000123" ".LCT");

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
    QByteArray registro(2138, ' ');
    registro[2137] = '#';
    const QString bom = Grava("CAD.LCT", registro + registro);
    ASSERT_EQ(Roda({"info", bom, "--json"}), MeroLct::Sucesso) << erro.toStdString();
    const QJsonObject j = QJsonDocument::fromJson(saida.toUtf8()).object();
    EXPECT_EQ(j["tipo"].toString(), "cadastro");
    EXPECT_EQ(j["registros"].toInt(), 2);

    QByteArray semMarcador = registro;
    semMarcador[2137] = ' ';
    const QString ruim = Grava("CAD2.LCT", registro + semMarcador);
    EXPECT_EQ(Roda({"info", ruim}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("não é um arquivo de cotação")) << erro.toStdString();
}

} // namespace

namespace {

// A quotation in lots whose second record lost its marker: the screen keeps the rows read
// before it in the working copy and empties the lot list; info lists those rows as lot rows.
TEST_F(MeroLctInfoTest, LinhasDaCopiaDeTrabalhoSemListaDeLotes)
{
    const QString caminho =
        Grava("DANIFICADO.LCT", CotacaoProposta::Monta({{.codigo = "a", .lote = 1},
                                                        {.codigo = "b", .lote = 1, .marcador = " "},
                                                        {.codigo = "c", .lote = 2}},
                                                       LayoutItem::Antigo));
    ASSERT_EQ(Roda({"info", caminho}), MeroLct::Sucesso) << erro.toStdString();
    EXPECT_TRUE(saida.contains("Lotes: nenhum")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Itens: 2\n")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("  lote 1 | a | DE | 10 | 0,000 |  |  | Caneta")) << saida.toStdString();
}

} // namespace
