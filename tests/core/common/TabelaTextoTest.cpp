// The grids' table of text: cells that share one text keep one place for it, and reading,
// writing, removing and clearing give what a plain table of QStrings gives.
#include "core/common/TabelaTexto.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <vector>

namespace {

// What the table must show: every cell as a QString of its own.
struct Modelo {
    int colunas;
    std::vector<std::vector<QString>> linhas; // the header row first
};

void EsperaIgual(const TabelaTexto& t, const Modelo& m, int passo)
{
    ASSERT_EQ(t.Linhas(), int(m.linhas.size())) << "step " << passo;
    for (int l = 0; l < t.Linhas(); ++l)
        for (int c = 0; c < m.colunas; ++c) {
            const QString& esperado = m.linhas[size_t(l)][size_t(c)];
            ASSERT_EQ(t.Texto(l, c), esperado) << "step " << passo << " cell " << l << "," << c;
            ASSERT_EQ(t.Texto(l, c).isNull(), esperado.isNull()) << "step " << passo << " cell " << l << "," << c;
        }
}

struct CasoOperacoes {
    const char* nome;
    quint32 semente;
    int passos;
    // How often (out of 100) a step clears the items or removes a row: a table that mostly
    // grows, one whose rows come and go, one cleared again and again.
    int limpa, remove;
};

void PrintTo(const CasoOperacoes& caso, std::ostream* saida) { *saida << caso.nome; }

class TabelaTextoOperacoesTest : public ::testing::TestWithParam<CasoOperacoes> {};

// Random appends and writes of texts that are shared (one QString in many cells, as a load
// gives them), equal but made apart, empty, null, or of one cell only, with rows removed
// and the items cleared, checked after every step against the plain table.
TEST_P(TabelaTextoOperacoesTest, IgualATabelaDeQStrings)
{
    const CasoOperacoes& caso = GetParam();
    QRandomGenerator g(caso.semente);
    constexpr int Colunas = 5;
    TabelaTexto t(Colunas);
    Modelo m{Colunas, {std::vector<QString>(Colunas)}};
    t.DefineColuna(2, QStringLiteral("Descrição"), 100, Alinhamento::Esquerda);
    m.linhas[0][2] = QStringLiteral("Descrição");
    const std::vector<QString> compartilhados = {QStringLiteral("0,0000"), QString::number(123) + QStringLiteral("UN"),
                                                  QStringLiteral("PCT"), QString(40, u'x')};
    auto texto = [&]() -> QString {
        switch (g.bounded(6)) {
        case 0: return compartilhados[g.bounded(int(compartilhados.size()))];
        case 1: return QString(compartilhados[g.bounded(int(compartilhados.size()))].data()); // equal, made apart
        case 2: return QString();
        case 3: return QStringLiteral("");
        default: return QString::number(g.bounded(1000000)) + QString(int(g.bounded(30)), u'y');
        }
    };
    for (int passo = 0; passo < caso.passos; ++passo) {
        const int sorte = int(g.bounded(100));
        if (sorte < caso.limpa) {
            t.LimpaItens();
            m.linhas.resize(1);
        } else if (sorte < caso.limpa + caso.remove && t.Linhas() > 1) {
            const int linha = 1 + int(g.bounded(t.Linhas() - 1));
            t.RemoveLinha(linha);
            m.linhas.erase(m.linhas.begin() + linha);
        } else if (sorte < 60) {
            std::vector<QString> celulas;
            for (int c = 0; c < int(g.bounded(Colunas + 2)); ++c) celulas.push_back(texto());
            std::vector<QString> esperado = celulas;
            esperado.resize(Colunas);
            if (g.bounded(2) == 0) t.AdicionaLinha(celulas);
            else t.AdicionaLinha(std::move(celulas));
            m.linhas.push_back(esperado);
        } else {
            const int l = int(g.bounded(t.Linhas())), c = int(g.bounded(Colunas));
            QString novo = texto();
            // A cell's own text, or another cell's, written by its reference into the table.
            if (g.bounded(8) == 0) {
                const int ol = int(g.bounded(t.Linhas())), oc = int(g.bounded(Colunas));
                t.DefineTexto(l, c, t.Texto(ol, oc));
                novo = m.linhas[size_t(ol)][size_t(oc)];
            } else {
                t.DefineTexto(l, c, novo);
            }
            // An equal text leaves the cell as it was, null or empty alike.
            if (m.linhas[size_t(l)][size_t(c)] != novo) m.linhas[size_t(l)][size_t(c)] = novo;
        }
        // The whole table now and then (every step would be quadratic in the rows).
        if (passo % 16 == 0 || passo + 1 == caso.passos) EsperaIgual(t, m, passo);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequencias, TabelaTextoOperacoesTest,
                         ::testing::Values(CasoOperacoes{"cresce", 20261222, 3000, 0, 2},
                                           CasoOperacoes{"linhas_vem_e_vao", 7, 3000, 0, 35},
                                           CasoOperacoes{"limpa_sempre", 99, 3000, 4, 10}),
                         [](const ::testing::TestParamInfo<CasoOperacoes>& i) { return std::string(i.param.nome); });

// A reference taken from a cell outlives rows added after it: the screens hold one while
// they append (a lot's rows, a spreadsheet's), and the text it names does not move.
TEST(TabelaTextoTest, ReferenciaSobreviveALinhasAcrescentadas)
{
    TabelaTexto t(3);
    t.AdicionaLinha({QStringLiteral("código"), QString::number(42), QStringLiteral("UN")});
    const QString& codigo = t.Texto(1, 0);
    const QString& numero = t.Texto(1, 1);
    for (int i = 0; i < 5000; ++i) t.AdicionaLinha({QString::number(i), QString::number(i * 7), QStringLiteral("CX")});
    t.DefineTexto(2, 1, QStringLiteral("outro"));
    EXPECT_EQ(codigo, u"código");
    EXPECT_EQ(numero, u"42");
}

// One text shared by every row, then changed in one of them: only that cell changes, and
// the text the others share is still whole after the one that changed has gone.
TEST(TabelaTextoTest, TextoCompartilhadoMudaSoNaCelulaEscrita)
{
    TabelaTexto t(2);
    const QString zero = QStringLiteral("0,0000");
    for (int i = 0; i < 300; ++i) t.AdicionaLinha({QString::number(i), zero});
    t.DefineTexto(150, 1, QStringLiteral("12,5000"));
    t.RemoveLinha(150);
    t.DefineTexto(1, 1, zero + u'0');
    for (int l = 2; l < t.Linhas(); ++l) ASSERT_EQ(t.Texto(l, 1), zero) << l;
    EXPECT_EQ(t.Texto(1, 1), u"0,00000");
    EXPECT_EQ(t.Texto(149, 0), u"148");
    EXPECT_EQ(t.Texto(150, 0), u"150");
}

} // namespace
