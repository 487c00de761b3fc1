// The items of many lots read on several threads come out as one thread in file order
// leaves them: every lot's rows in order, a record without the marker ending its own lot
// only, the header of each lot from its last record.
#include "CargaCotacao.h"
#include "InteracaoRoteirizada.h"
#include "core/exchange/ImpressaoCotacao.h"
#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/ColunasProposta.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CasoLotes {
    const char* nome;
    CargaCotacao::Opcoes opcoes;
    // A record whose marker is blanked (0: none): its lot stops there, the others are whole.
    int semMarcador = 0;
    // Only every n-th lot is asked for.
    int aCada = 1;
};

class LotesEmFatiasTest : public ::testing::TestWithParam<CasoLotes> {};

void EsperaIguais(const ResultadoLotes& a, const ResultadoLotes& b)
{
    EXPECT_EQ(a.aberto, b.aberto);
    EXPECT_EQ(a.falhou, b.falhou);
    EXPECT_EQ(a.tamRegistro, b.tamRegistro);
    EXPECT_EQ(a.ultimoRegistro, b.ultimoRegistro);
    ASSERT_EQ(a.lotes.size(), b.lotes.size());
    for (auto it = a.lotes.cbegin(); it != a.lotes.cend(); ++it) {
        SCOPED_TRACE(it.key());
        const auto outro = b.lotes.constFind(it.key());
        ASSERT_NE(outro, b.lotes.constEnd());
        EXPECT_EQ(it->linhas, outro->linhas);
        EXPECT_EQ(it->versaoIncompativel, outro->versaoIncompativel);
        EXPECT_EQ(it->cabecalho.temChave, outro->cabecalho.temChave);
        EXPECT_EQ(it->cabecalho.cnpjCliente, outro->cabecalho.cnpjCliente);
        EXPECT_EQ(it->cabecalho.processo, outro->cabecalho.processo);
        EXPECT_EQ(it->cabecalho.temNome, outro->cabecalho.temNome);
        EXPECT_EQ(it->cabecalho.nomeCliente, outro->cabecalho.nomeCliente);
    }
}

TEST_P(LotesEmFatiasTest, VariasThreadsDaoOQueUmaDaEmOrdem)
{
    const CasoLotes& caso = GetParam();
    QTemporaryDir pasta;
    const QString caminho = CargaCotacao::Gera(pasta.path(), caso.opcoes);
    ASSERT_FALSE(caminho.isEmpty());
    const int tam = TamRegistro(caso.opcoes.layout);
    const int porLote = (caso.opcoes.registros + caso.opcoes.lotes - 1) / caso.opcoes.lotes;
    if (caso.semMarcador > 0) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(caso.semMarcador) * tam - 1));
        ASSERT_EQ(f.write(" ", 1), 1);
    }
    QSet<qint64> pedidos;
    for (int lote = 1; lote <= caso.opcoes.lotes; lote += caso.aCada) pedidos.insert(lote);

    // As the loading found the file: its record length is not detected again.
    const ImpressaoCotacao carga = TiraImpressao(caminho, caso.opcoes.layout);
    InteracaoRoteirizada pessoa;
    const ResultadoLotes uma = CarregaItensLotes(caminho, pedidos, pessoa, carga, 1);
    ASSERT_TRUE(uma.aberto);
    EXPECT_FALSE(uma.falhou);
    EXPECT_EQ(uma.ultimoRegistro.size(), tam);
    ASSERT_EQ(uma.lotes.size(), pedidos.size());
    // Lots are runs of consecutive records: each lot asked for holds its own records in
    // order, up to the one without the marker in the lot that has it.
    const qint64 loteSemMarcador = caso.semMarcador > 0 ? (caso.semMarcador - 1) / porLote + 1 : 0;
    for (qint64 lote : pedidos) {
        SCOPED_TRACE(lote);
        const LoteLido& lido = uma.lotes[lote];
        const qint64 primeiro = (lote - 1) * porLote + 1;
        const qint64 fim = qMin<qint64>(lote * porLote, caso.opcoes.registros);
        const qint64 ate = lote == loteSemMarcador ? caso.semMarcador - 1 : fim;
        EXPECT_EQ(lido.versaoIncompativel, lote == loteSemMarcador);
        ASSERT_EQ(qint64(lido.linhas.size()), ate - primeiro + 1);
        for (size_t i = 0; i < lido.linhas.size(); ++i)
            ASSERT_EQ(lido.linhas[i][ColItens::Seq], QString::number(primeiro + qint64(i))) << "row " << i;
        EXPECT_TRUE(lido.cabecalho.temChave || lido.linhas.empty());
    }
    for (int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        EsperaIguais(CarregaItensLotes(caminho, pedidos, pessoa, carga, threads), uma);
    }
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
}

using CargaCotacao::Tipo;
INSTANTIATE_TEST_SUITE_P(
    Cotacoes, LotesEmFatiasTest,
    ::testing::Values(
        // Few long lots: 375 records each, over stretches of 300 (as 8 threads read 1500).
        CasoLotes{"LotesLongos", {.tipo = Tipo::Realista, .registros = 1500, .lotes = 4}},
        CasoLotes{"UmItemPorLote", {.tipo = Tipo::Realista, .registros = 1500, .lotes = 1500}},
        CasoLotes{"AlgunsLotes", {.tipo = Tipo::Realista, .registros = 1500, .lotes = 30}, 0, 7},
        CasoLotes{"PiorCaso", {.tipo = Tipo::PiorCaso, .registros = 1100, .lotes = 5}},
        CasoLotes{"LayoutAntigo", {.tipo = Tipo::Realista, .registros = 1500, .lotes = 5, .layout = LayoutItem::Antigo}},
        // Lot 4, records 1126 to 1500, stops in one stretch; its records read by the next
        // thread are not its.
        CasoLotes{"SemMarcadorNoMeioDoLote", {.tipo = Tipo::Realista, .registros = 1500, .lotes = 4}, 1150},
        // Lot 2, records 376 to 750, stops at its first record: nothing of it counts.
        CasoLotes{"SemMarcadorNoInicioDoLote", {.tipo = Tipo::Realista, .registros = 1500, .lotes = 4}, 376}),
    [](const ::testing::TestParamInfo<CasoLotes>& i) { return std::string(i.param.nome); });

} // namespace
