#include "../registration/AmostraCadastro.h"
#include "app/MeroLct.h"
#include "registration/ArquivoCadastro.h"
#include "registration/TextosCadastro.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace AmostraCadastro;

namespace {

// mero-lct info on registration files written by the registration file's own writer.
class MeroLctCadastroTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    int Roda(const QStringList& args)
    {
        saida.clear();
        erro.clear();
        QTextStream s(&saida), e(&erro);
        const int status = MeroLct::Executa(args, s, e, pasta.path());
        s.flush();
        e.flush();
        return status;
    }
    QString Grava(const DadosCadastro& d)
    {
        const GravacaoCadastro g = GravaDadosCadastro(pasta.path(), d.NomeArquivo(), d);
        EXPECT_TRUE(g.ok) << g.erro.toStdString();
        return g.caminho;
    }
    QJsonObject Json()
    {
        QJsonParseError e{};
        const QJsonDocument doc = QJsonDocument::fromJson(saida.toUtf8(), &e);
        EXPECT_EQ(e.error, QJsonParseError::NoError) << saida.toStdString();
        return doc.object();
    }
    static QStringList Chaves(const QJsonObject& o)
    {
        QStringList k = o.keys();
        k.sort();
        return k;
    }

    QTemporaryDir pasta;
    QString saida, erro;
};

QStringList Ordenadas(QStringList l)
{
    l.sort();
    return l;
}

TEST_F(MeroLctCadastroTest, InfoJsonMostraOQueATelaReconstroi)
{
    DadosCadastro d = Empresa({"Papelaria", "Informática", "Limpeza"});
    d.DefineFornecedor(CampoCadastro::MicroEmpresa, "sim");
    d.proprietarios = {Socio("ANA", "CPF. 529.982.247-25", "1 - Representante legal"),
                       Socio("BRUNO", "CNPJ. 11.222.333/0001-81", "2 - Membro do quadro societário")};
    const QString caminho = Grava(d);

    ASSERT_EQ(Roda({"info", caminho, "--json"}), MeroLct::Sucesso) << erro.toStdString();
    const QJsonObject j = Json();
    EXPECT_EQ(Chaves(j), Ordenadas({"tipo", "tamanhoRegistro", "registros", "fornecedor", "atividades", "proprietarios"}));
    EXPECT_EQ(j["tipo"].toString(), "cadastro");
    EXPECT_EQ(j["tamanhoRegistro"].toInt(), 2138);
    EXPECT_EQ(j["registros"].toInt(), 6);

    const QJsonObject f = j["fornecedor"].toObject();
    EXPECT_EQ(Chaves(f),
              Ordenadas({"razaoSocial", "nomeFantasia", "empresaEstrangeira", "docEstrangeiro", "cpfCnpjFornecedor",
                         "ufInscricao", "inscricaoEstadual", "objetoSocial", "tipoLogradouro", "logradouro",
                         "numeroEndereco", "complemento", "bairro", "cep", "cidade", "uf", "fone1", "fone2", "fax",
                         "contato", "email", "homePage", "observacao", "tipoRegistro", "numeroRegistro",
                         "dataRegistro", "microEmpresa", "companhiaAberta", "numeroCVM", "dataCVM"}));
    EXPECT_EQ(f["razaoSocial"].toString(), "PAPELARIA AÇAÍ LTDA");
    EXPECT_EQ(f["cpfCnpjFornecedor"].toString(), "11.222.333/0001-81");
    EXPECT_EQ(f["ufInscricao"].toString(), "SP");
    EXPECT_EQ(f["empresaEstrangeira"].toString(), "NÃO");
    EXPECT_EQ(f["microEmpresa"].toString(), "sim"); // as the file holds it
    EXPECT_EQ(f["tipoRegistro"].toString(), "2 - Junta Comercial.");
    EXPECT_EQ(f["dataCVM"].toString(), "01/02/2011");

    EXPECT_EQ(j["atividades"].toArray(), QJsonArray({"Papelaria", "Informática", "Limpeza"}));
    const QJsonArray p = j["proprietarios"].toArray();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(Chaves(p[0].toObject()),
              Ordenadas({"docSocio", "nomeSocio", "nacionalidadeSocio", "rgSocio", "orgExpSocio", "estadoCivilSocio",
                         "tipoLogradouroSocio", "logradouroSocio", "numeroSocio", "bairroSocio", "cidadeSocio",
                         "ufSocio", "complementoSocio", "cepSocio", "tipoParticipacao"}));
    EXPECT_EQ(p[0].toObject()["nomeSocio"].toString(), "ANA");
    EXPECT_EQ(p[0].toObject()["docSocio"].toString(), "CPF. 529.982.247-25");
    EXPECT_EQ(p[1].toObject()["docSocio"].toString(), "CNPJ. 11.222.333/0001-81");
    EXPECT_EQ(p[1].toObject()["tipoParticipacao"].toString(), "2 - Membro do quadro societário");
    EXPECT_EQ(p[1].toObject()["cepSocio"].toString(), "20.000-000");
}

