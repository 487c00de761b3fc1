// Finding an item in a 10,000-item quotation loaded into the proposal screen: a search that
// finds nothing reads every code and description once. Figures are ratios against a
// baseline of the same run:
//   x_passagem_bruta_*   one pass of an exact, case-sensitive search for the same text over
//                        the same codes and descriptions (QStringView::contains).
// The next item without a value, over 10,000 priced items, against one pass over their
// unit value texts (x_passagem_valores).
#include "CargaCotacao.h"
#include "InteracaoMuda.h"
#include "MedidaRelativa.h"
#include "TelaBench.h"
#include "core/proposal/BuscaGrade.h"
#include "core/proposal/ColunasProposta.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Found nowhere in the generated descriptions, so every search reads to the end.
const QString kAusente = QStringLiteral("parafusadeira");

// Loads the quotation through the screen before the loop, so only the pass over the grid's text is
// timed. The result is stored under `base`, which ProcuraItem reads back for the same workload.
void PassagemBruta(benchmark::State& estado, const QString& caminho, const std::string& base)
{
    TelaBench t;
    t.tela->CarregaArquivoDe(caminho);
    const TabelaTexto& grade = t.tela->Grid_DadosArq();
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        int achadas = 0;
        // Data rows start at 1. As the text is in neither column, the || never stops early and
        // both cells of each row are read.
        for (int l = 1; l < grade.Linhas(); ++l)
            if (QStringView(grade.Texto(l, ColItens::Codigo)).contains(kAusente)
                || QStringView(grade.Texto(l, ColItens::Descricao)).contains(kAusente))
                ++achadas;
        benchmark::DoNotOptimize(achadas);
    }
    medida.GuardaComoBase(base);
    // A load that fell short would leave a smaller grid and a meaningless baseline, so the row
    // count is checked once the loop is over.
    if (grade.LinhasItens() != 10000) estado.SkipWithError("the grid is not the 10,000-row grid");
}

// Runs the screen's search over the grid PassagemBruta scans. The Procura is built once before the
// loop, so preparing the text is not counted in the ratio.
void ProcuraItem(benchmark::State& estado, const QString& caminho, const std::string& base)
{
    TelaBench t;
    t.tela->CarregaArquivoDe(caminho);
    const TabelaTexto& grade = t.tela->Grid_DadosArq();
    const BuscaGrade::Procura procura(kAusente);
    MedidaRelativa medida(estado);
    BuscaGrade::Achado achado;
    for (auto _ : estado) {
        achado = BuscaGrade::ProximaLinha(grade, {ColItens::Codigo, ColItens::Descricao}, procura, 1);
        benchmark::DoNotOptimize(achado);
    }
    medida.ComparaCom(base);
    // Row 0 stands for nothing found. Any other row means the search stopped early and did less
    // work than the baseline pass.
    if (grade.LinhasItens() != 10000) estado.SkipWithError("the grid is not the 10,000-row grid");
    else if (achado.linha != 0) estado.SkipWithError("the text looked for is in the quotation");
}

// Gives every data row a value, so that a search for an empty one has to go through the whole
// grid.
void Precifica(TelaBench& t, const QString& caminho)
{
    t.tela->CarregaArquivoDe(caminho);
    TabelaTexto& grade = t.tela->Grid_DadosArq();
    // The whole part cycles through 1 to 997: row 1 gets "2,5000", row 996 "997,5000" and row 997
    // "1,5000".
    for (int l = 1; l < grade.Linhas(); ++l)
        grade.DefineTexto(l, ColItens::Valor, QString::number(1 + l % 997) + QStringLiteral(",5000"));
}

// The baseline for ProximoSemValor, which prices its own grid in the same way.
void PassagemValores(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    Precifica(t, caminho);
    const TabelaTexto& grade = t.tela->Grid_DadosArq();
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        qint64 soma = 0;
        for (int l = 1; l < grade.Linhas(); ++l) {
            const QString& v = grade.Texto(l, ColItens::Valor);
            // Using the first character as well as the size makes the pass touch the text itself;
            // "2,5000" adds 6 + 50. The isEmpty test is needed because front() requires a
            // non-empty string.
            soma += v.size() + (v.isEmpty() ? 0 : v.front().unicode());
        }
        benchmark::DoNotOptimize(soma);
    }
    medida.GuardaComoBase("passagem_valores");
}

void ProximoSemValor(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    Precifica(t, caminho);
    const TabelaTexto& grade = t.tela->Grid_DadosArq();
    MedidaRelativa medida(estado);
    BuscaGrade::Achado achado;
    for (auto _ : estado) {
        achado = BuscaGrade::ProximaSemValor(grade, ColItens::Valor, 1);
        benchmark::DoNotOptimize(achado);
    }
    medida.ComparaCom("passagem_valores");
    // Row 0 confirms that the search reached the end; a hit would mean it skipped the rows after
    // it.
    if (achado.linha != 0) estado.SkipWithError("an item has no value");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // Holds the generated quotations and deletes them when main returns, so it has to outlive the
    // benchmark run below.
    QTemporaryDir pasta;
    using CargaCotacao::Tipo;
    const QString realista = CargaCotacao::Gera(pasta.path(), {Tipo::Realista});
    const QString pior = CargaCotacao::Gera(pasta.path(), {Tipo::PiorCaso});
    if (!pasta.isValid() || realista.isEmpty() || pior.isEmpty()) {
        std::fprintf(stderr, "could not write the quotation workloads\n");
        return 1;
    }
    // Each workload gets its own baseline name, such as "passagem_bruta_realista", and that
    // baseline is registered before the search that needs it. The arguments are copied on
    // registration, so the loop's variables may go out of scope before the run.
    for (const auto& [nome, caminho] : {std::pair{std::string("realista"), realista}, std::pair{std::string("pior_caso"), pior}}) {
        const std::string base = "passagem_bruta_" + nome;
        benchmark::RegisterBenchmark(("PassagemBruta/" + nome).c_str(), PassagemBruta, caminho, base)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ProcuraItem/" + nome).c_str(), ProcuraItem, caminho, base)
            ->Unit(benchmark::kMillisecond);
    }
    // One workload is enough here, since Precifica overwrites the only column these two benchmarks
    // read.
    benchmark::RegisterBenchmark("PassagemValores/10000_linhas", PassagemValores, realista)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ProximoSemValor/10000_linhas", ProximoSemValor, realista)
        ->Unit(benchmark::kMicrosecond);

    // Benchmarks run in registration order by default, which puts each baseline ahead of its
    // comparison; a filter that leaves a baseline out leaves its name unstored.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
