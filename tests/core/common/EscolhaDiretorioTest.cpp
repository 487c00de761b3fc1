#include "core/common/EscolhaDiretorio.h"

#include "InteracaoRoteirizada.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

class EscolhaDiretorioTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    InteracaoRoteirizada m_pessoa;
    // Declared after m_pessoa because it is built from it, and members are initialised in
    // declaration order.
    EscolhaDiretorio m_escolha{m_pessoa};
    QTemporaryDir m_dir;
};

TEST_F(EscolhaDiretorioTest, PastaDefinidaLevaAUnidadeJunto)
{
    m_escolha.DefinePasta(m_dir.path());
    EXPECT_EQ(m_escolha.Pasta(), QDir::cleanPath(m_dir.path()));
    EXPECT_EQ(m_escolha.Unidade(), EscolhaDiretorio::UnidadeDe(m_dir.path()));
    EXPECT_TRUE(EscolhaDiretorio::UnidadeLegivel(m_escolha.Unidade()));
    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
}

TEST_F(EscolhaDiretorioTest, UnidadeIlegivelAvisaEGuardaAPasta)
{
    m_escolha.DefinePasta(m_dir.path());
    // A path never created inside the temporary folder, so it cannot be read.
    const QString semUnidade = QDir(m_dir.path()).filePath("nao-montada");

    EXPECT_FALSE(m_escolha.MudaUnidade(semUnidade));

    ASSERT_EQ(m_pessoa.mensagens.size(), 1);
    EXPECT_EQ(m_pessoa.mensagens[0].texto, QStringLiteral("Partição inválida."));
    EXPECT_EQ(m_pessoa.mensagens[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(m_pessoa.mensagens[0].icone, Icone::Informacao);
    // The refused drive still becomes the current one; only the folder keeps its earlier value.
    EXPECT_EQ(m_escolha.Unidade(), semUnidade);
    EXPECT_EQ(m_escolha.Pasta(), QDir::cleanPath(m_dir.path()));
}

// An empty mount point is still a readable folder, but not the drive that was there.
TEST_F(EscolhaDiretorioTest, PastaQueNaoEhRaizDeVolumeNaoEhUnidade)
{
    m_escolha.DefinePasta(QDir::rootPath());
    EXPECT_FALSE(m_escolha.MudaUnidade(m_dir.path()));
    EXPECT_EQ(m_pessoa.Textos(), QStringList{"Partição inválida."});
    EXPECT_EQ(m_escolha.Pasta(), QDir::cleanPath(QDir::rootPath()));
}

TEST_F(EscolhaDiretorioTest, VoltarAUnidadeMostraAUltimaPastaDela)
{
    m_escolha.DefinePasta(m_dir.path());
    const QString unidade = m_escolha.Unidade();

    EXPECT_TRUE(m_escolha.MudaUnidade(unidade));
    EXPECT_EQ(m_escolha.Pasta(), QDir::cleanPath(m_dir.path()));

    // With the remembered folder gone, going back to the drive falls to the drive itself, without
    // a message.
    m_dir.remove();
    EXPECT_TRUE(m_escolha.MudaUnidade(unidade));
    EXPECT_EQ(m_escolha.Pasta(), unidade);
    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
}

} // namespace