TEST_F(MeroLctCadastroTest, InfoEmTextoListaAtividadesESocios)
{
    DadosCadastro d = Pessoa("012.345.678-90", {"Consultoria", "Treinamento"});
    const QString caminho = Grava(d);
    ASSERT_EQ(Roda({"info", caminho}), MeroLct::Sucesso) << erro.toStdString();
    EXPECT_TRUE(saida.startsWith("Tipo: cadastro do fornecedor\nTamanho do registro: 2138\nRegistros: 2\n"))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains("Fornecedor: pessoa física\n"));
    EXPECT_TRUE(saida.contains("  CPF/CNPJ: 012.345.678-90\n"));
    EXPECT_TRUE(saida.contains("Atividades: 2\n  Consultoria\n  Treinamento\n"));
    EXPECT_TRUE(saida.contains("Sócios/Proprietários: 0\n"));
}

struct CasoDano {
    const char* nome;
    QByteArray (*danifica)(QByteArray arquivo);
};

void PrintTo(const CasoDano& c, std::ostream* os) { *os << c.nome; }

class InfoCadastroDanificadoTest : public MeroLctCadastroTest, public ::testing::WithParamInterface<CasoDano> {};

TEST_P(InfoCadastroDanificadoTest, SaiComUmEAMensagemDaTela)
{
    const QString caminho = pasta.filePath("Cadastro_Fornecedor_CNPJ_11222333000181.LCT");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().danifica(Bytes(Empresa({"A", "B", "C"}))));
    }
    for (const QStringList& args : {QStringList{"info", caminho, "--json"}, QStringList{"info", caminho}}) {
        EXPECT_EQ(Roda(args), MeroLct::Recusado);
        EXPECT_EQ(erro, TextosCadastro::ArquivoInvalido + "\n");
        EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InfoCadastroDanificadoTest,
    ::testing::Values(CasoDano{"TerceiroMarcador",
                               [](QByteArray a) {
                                   a[3 * 2138 - 1] = ' ';
                                   return a;
                               }},
                      CasoDano{"PrimeiroMarcador",
                               [](QByteArray a) {
                                   a[2138 - 1] = '$';
                                   return a;
                               }},
                      CasoDano{"MaisCurtoQueUmRegistro", [](QByteArray a) { return a.left(500); }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(MeroLctCadastroTest, ArquivosDeItensContinuamArquivosDeItens)
{
    for (const char* exemplo : {"COTACAO_SEM_LOTES.LCT", "COTACAO_COM_LOTES.LCT", "COTACAO_LAYOUT_ANTIGO.LCT"}) {
        SCOPED_TRACE(exemplo);
        ASSERT_EQ(Roda({"info", QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(exemplo), "--json"}), MeroLct::Sucesso)
            << erro.toStdString();
        EXPECT_EQ(Json()["tipo"].toString(), "cotacao");
        EXPECT_FALSE(EhArquivoCadastro(QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(exemplo)));
    }
}

} // namespace
