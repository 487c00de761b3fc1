/*
 * Checks a panel for choosing a drive and a folder against a temporary tree made anew for each
 * test. The panel pairs a drop-down of drives with a list that holds the path down to the current
 * folder and then its subfolders. It gets m_pessoa at construction, where the tests read the
 * messages meant for the person. Choices are made by emitting the widgets' own signals, so no
 * window has to be shown.
 */
#include "ui/platform/PainelDiretorio.h"

#include "InteracaoRoteirizada.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class PainelDiretorioTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Arquivos/Cadastro do Fornecedor")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("banco")));
        m_painel.DefineNomes(QStringLiteral("Drive1"), QStringLiteral("Dir1"));
        m_painel.DefinePasta(m_dir.path());
    }

    // Blanks around the texts are dropped, so the lines compare as bare folder names.
    QStringList Linhas() const
    {
        QStringList linhas;
        for (int i = 0; i < m_painel.ListaPastas()->count(); ++i)
            linhas.append(m_painel.ListaPastas()->item(i)->text().trimmed());
        return linhas;
    }

    // Matching the end of the text copes with blanks in front of the name. Case is ignored, the
    // first match wins, and null means no such line.
    QListWidgetItem* Linha(const QString& nome) const
    {
        const auto itens = m_painel.ListaPastas()->findItems(nome, Qt::MatchEndsWith);
        return itens.isEmpty() ? nullptr : itens.first();
    }

    QTemporaryDir m_dir;
    InteracaoRoteirizada m_pessoa;
    // Declared after m_pessoa because it is built from it and has to be destroyed before it.
    PainelDiretorio m_painel{m_pessoa};
};

TEST_F(PainelDiretorioTest, MostraOCaminhoAbertoESubpastas)
{
    EXPECT_EQ(m_painel.ListaUnidades()->objectName(), QStringLiteral("Drive1"));
    EXPECT_EQ(m_painel.ListaPastas()->objectName(), QStringLiteral("Dir1"));
    EXPECT_EQ(m_painel.Pasta(), QDir::cleanPath(m_dir.path()));

    const QStringList linhas = Linhas();
    // How many parent folders come first depends on where the temporary folder lies, so positions
    // count from the end. With five lines, the subfolders are 3 and 4 and the current folder is 2.
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas.mid(linhas.size() - 2), (QStringList{"Arquivos", "banco"}));
    EXPECT_EQ(linhas.at(linhas.size() - 3), QFileInfo(m_dir.path()).fileName());
    // The current folder is the highlighted line.
    EXPECT_EQ(m_painel.ListaPastas()->currentRow(), linhas.size() - 3);
    EXPECT_EQ(m_painel.ListaUnidades()->currentData().toString(), m_painel.Unidade());
}

TEST_F(PainelDiretorioTest, AtivarUmaLinhaEntraNaPasta)
{
    QSignalSpy mudou(&m_painel, &PainelDiretorio::pastaMudou);
    emit m_painel.ListaPastas()->itemActivated(Linha(QStringLiteral("Arquivos")));

    EXPECT_EQ(m_painel.Pasta(), QDir(m_dir.path()).filePath(QStringLiteral("Arquivos")));
    ASSERT_EQ(mudou.size(), 1);
    EXPECT_EQ(Linhas().last(), QStringLiteral("Cadastro do Fornecedor"));

    // And a line above goes back up.
    emit m_painel.ListaPastas()->itemActivated(Linha(QFileInfo(m_dir.path()).fileName()));
    EXPECT_EQ(m_painel.Pasta(), QDir::cleanPath(m_dir.path()));
}

TEST_F(PainelDiretorioTest, UnidadeIlegivelAvisaEAListaDePastasFica)
{
    const QStringList antes = Linhas();
    // This folder is never created, so reading it fails as a drive that is not mounted would.
    const QString semUnidade = QDir(m_dir.path()).filePath(QStringLiteral("nao-montada"));
    QSignalSpy mudou(&m_painel, &PainelDiretorio::pastaMudou);

    m_painel.EscolheUnidade(semUnidade);

    EXPECT_EQ(m_pessoa.Textos(), QStringList{"Partição inválida."});
    // value(0) gives an empty message, not an access out of range, if none arrived.
    EXPECT_EQ(m_pessoa.mensagens.value(0).titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(m_painel.Pasta(), QDir::cleanPath(m_dir.path()));
    EXPECT_EQ(Linhas(), antes);
    EXPECT_TRUE(mudou.isEmpty());
    // The drive list keeps the drive just chosen.
    EXPECT_EQ(m_painel.ListaUnidades()->currentData().toString(), semUnidade);
}

TEST_F(PainelDiretorioTest, EscolherNaListaDeUnidadesSegueAUnidade)
{
    const int raiz = m_painel.ListaUnidades()->findData(QDir::cleanPath(QDir::rootPath()));
    ASSERT_GE(raiz, 0);
    m_painel.ListaUnidades()->setCurrentIndex(raiz);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the person, so
    // the signal is sent by hand.
    emit m_painel.ListaUnidades()->activated(raiz);
    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
    EXPECT_EQ(m_painel.Unidade(), QDir::cleanPath(QDir::rootPath()));
}

} // namespace
