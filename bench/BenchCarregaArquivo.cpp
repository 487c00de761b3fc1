// Loading a 10,000-item quotation into the proposal screen, through the screen model as the
// window drives it, and typing a key in its grid. Figures are ratios against baselines of
// the same run:
//   x_leitura_bruta_*        the file read once in large blocks into a reused buffer;
//   x_conversao_texto_pior   every field's bytes turned into text once (worst case);
//   x_memoria_texto          heap the load leaves held ÷ the text the grids hold
//                            (sizeof(QChar) × size() over every cell of the three grids),
//                            taken in a child of this program whose C library caches no
//                            freed blocks, so that the heap counted is the heap in use;
//   x_passagem_valores       one pass over the 10,000 rows' unit value texts, read from
//                            the grid;
//   x_passagem_valores_bruta the same pass over the same texts in a plain vector, which
//                            does not move when the grid's own storage gets faster or
//                            slower.
// With MERO_BENCH_LIMITE=1 the load is also measured on quotations just under the 1 GiB
// the screen takes (111,382 items), realistic and worst case.
// The key typed also shows its absolute time per key ("ms_por_tecla").
#include "BasesBrutas.h"
#include "CargaCotacao.h"
#include "InteracaoMuda.h"
#include "TelaBench.h"
#include "MedidaRelativa.h"
#include "MemoriaHeap.h"
#include "core/exchange/ConferenciaCotacao.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TelaProposta.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Programa;

qint64 TextoDasGrades(TelaProposta& t)
{
    return MemoriaHeap::TextoDe(t.Grid_DadosArq()) + MemoriaHeap::TextoDe(t.Grid_Atualizacao())
           + MemoriaHeap::TextoDe(t.Gasparzinho());
}

// The child's part: the heap a load leaves behind and the text it put in the grids, on a
// fresh screen after a first load that made what a process makes once (the readers'
// threads and their heaps), so that only this load is counted.
int MemoriaNoFilho(const QString& caminho)
{
    { TelaBench primeira; primeira.tela->CarregaArquivoDe(caminho); }
    TelaBench t;
    const qint64 antes = MemoriaHeap::EmUso();
    t.tela->CarregaArquivoDe(caminho);
    const qint64 depois = MemoriaHeap::EmUso();
    if (antes < 0 || t.interacao.erros > 0) return 1;
    std::printf("%lld %lld\n", static_cast<long long>(depois - antes), static_cast<long long>(TextoDasGrades(*t.tela)));
    return 0;
}

void MedeMemoria(benchmark::State& estado, const QString& caminho)
{
    const std::string saida =
        MemoriaHeap::SaidaDeFilhoSemCache(Programa, {"--memoria", QFile::encodeName(caminho).toStdString()});
    long long heap = 0, texto = 0;
    if (std::sscanf(saida.c_str(), "%lld %lld", &heap, &texto) != 2 || texto <= 0) return;
    estado.counters["texto_MB"] = double(texto) / 1e6;
    estado.counters["heap_MB"] = double(heap) / 1e6;
    estado.counters["x_memoria_texto"] = double(heap) / double(texto);
}

void CarregaArquivo(benchmark::State& estado, const QString& caminho, int linhasEsperadas,
                    const std::vector<std::string>& bases)
{
    TelaBench t;
    InteracaoMuda& interacao = t.interacao;
    MedidaRelativa medida(estado);
    for (auto _ : estado) t.tela->CarregaArquivoDe(caminho);
    for (const std::string& base : bases) medida.ComparaCom(base);
    const int linhas = std::max(t.tela->Grid_DadosArq().LinhasItens(), t.tela->Gasparzinho().LinhasItens());
    if (interacao.erros > 0) estado.SkipWithError(interacao.ultimoErro.toStdString().c_str());
    else if (linhas != linhasEsperadas) estado.SkipWithError("the grids do not hold every item");
    else MedeMemoria(estado, caminho);
}

