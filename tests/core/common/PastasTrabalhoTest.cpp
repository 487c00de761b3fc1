#include "common/PastasTrabalho.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class PastasTrabalhoTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Programa() const { return m_dir.path(); }
    QString Caminho(const QString& relativo) const { return QDir(m_dir.path()).filePath(relativo); }
    void CriaArquivoComum(const QString& caminho)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    QTemporaryDir m_dir;
};

TEST_F(PastasTrabalhoTest, CaminhosSobAPastaDoPrograma)
{
    EXPECT_EQ(PastasTrabalho::PastaArquivos(Programa()), Caminho("Arquivos"));
    EXPECT_EQ(PastasTrabalho::PastaCadastro(Programa()), Caminho("Arquivos/Cadastro do Fornecedor"));
    EXPECT_EQ(PastasTrabalho::CaminhoIcone(Programa()), Caminho("mero.ico"));
}

TEST_F(PastasTrabalhoTest, PropostaCriaArquivosEUmaSegundaVezNadaMuda)
{
    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(Programa()), Caminho("Arquivos"));
    ASSERT_TRUE(QFileInfo(Caminho("Arquivos")).isDir());
    EXPECT_FALSE(QFileInfo::exists(Caminho("Arquivos/Cadastro do Fornecedor")));

    CriaArquivoComum(Caminho("Arquivos/proposta.lct"));
    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(Programa()), Caminho("Arquivos"));
    EXPECT_EQ(QDir(Caminho("Arquivos")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"proposta.lct"});
}

TEST_F(PastasTrabalhoTest, CadastroCriaAsDuasPastas)
{
    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(Programa()), Caminho("Arquivos/Cadastro do Fornecedor"));
    EXPECT_TRUE(QFileInfo(Caminho("Arquivos/Cadastro do Fornecedor")).isDir());
    // A second time, with the folders there, gives the same and fails nothing.
    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(Programa()), Caminho("Arquivos/Cadastro do Fornecedor"));
}

// Tests run as root, where a folder without write permission still takes new folders.
// A program "folder" that is a plain file refuses every mkdir beneath it, for root too.
TEST_F(PastasTrabalhoTest, PastaDoProgramaQueNaoAceitaPastasDaOMesmoCaminho)
{
    const QString programa = Caminho("programa");
    CriaArquivoComum(programa);

    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(programa), programa + "/Arquivos");
    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(programa), programa + "/Arquivos/Cadastro do Fornecedor");
    EXPECT_TRUE(QFileInfo(programa).isFile());
    EXPECT_FALSE(QFileInfo::exists(programa + "/Arquivos"));
}

TEST_F(PastasTrabalhoTest, ArquivosOcupadoPorUmArquivoParaNoPrimeiroPasso)
{
    CriaArquivoComum(Caminho("Arquivos"));

    EXPECT_EQ(PastasTrabalho::CriaPatasCadastro(Programa()), Caminho("Arquivos/Cadastro do Fornecedor"));
    EXPECT_EQ(PastasTrabalho::CriaPatasProposta(Programa()), Caminho("Arquivos"));
    EXPECT_TRUE(QFileInfo(Caminho("Arquivos")).isFile());
    QFile f(Caminho("Arquivos"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("x"));
}

} // namespace
