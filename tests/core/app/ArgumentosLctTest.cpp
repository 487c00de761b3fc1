#include "core/app/ArgumentosLct.h"

#include <gtest/gtest.h>

namespace {

// The reader on a command that has every kind of option, for what the commands' own tables
// cannot show: where an optional value is found, and which fault wins when there are two.
bool NomeDeSaida(const QString& a) { return a.endsWith(QLatin1String(".out")); }

const ArgumentosLct::Comando& Exemplo()
{
    static const ArgumentosLct::Comando c = [] {
        ArgumentosLct::Comando c;
        c.nomes = {"exemplo"};
        c.opcoes = {ArgumentosLct::ComValor("--nome", true), ArgumentosLct::ComValor("--a"),
                    ArgumentosLct::ComValor("--b"), ArgumentosLct::Marca("--m", true),
                    ArgumentosLct::Marca("--unica"), ArgumentosLct::ValorOpcional("--saida", NomeDeSaida),
                    ArgumentosLct::ComValores("--de")};
        c.opcoes.front().dispensadaPor = QStringLiteral("--de");
        c.posicionais = 1;
        c.faltaPosicional = QStringLiteral("um arquivo");
        c.umDe = {"--a", "--b"};
        c.faltaUmDe = QStringLiteral("--a ou --b");
        return c;
    }();
    return c;
}

struct CasoLeitura {
    const char* nome;
    QStringList argumentos;
    const char* erro;
    QStringList posicionais;
    QList<QPair<QString, QString>> valores;
    QStringList chaves;
    QList<QPair<QString, QStringList>> listas = {};
};

void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << c.nome; }

class ArgumentosLctTest : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(ArgumentosLctTest, Le)
{
    const CasoLeitura& c = GetParam();
    const ArgumentosLct::Lidos lidos = ArgumentosLct::Le(Exemplo(), c.argumentos);
    EXPECT_EQ(lidos.erro.toStdString(), std::string(c.erro));
    if (!lidos.Ok()) return;
    EXPECT_EQ(lidos.posicionais, c.posicionais);
    QHash<QString, QString> valores;
    for (const auto& [opcao, valor] : c.valores) valores.insert(opcao, valor);
    EXPECT_EQ(lidos.valores, valores);
    EXPECT_EQ(lidos.chaves, QSet<QString>(c.chaves.begin(), c.chaves.end()));
    QHash<QString, QStringList> listas;
    for (const auto& [opcao, lista] : c.listas) listas.insert(opcao, lista);
    EXPECT_EQ(lidos.listas, listas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArgumentosLctTest,
    ::testing::Values(
        CasoLeitura{"Tudo",
                    {"--m", "f", "--nome", "N", "--a", "1", "--m", "--saida", "x.out"},
                    "",
                    {"f"},
                    {{"--nome", "N"}, {"--a", "1"}, {"--saida", "x.out"}},
                    {"--m", "--nome", "--a", "--saida"}},
        // Each value of a repeatable option kept, in order, a dash or an option's name too;
        // given, it makes the option it dispenses with (--nome) optional.
        CasoLeitura{"ValoresRepetidos", {"--de", "p1", "f", "--de", "--a", "--a", "1", "--de", "p1"}, "", {"f"},
                    {{"--a", "1"}}, {"--de", "--a"}, {{"--de", {"p1", "--a", "p1"}}}},
        CasoLeitura{"ValoresSemValor", {"f", "--nome", "N", "--a", "1", "--de"}, "A opção --de precisa de um valor.", {},
                    {}, {}},
        // The optional value is taken only when it looks like one; else it is a file.
        CasoLeitura{"OpcionalSemValor", {"--saida", "f", "--nome", "N", "--b", "2"}, "", {"f"},
                    {{"--nome", "N"}, {"--b", "2"}}, {"--saida", "--nome", "--b"}},
        // Found even where another option waits for its value, which then takes the next.
        CasoLeitura{"OpcionalOndeSeEsperaValor", {"--nome", "--saida", "x.out", "N", "f", "--a", "1"}, "", {"f"},
                    {{"--nome", "N"}, {"--a", "1"}, {"--saida", "x.out"}}, {"--nome", "--a", "--saida"}},
        // Any other value is taken as it stands, a dash or an option's name included.
        CasoLeitura{"ValorComoEsta", {"--nome", "--a", "f", "--b", "-"}, "", {"f"},
                    {{"--nome", "--a"}, {"--b", "-"}}, {"--nome", "--b"}},
        CasoLeitura{"OpcionalRepetidoAntesDeTudo", {"--x", "--saida", "f", "--saida"},
                    "A opção --saida foi dada mais de uma vez.", {}, {}, {}},
        CasoLeitura{"MarcaUnicaRepetida", {"f", "--unica", "--unica"}, "A opção --unica foi dada mais de uma vez.", {},
                    {}, {}},
        CasoLeitura{"FaltaValorAntesDeRepetida", {"f", "--a", "1", "--a"}, "A opção --a precisa de um valor.", {}, {},
                    {}},
        CasoLeitura{"ArquivosAntesDoUmDe", {"--nome", "N"}, "um arquivo", {}, {}, {}},
        CasoLeitura{"NenhumDoUmDe", {"f", "--nome", "N"}, "--a ou --b", {}, {}, {}},
        CasoLeitura{"OsDoisDoUmDe", {"f", "--nome", "N", "--a", "1", "--b", "2"}, "--a ou --b", {}, {}, {}},
        CasoLeitura{"UmDeAntesDaObrigatoria", {"f"}, "--a ou --b", {}, {}, {}},
        CasoLeitura{"Obrigatoria", {"f", "--a", "1"}, "Falta a opção --nome.", {}, {}, {}}),
    [](const ::testing::TestParamInfo<CasoLeitura>& i) { return std::string(i.param.nome); });

// A command that answers whatever follows it reads nothing, not even an unknown option.
TEST(ArgumentosLct, IgnoraOResto)
{
    ArgumentosLct::Comando ajuda;
    ajuda.nomes = {"--help"};
    ajuda.ignoraResto = true;
    const ArgumentosLct::Lidos lidos = ArgumentosLct::Le(ajuda, {"--desconhecida", "a", "b"});
    EXPECT_TRUE(lidos.Ok()) << lidos.erro.toStdString();
    ArgumentosLct::Comando semArquivo;
    semArquivo.faltaPosicional = QStringLiteral("nada");
    EXPECT_EQ(ArgumentosLct::Le(semArquivo, {"a"}).erro, QStringLiteral("nada"));
}

} // namespace
