/*
 * Checks how an argument list, without the program's name, becomes a request to open a file, show
 * help, show the version or report a usage error. The first suite runs LinhaComando::Le over a
 * table and compares the action, the file and a fragment of the error. The other tests check the
 * texts those requests print, and that mero-lct, run in this process through MeroLct::Executa,
 * gives the same version line.
 */
#include "app/LinhaComando.h"
#include "app/MeroLct.h"
#include "app/TextosPrincipal.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using LinhaComando::Acao;

struct CasoLinha {
    const char* nome;
    QStringList argumentos;
    Acao acao;
    QString arquivo;
    // Empty means that no error at all may be reported; otherwise the error has to contain this
    // fragment, so the wording around it can change without breaking the case.
    QString trechoErro;
};

void PrintTo(const CasoLinha& c, std::ostream* os) { *os << c.nome; }

class LinhaComandoTest : public testing::TestWithParam<CasoLinha> {};

TEST_P(LinhaComandoTest, Le)
{
    const CasoLinha& c = GetParam();
    const LinhaComando::Pedido p = LinhaComando::Le(c.argumentos);
    EXPECT_EQ(p.acao, c.acao);
    EXPECT_EQ(p.arquivo, c.arquivo);
    if (c.trechoErro.isEmpty())
        EXPECT_TRUE(p.erro.isEmpty()) << p.erro.toStdString();
    else
        EXPECT_TRUE(p.erro.contains(c.trechoErro)) << p.erro.toStdString();
}

// No argument at all is a request to open with an empty file name, while an empty string given as
// an argument is a usage error. In the error cases the file is expected to be empty too: with
// "a.lct" and "b.lct" neither name is kept.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaComandoTest,
    testing::Values(
        CasoLinha{"SemNada", {}, Acao::Abrir, "", ""},
        CasoLinha{"UmArquivo", {"/tmp/COTACAO.LCT"}, Acao::Abrir, "/tmp/COTACAO.LCT", ""},
        CasoLinha{"NomeComEspacosEAcentos", {"Cotação de março.lct"}, Acao::Abrir, "Cotação de março.lct", ""},
        CasoLinha{"Ajuda", {"--help"}, Acao::Ajuda, "", ""},
        CasoLinha{"AjudaCurta", {"-h"}, Acao::Ajuda, "", ""},
        CasoLinha{"Versao", {"--version"}, Acao::Versao, "", ""},
        CasoLinha{"VersaoCurta", {"-v"}, Acao::Versao, "", ""},
        // Before Qt has taken its own options, they must not hide --version.
        CasoLinha{"VersaoEntreOpcoesDoQt", {"-platform", "offscreen", "--version"}, Acao::Versao, "", ""},
        CasoLinha{"AjudaVenceVersao", {"--version", "--help"}, Acao::Ajuda, "", ""},
        CasoLinha{"OpcaoDesconhecida", {"--versao-errada"}, Acao::ErroDeUso, "", "--versao-errada"},
        CasoLinha{"DoisArquivos", {"a.lct", "b.lct"}, Acao::ErroDeUso, "", "um só arquivo"},
        CasoLinha{"NomeVazio", {""}, Acao::ErroDeUso, "", "vazio"},
        // After "--" a name that looks like an option is a file.
        CasoLinha{"TracoTracoTornaNomeUmArquivo", {"--", "--help"}, Acao::Abrir, "--help", ""},
        CasoLinha{"TracoSozinhoEUmArquivo", {"-"}, Acao::Abrir, "-", ""}),
    [](const testing::TestParamInfo<CasoLinha>& i) { return std::string(i.param.nome); });

TEST(TextosLinhaComando, VersaoEAjudaEmPortugues)
{
    EXPECT_EQ(LinhaComando::TextoVersao(), QStringLiteral("MERO ") + TextosPrincipal::Versao());
    // Exactly three groups of digits are required: "MERO 1.2.3" would match, "MERO 1.2" or "MERO
    // 1.2.3-beta" would not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^MERO [0-9]+\\.[0-9]+\\.[0-9]+$"))
                    .match(LinhaComando::TextoVersao())
                    .hasMatch())
        << LinhaComando::TextoVersao().toStdString();
    EXPECT_TRUE(LinhaComando::TextoAjuda().startsWith(QStringLiteral("Uso: mero [ARQUIVO.LCT]")));
    EXPECT_TRUE(LinhaComando::TextoAjuda().contains(QStringLiteral("--version")));
}

// mero-lct answers the same version and its own Portuguese help on standard output.
TEST(TextosLinhaComando, MeroLctVersaoEAjuda)
{
    // The folder given to the command as the program's own, so the run does not depend on where
    // the test binary lives.
    QTemporaryDir programa;
    for (const auto& [argumento, esperado] :
         std::initializer_list<std::pair<const char*, QString>>{{"--version", LinhaComando::TextoVersao() + "\n"},
                                                                {"-v", LinhaComando::TextoVersao() + "\n"},
                                                                {"--help", MeroLct::TextoUso()}}) {
        // New strings and streams on every turn, so that the exact comparison below sees the
        // output of one call only.
        QString saida, erro;
        QTextStream s(&saida), e(&erro);
        // Help and version count as success and go to standard output; the error text has to stay
        // empty.
        EXPECT_EQ(MeroLct::Executa({argumento}, s, e, programa.path()), MeroLct::Sucesso) << argumento;
        s.flush();
        EXPECT_EQ(saida, esperado) << argumento;
        EXPECT_TRUE(erro.isEmpty()) << argumento;
    }
    EXPECT_TRUE(MeroLct::TextoUso().contains(QStringLiteral("mero-lct --version")));
}

} // namespace
