// mero-lct proposta --pdf and --dados, with a PDF maker that keeps what it was given: the
// options, the default name and the paper handed over. The renderer itself is tested on
// its own, and through the real executable.
#include "core/app/MeroLct.h"
#include "core/common/CodigoPagina.h"
#include "core/document/GeradorPdf.h"
#include "core/document/TextosImpressao.h"
#include "core/exchange/PlanilhaPrecos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PdfGuardado final : public GeradorPdf {
public:
    std::optional<QByteArray> Pdf(const PapelProposta& papel, QString& erro) override
    {
        papeis.push_back(papel);
        if (!funciona) {
            erro = QStringLiteral("falhou de propósito");
            return std::nullopt;
        }
        return QByteArray("%PDF-1.4 ") + papel.titulo.toUtf8();
    }
    std::vector<PapelProposta> papeis;
    bool funciona = true;
};

class MeroLctPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sample without lots, every item priced.
        csv = pasta.filePath("precos.csv");
        ASSERT_EQ(Roda({"planilha", Exemplo(), "-o", csv}), MeroLct::Sucesso) << erro.toStdString();
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        auto lida = LePlanilha(f.readAll());
        f.close();
        ASSERT_TRUE(lida.Ok());
        for (auto& l : lida.linhas) l.valorUnitario = "2,00";
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EscrevePlanilha(lida.linhas));
    }

    int Roda(const QStringList& args, GeradorPdf* pdf = nullptr)
    {
        saida.clear();
        erro.clear();
        QTextStream s(&saida), e(&erro);
        const int status = MeroLct::Executa(args, s, e, programa.path(), pdf);
        s.flush();
        e.flush();
        return status;
    }

    QStringList Proposta(const QStringList& extra)
    {
        return QStringList{"proposta", Exemplo(), "--planilha", csv, "--cnpj", "11222333000181", "--nome", "PAPELARIA X",
                           "--validade", "31/01/2027", "--pasta", pasta.path()}
            + extra;
    }

    QString Dados(const QByteArray& json)
    {
        const QString caminho = pasta.filePath("dados.json");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
        return caminho;
    }

    static QByteArray Arquivo(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString Pagina()
    {
        QFile f(pasta.filePath("PROPOSTA.HTML"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return CodigoPagina::Decodifica(f.readAll());
    }

    static QString Exemplo() { return QDir(QStringLiteral(MERO_EXEMPLOS)).filePath("COTACAO_SEM_LOTES.LCT"); }

    QTemporaryDir programa, pasta;
    QString csv, saida, erro;
    PdfGuardado pdf;
};

TEST_F(MeroLctPdfTest, PdfAoLadoDasPaginasComONomePadraoOuOIndicado)
{
    ASSERT_EQ(Roda(Proposta({"--pdf"}), &pdf), MeroLct::Sucesso) << erro.toStdString();
    const QString padrao = pasta.filePath("Proposta_11222333000181_2026_000457.pdf");
    EXPECT_TRUE(saida.endsWith(QDir::toNativeSeparators(padrao) + "\n")) << saida.toStdString();
    // What went to the renderer is the proposal just written, from the screen's grids: its
    // ten items, priced, and the supplier; the bytes it made are the file.
    ASSERT_EQ(pdf.papeis.size(), 1u);
    const PapelProposta& papel = pdf.papeis[0];
    EXPECT_EQ(papel.linhas.size(), 10u);
    EXPECT_EQ(papel.linhas[0][6], "2,0000");
    EXPECT_TRUE(papel.titulo.contains("PAPELARIA X")) << papel.titulo.toStdString();
    EXPECT_EQ(Arquivo(padrao), QByteArray("%PDF-1.4 ") + papel.titulo.toUtf8());

    // A name of its own, given right before the quotation: the option takes only a PDF name.
    QStringList args = Proposta({});
    args.insert(1, "--pdf");
    args.insert(2, "saida.PDF");
    ASSERT_EQ(Roda(args, &pdf), MeroLct::Sucesso) << erro.toStdString();
    EXPECT_FALSE(Arquivo(QDir::current().absoluteFilePath("saida.PDF")).isEmpty());
    QFile::remove(QDir::current().absoluteFilePath("saida.PDF"));

    // --pdf right before the quotation with no name of its own.
    QFile::remove(padrao);
    args = Proposta({});
    args.insert(1, "--pdf");
    ASSERT_EQ(Roda(args, &pdf), MeroLct::Sucesso) << erro.toStdString();
    EXPECT_FALSE(Arquivo(padrao).isEmpty());
}

// A PDF that cannot be written says which file and why, as the other writers do, and the
// old file stays as it was.
TEST_F(MeroLctPdfTest, PdfQueNaoSeGravaDizPorQue)
{
    const QString alvo = pasta.filePath("alvo.pdf");
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antigo");
    f.close();
    QStringList destinos{pasta.filePath("pasta.pdf")};
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.pdf"));
#if defined(Q_OS_UNIX) // a symbolic link (on Windows QFile::link makes a shortcut file)
    destinos.append(pasta.filePath("link.pdf"));
    ASSERT_TRUE(QFile::link(alvo, destinos.last()));
#endif
    for (const QString& destino : destinos) {
        EXPECT_EQ(Roda(Proposta({"--pdf", destino}), &pdf), MeroLct::Recusado) << destino.toStdString();
        const QString inicio = TextosImpressao::PdfNaoGravado.arg(QDir::toNativeSeparators(destino));
        const qsizetype i = erro.indexOf(inicio);
        ASSERT_GE(i, 0) << erro.toStdString();
        // The reason follows: more than the bare "could not".
        EXPECT_GT(erro.mid(i + inicio.size()).trimmed().size(), 10) << erro.toStdString();
    }
    EXPECT_EQ(Arquivo(alvo), "antigo");
}

TEST_F(MeroLctPdfTest, PdfRecusado)
{
    // Twice, or without a renderer, or a renderer that fails: never a success.
    EXPECT_EQ(Roda(Proposta({"--pdf", "a.pdf", "--pdf"}), &pdf), MeroLct::ErroDeUso);
    EXPECT_EQ(Roda(Proposta({"--pdf"}), nullptr), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("não gera PDF")) << erro.toStdString();
    pdf.funciona = false;
    EXPECT_EQ(Roda(Proposta({"--pdf"}), &pdf), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("falhou de propósito")) << erro.toStdString();
    EXPECT_TRUE(MeroLct::PedePdf({"proposta", "x.LCT", "--pdf"}));
    EXPECT_FALSE(MeroLct::PedePdf({"info", "--pdf"}));
}

TEST_F(MeroLctPdfTest, DadosPessoaisPreenchemAPagina)
{
    const QString dados = Dados(R"({"Txt_Endereco": "Rua A & B, 10", "Msk_TelFrn": "1932321010", "Msk_FaxFrn": "11987654321",
                                    "Msk_CpfRep": "529.982.247-25", "Txt_NomRep": "Maria"})");
    ASSERT_EQ(Roda(Proposta({"--dados", dados})), MeroLct::Sucesso) << erro.toStdString();
    const QString pagina = Pagina();
    EXPECT_TRUE(pagina.contains("Endereço:</strong> Rua A &amp; B, 10</p>")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("Telefone:</strong> (19) 3232-1010 </p>"));
    EXPECT_TRUE(pagina.contains("CPF:</strong> 529.982.247-25</p>"));
    EXPECT_TRUE(pagina.contains("Nome:</strong> Maria</p>"));
    // A mobile number takes the mobile form of the telephone mask.
    EXPECT_TRUE(pagina.contains("Fax: </strong> (11) 98765-4321 </p>")) << pagina.toStdString();
}

struct CasoDados {
    const char* nome;
    const char* json;
    const char* mensagem;
};

class DadosRecusados : public MeroLctPdfTest, public testing::WithParamInterface<CasoDados> { };

TEST_P(DadosRecusados, NadaEhGerado)
{
    const CasoDados& c = GetParam();
    EXPECT_EQ(Roda(Proposta({"--dados", Dados(c.json)})), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains(QString::fromUtf8(c.mensagem))) << erro.toStdString();
    EXPECT_FALSE(QFile::exists(pasta.filePath("PROPOSTA.HTML")));
    EXPECT_TRUE(QDir(pasta.path()).entryList({"*.LCT"}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DadosRecusados,
    testing::Values(CasoDados{"CampoDesconhecido", R"({"Txt_Senha": "x"})", "Txt_Senha"},
                    CasoDados{"NaoTexto", R"({"Txt_Banco": 341})", "deve ser um texto"},
                    CasoDados{"LongoDemais", R"({"Txt_OrgaoExp": "123456789012345678901234"})", "passa de 23"},
                    CasoDados{"NaoObjeto", R"(["Txt_Banco"])", "não é um objeto JSON"},
                    CasoDados{"Quebrado", R"({"Txt_Banco": )", "não é um objeto JSON"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MeroLctPdfTest, ArquivoDeDadosQueNaoExiste)
{
    EXPECT_EQ(Roda(Proposta({"--dados", pasta.filePath("nada.json")})), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("Não foi possível abrir o arquivo")) << erro.toStdString();
}

} // namespace
