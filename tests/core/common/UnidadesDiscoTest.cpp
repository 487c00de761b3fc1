#include "core/common/UnidadesDisco.h"

#include "core/common/EscolhaDiretorio.h"

#include "InteracaoRoteirizada.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace {

QStringList Raizes()
{
    QStringList raizes;
    for (const UnidadeDisco& unidade : UnidadesDisco::Lista()) raizes.append(unidade.raiz);
    return raizes;
}

TEST(UnidadesDiscoTest, CadaRaizEhUmCaminhoLimpoEUnico)
{
    const QStringList raizes = Raizes();
    ASSERT_FALSE(raizes.isEmpty());
    EXPECT_EQ(QSet<QString>(raizes.begin(), raizes.end()).size(), raizes.size()) << raizes.join(u' ').toStdString();
    for (const QString& raiz : raizes) {
        EXPECT_TRUE(QDir::isAbsolutePath(raiz)) << raiz.toStdString();
        EXPECT_EQ(QDir::cleanPath(raiz), raiz);
    }
}

#if defined(Q_OS_WIN)
// The Windows drive list: one line a letter, in the order of the letters, "C:" followed by
// the volume's name in brackets when it has one; the folder panel goes to "C:/".
TEST(UnidadesDiscoTest, NoWindowsSaoAsLetrasDasUnidades)
{
    const QRegularExpression linha(QStringLiteral("^([A-Z]):( \\[.+\\])?$"));
    QString anterior;
    for (const UnidadeDisco& unidade : UnidadesDisco::Lista()) {
        const QRegularExpressionMatch letra = linha.match(unidade.texto);
        ASSERT_TRUE(letra.hasMatch()) << unidade.texto.toStdString();
        EXPECT_EQ(unidade.raiz, letra.captured(1) + QStringLiteral(":/"));
        EXPECT_LT(anterior, unidade.raiz);
        anterior = unidade.raiz;
    }
    EXPECT_TRUE(Raizes().contains(QStringLiteral("C:/"))) << Raizes().join(u' ').toStdString();
}
#endif

// The drive that holds a folder the program works in is in the list, and choosing it in
// the list takes the panel there without a word: the list's roots are the ones the panel
// knows as drives.
struct CasoPastaConhecida {
    const char* nome;
    QString (*pasta)();
};

class UnidadeDaPastaTest : public testing::TestWithParam<CasoPastaConhecida> {};

TEST_P(UnidadeDaPastaTest, EstaNaListaEEhAceita)
{
    const QString pasta = GetParam().pasta();
    const QString unidade = EscolhaDiretorio::UnidadeDe(pasta);
    EXPECT_TRUE(Raizes().contains(unidade)) << unidade.toStdString() << " | " << Raizes().join(u' ').toStdString();

    InteracaoRoteirizada pessoa;
    EscolhaDiretorio escolha(pessoa);
    escolha.DefinePasta(pasta);
    EXPECT_EQ(escolha.Unidade(), unidade);
    EXPECT_TRUE(escolha.MudaUnidade(unidade));
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join(u' ').toStdString();
    EXPECT_EQ(escolha.Pasta(), QDir::cleanPath(pasta));
}

INSTANTIATE_TEST_SUITE_P(Pastas, UnidadeDaPastaTest,
                         testing::Values(CasoPastaConhecida{"Temporaria", &QDir::tempPath},
                                         CasoPastaConhecida{"Atual", &QDir::currentPath},
                                         CasoPastaConhecida{"Pessoal", &QDir::homePath}),
                         [](const testing::TestParamInfo<CasoPastaConhecida>& caso) { return caso.param.nome; });

} // namespace