// A screen with the quotation loaded and every item priced, as it is while the supplier
// types the last values.
void CarregaEPrecifica(TelaBench& t, const QString& caminho)
{
    t.tela->CarregaArquivoDe(caminho);
    TabelaTexto& grade = t.tela->Grid_DadosArq();
    for (int l = 1; l < grade.Linhas(); ++l)
        grade.DefineTexto(l, ColItens::Valor, QString::number(1 + l % 997) + QStringLiteral(",5"));
    t.tela->RecalculaTotais();
}

void PassagemValores(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    CarregaEPrecifica(t, caminho);
    const TabelaTexto& grade = t.tela->Grid_DadosArq();
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        qint64 soma = 0;
        for (int l = 1; l < grade.Linhas(); ++l) {
            const QString& v = grade.Texto(l, ColItens::Valor);
            soma += v.size() + (v.isEmpty() ? 0 : v.front().unicode());
        }
        benchmark::DoNotOptimize(soma);
    }
    medida.GuardaComoBase("passagem_valores");
}

void PassagemValoresBruta(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    CarregaEPrecifica(t, caminho);
    const TabelaTexto& grade = t.tela->Grid_DadosArq();
    std::vector<QString> valores;
    for (int l = 1; l < grade.Linhas(); ++l) valores.push_back(grade.Texto(l, ColItens::Valor));
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        qint64 soma = 0;
        for (const QString& v : valores) soma += v.size() + (v.isEmpty() ? 0 : v.front().unicode());
        benchmark::DoNotOptimize(soma);
    }
    medida.GuardaComoBase("passagem_valores_bruta");
}

