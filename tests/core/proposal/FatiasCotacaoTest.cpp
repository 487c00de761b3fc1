// The loading's stretches read on several threads give what one thread gives, on the
// quotations the benchmarks load (fewer records, the same generator).
#include "CargaCotacao.h"
#include "core/proposal/FatiasCotacao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a whole pass gives, the stretches joined in file order up to the first that ended.
struct Leitura {
    // Cells lie flat in file order, ColunasDaForma(forma) of them for each record read, so their
    // number alone tells how many records a pass delivered.
    std::vector<QString> celulas;
    std::vector<qint64> lotes;
    std::vector<QByteArray> chaves; // each record's key bytes, empty when it says nothing
    std::vector<QString> unidades;
    // Single values for the whole pass: a later stretch replaces one only when it has something to
    // say, so the last stated value wins however the file was divided.
    QByteArray chave, chavePessoa, nome, ultimoRegistro;
    bool valorForaDoLimite = false;
    FatiaCotacao::Fim fim = FatiaCotacao::Fim::Inteira;
    qint64 registroDoFim = 0;
};

// Expects the stretches in file order. Lists are appended and single values overwritten, which
// makes the result independent of where one stretch ends and the next begins.
Leitura Junta(const std::vector<FatiaCotacao>& fatias)
{
    Leitura l;
    for (const FatiaCotacao& f : fatias) {
        l.celulas.insert(l.celulas.end(), f.celulas.begin(), f.celulas.end());
        l.lotes.insert(l.lotes.end(), f.lotes.begin(), f.lotes.end());
        // The number is an index into this stretch's own chavesDistintas, so the same key may have
        // different numbers in different stretches. Turning it into bytes here is what lets passes
        // with different thread counts be compared; a negative number means the record has no key.
        for (qint32 c : f.chaves) l.chaves.push_back(c < 0 ? QByteArray() : f.chavesDistintas[size_t(c)]);
        l.unidades.insert(l.unidades.end(), f.unidades.begin(), f.unidades.end());
        if (f.chave.Tem()) l.chave = f.chave.Bytes().toByteArray();
        if (f.chavePessoa.Tem()) l.chavePessoa = f.chavePessoa.Bytes().toByteArray();
        if (f.nome.Tem()) l.nome = f.nome.Bytes().toByteArray();
        if (!f.ultimoRegistro.isEmpty()) l.ultimoRegistro = f.ultimoRegistro;
        l.valorForaDoLimite = l.valorForaDoLimite || f.valorForaDoLimite;
        // The stretch that ended early has already been appended above, so its records before the
        // stop still count. Leaving the loop drops the later stretches, which another thread may
        // have read although a single pass would never have reached them.
        if (f.fim != FatiaCotacao::Fim::Inteira) {
            l.fim = f.fim;
            l.registroDoFim = f.registroDoFim;
            break;
        }
    }
    return l;
}

void EsperaIguais(const Leitura& a, const Leitura& b)
{
    // ASSERT rather than EXPECT: the loop indexes both lists by the size of the first, so going on
    // with different sizes could read past the end of the second.
    ASSERT_EQ(a.celulas.size(), b.celulas.size());
    for (size_t i = 0; i < a.celulas.size(); ++i) ASSERT_EQ(a.celulas[i], b.celulas[i]) << "cell " << i;
    EXPECT_EQ(a.lotes, b.lotes);
    EXPECT_EQ(a.chaves, b.chaves);
    EXPECT_EQ(a.unidades, b.unidades);
    EXPECT_EQ(a.chave, b.chave);
    EXPECT_EQ(a.chavePessoa, b.chavePessoa);
    EXPECT_EQ(a.nome, b.nome);
    EXPECT_EQ(a.ultimoRegistro, b.ultimoRegistro);
    EXPECT_EQ(a.valorForaDoLimite, b.valorForaDoLimite);
    EXPECT_EQ(a.fim, b.fim);
    EXPECT_EQ(a.registroDoFim, b.registroDoFim);
}