// What the grid sends for one digit typed in a unit value cell just entered: the key, then
// the selection change that runs SomaTotal over the 10,000 rows.
void TeclaESomaTotal(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    CarregaEPrecifica(t, caminho);
    TabelaTexto& grade = t.tela->Grid_DadosArq();
    const int linha = grade.Linhas() / 2;
    grade.DefineCelulaAtual(linha, ColItens::Valor);
    int digito = 0;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        t.tela->RowColChangeGrid_DadosArq();
        t.tela->TeclaGrid_DadosArq('1' + digito);
        t.tela->SelChangeGrid_DadosArq();
        digito = (digito + 1) % 9;
    }
    medida.ComparaCom("passagem_valores");
    medida.ComparaCom("passagem_valores_bruta");
    estado.counters["ms_por_tecla"] = medida.SegundosPorIteracao() * 1e3;
    if (grade.LinhasItens() != 10000 || t.tela->Texto(ControleProposta::Label_Total).isEmpty())
        estado.SkipWithError("the grid is not the 10,000-row grid");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--memoria") == 0) return MemoriaNoFilho(QFile::decodeName(argv[2]));
    Programa = argv[0];
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir pasta;
    using CargaCotacao::Tipo;
    const QString realista = CargaCotacao::Gera(pasta.path(), {Tipo::Realista});
    const QString realistaLotes = CargaCotacao::Gera(pasta.path(), {.tipo = Tipo::Realista, .lotes = 5});
    const QString pior = CargaCotacao::Gera(pasta.path(), {Tipo::PiorCaso});
    const QString piorLotes = CargaCotacao::Gera(pasta.path(), {.tipo = Tipo::PiorCaso, .lotes = 5});
    const QString porRegistro = CargaCotacao::Gera(pasta.path(), {.tipo = Tipo::Realista, .registroARegistro = true});
    const QString porRegistroLotes =
        CargaCotacao::Gera(pasta.path(), {.tipo = Tipo::Realista, .lotes = 5, .registroARegistro = true});
    if (!pasta.isValid() || porRegistro.isEmpty() || porRegistroLotes.isEmpty() || realista.isEmpty() || realistaLotes.isEmpty() || pior.isEmpty() || piorLotes.isEmpty()) {
        std::fprintf(stderr, "could not write the quotation workloads\n");
        return 1;
    }

    using BasesBrutas::ConversaoTexto;
    using BasesBrutas::LeituraBruta;
    const std::vector<std::string> realistas{"leitura_bruta_realista"};
    const std::vector<std::string> piores{"conversao_texto_pior", "leitura_bruta_pior"};
    benchmark::RegisterBenchmark("LeituraBruta/realista", LeituraBruta, realista, std::string("leitura_bruta_realista"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LeituraBruta/pior_caso", LeituraBruta, pior, std::string("leitura_bruta_pior"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ConversaoTexto/pior_caso", ConversaoTexto, pior, std::string("conversao_texto_pior"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CarregaArquivo/realista", CarregaArquivo, realista, 10000, realistas)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CarregaArquivo/realista_5_lotes", CarregaArquivo, realistaLotes, 10000, realistas)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CarregaArquivo/pior_caso", CarregaArquivo, pior, 10000, piores)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CarregaArquivo/pior_caso_5_lotes", CarregaArquivo, piorLotes, 10000, piores)
        ->Unit(benchmark::kMillisecond);
    // The same realistic quotation as a public body's system writes it, record after record.
    const std::vector<std::string> porRegistros{"leitura_bruta_registro_a_registro"};
    benchmark::RegisterBenchmark("LeituraBruta/registro_a_registro", LeituraBruta, porRegistro,
                                 std::string("leitura_bruta_registro_a_registro"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CarregaArquivo/registro_a_registro", CarregaArquivo, porRegistro, 10000, porRegistros)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CarregaArquivo/registro_a_registro_5_lotes", CarregaArquivo, porRegistroLotes, 10000,
                                 porRegistros)
        ->Unit(benchmark::kMillisecond);
    // Growth: the same realistic load at 1,000 and 50,000 items, each against its own raw read.
    for (const int itens : {1000, 50000}) {
        const std::string n = std::to_string(itens);
        const QString caminho = CargaCotacao::Gera(pasta.path(), {.tipo = Tipo::Realista, .registros = itens});
        if (caminho.isEmpty()) return 1;
        benchmark::RegisterBenchmark(("LeituraBruta/realista_" + n).c_str(), LeituraBruta, caminho,
                                     "leitura_bruta_realista_" + n)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CarregaArquivo/realista_" + n).c_str(), CarregaArquivo, caminho, itens,
                                     std::vector<std::string>{"leitura_bruta_realista_" + n})
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("PassagemValores/10000_linhas", PassagemValores, realista)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PassagemValoresBruta/10000_linhas", PassagemValoresBruta, realista)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TeclaESomaTotal/10000_linhas", TeclaESomaTotal, realista)
        ->Unit(benchmark::kMicrosecond);

    // Near the largest quotation the screen takes (1 GiB, 111,382 records): the heap a load
    // keeps must stay the same multiple of its text as at 10,000 items. Some 2 GB of text
    // and a 1 GB file on disk, so only when asked: MERO_BENCH_LIMITE=1.
    if (qEnvironmentVariableIsSet("MERO_BENCH_LIMITE")) {
        const int registros = int(TamanhoMaximoCotacao / TamRegistroAtual);
        for (Tipo tipo : {Tipo::Realista, Tipo::PiorCaso}) {
            const std::string nome = tipo == Tipo::Realista ? "realista_limite" : "pior_caso_limite";
            const QString caminho = CargaCotacao::Gera(pasta.path(), {.tipo = tipo, .registros = registros});
            if (caminho.isEmpty()) {
                std::fprintf(stderr, "could not write the 1 GiB quotation\n");
                return 1;
            }
            benchmark::RegisterBenchmark(("LeituraBruta/" + nome).c_str(), LeituraBruta, caminho,
                                         "leitura_bruta_" + nome)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("CarregaArquivo/" + nome).c_str(), CarregaArquivo, caminho, registros,
                                         std::vector<std::string>{"leitura_bruta_" + nome})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