struct CasoFatias {
    const char* nome;
    CargaCotacao::Opcoes opcoes;
    FormaLinha forma;
    // A record whose marker is blanked (0: none), so the pass ends there.
    int semMarcador = 0;
};

class FatiasCotacaoTest : public ::testing::TestWithParam<CasoFatias> {};

TEST_P(FatiasCotacaoTest, VariasThreadsDaoOMesmoQueUma)
{
    const CasoFatias& caso = GetParam();
    QTemporaryDir pasta;
    const QString caminho = CargaCotacao::Gera(pasta.path(), caso.opcoes);
    ASSERT_FALSE(caminho.isEmpty());
    // The file is changed inside this block so that QFile is closed, and its byte flushed, before
    // LeFatias opens the same path.
    if (caso.semMarcador > 0) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const int tam = TamRegistro(caso.opcoes.layout);
        // Records count from 1 and the marker is the last byte of each, so record n has it at n *
        // tam - 1; for n = 1 that is offset tam - 1.
        ASSERT_TRUE(f.seek(qint64(caso.semMarcador) * tam - 1));
        ASSERT_EQ(f.write(" ", 1), 1);
    }
    const qint64 total = caso.opcoes.registros;
    // The one-thread pass is the reference. It is checked on its own first, because a mistake
    // shared by both passes would not show in the comparison.
    const Leitura uma = Junta(LeFatias(caminho, caso.opcoes.layout, caso.forma, total, 1));
    // The single thread read every record, or stopped where it should.
    EXPECT_EQ(uma.fim, caso.semMarcador > 0 ? FatiaCotacao::Fim::SemMarcador : FatiaCotacao::Fim::Inteira);
    // The record without the marker is not delivered itself: 1201 leaves 1200 records read, and 1
    // leaves none.
    const qint64 lidos = caso.semMarcador > 0 ? caso.semMarcador - 1 : total;
    EXPECT_EQ(qint64(uma.celulas.size()), lidos * ColunasDaForma(caso.forma));
    EXPECT_EQ(qint64(uma.unidades.size()), lidos);
    if (caso.semMarcador == 0) EXPECT_EQ(uma.ultimoRegistro.size(), TamRegistro(caso.opcoes.layout));
    for (int threads : {2, 3, 8}) {
        // Adds the thread count to any failure reported from EsperaIguais, whose own messages do
        // not tell which round was running.
        SCOPED_TRACE(threads);
        EsperaIguais(Junta(LeFatias(caminho, caso.opcoes.layout, caso.forma, total, threads)), uma);
    }
}

using CargaCotacao::Tipo;
// The generated test names come from nome, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cotacoes, FatiasCotacaoTest,
    ::testing::Values(CasoFatias{"Realista", {.tipo = Tipo::Realista, .registros = 1500}, FormaLinha::Itens},
                      CasoFatias{"RealistaComLotes", {.tipo = Tipo::Realista, .registros = 1500, .lotes = 5}, FormaLinha::Copia},
                      CasoFatias{"RealistaLoteAberto", {.tipo = Tipo::Realista, .registros = 1500, .lotes = 5}, FormaLinha::Lote},
                      CasoFatias{"PiorCaso", {.tipo = Tipo::PiorCaso, .registros = 1100}, FormaLinha::Itens},
                      CasoFatias{"PiorCasoComLotes", {.tipo = Tipo::PiorCaso, .registros = 1100, .lotes = 5}, FormaLinha::Copia},
                      CasoFatias{"LayoutAntigo", {.tipo = Tipo::Realista, .registros = 1500, .layout = LayoutItem::Antigo},
                                 FormaLinha::Itens},
                      // The record without the marker lies in a late stretch: the stretches
                      // before it count whole, those after it nothing.
                      CasoFatias{"SemMarcadorNoMeio", {.tipo = Tipo::Realista, .registros = 1500}, FormaLinha::Itens, 1201},
                      CasoFatias{"SemMarcadorNoPrimeiro", {.tipo = Tipo::Realista, .registros = 1500}, FormaLinha::Itens, 1}),
    [](const ::testing::TestParamInfo<CasoFatias>& i) { return std::string(i.param.nome); });

} // namespace
