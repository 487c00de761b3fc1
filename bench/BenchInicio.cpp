// The start-up of `mero-lct --version`, the whole process from exec to exit, against a
// program on Qt Core alone that prints a line (x_qt_core; it loads no Qt Gui, no engine,
// so the target is close to 1).
//
// `mero-lct info` of the realistic quotations (1,000, 10,000 and 50,000 items), the whole
// process with its output going to /dev/null, against `cat` of the same file to /dev/null in
// the same run (x_cat_<items>; the target is a ratio within 3).
#include "CargaCotacao.h"
#include "MedidaRelativa.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Executa(benchmark::State& estado, const QString& programa, const QStringList& argumentos, const std::string& base,
             bool ehBase)
{
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(programa, argumentos);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            estado.SkipWithError("the program did not run");
            return;
        }
    }
    if (ehBase)
        medida.GuardaComoBase(base);
    else
        medida.ComparaCom(base);
}

void Inicia(benchmark::State& estado, const QString& programa, const QStringList& argumentos, bool base)
{
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        QProcess p;
        p.start(programa, argumentos);
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            estado.SkipWithError("the program did not run");
            return;
        }
    }
    if (base)
        medida.GuardaComoBase("qt_core");
    else
        medida.ComparaCom("qt_core");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("Inicio/qt_core", Inicia, QStringLiteral(MERO_BENCH_QT_CORE), QStringList(), true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Inicio/mero_lct_version", Inicia, QStringLiteral(MERO_BENCH_MERO_LCT),
                                 QStringList{QStringLiteral("--version")}, false)
        ->Unit(benchmark::kMillisecond);
    QTemporaryDir pasta;
    for (const int itens : {1000, 10000, 50000}) {
        const QString caminho = CargaCotacao::Gera(pasta.path(), {.registros = itens});
        if (caminho.isEmpty()) return 1;
        const std::string base = "cat_" + std::to_string(itens);
        benchmark::RegisterBenchmark(("InfoProcesso/cat_" + std::to_string(itens)).c_str(), Executa,
                                     QStringLiteral("cat"), QStringList{caminho}, base, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("InfoProcesso/mero_lct_info_" + std::to_string(itens)).c_str(), Executa,
                                     QStringLiteral(MERO_BENCH_MERO_LCT), QStringList{QStringLiteral("info"), caminho},
                                     base, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("InfoProcesso/mero_lct_info_json_" + std::to_string(itens)).c_str(), Executa,
                                     QStringLiteral(MERO_BENCH_MERO_LCT),
                                     QStringList{QStringLiteral("info"), caminho, QStringLiteral("--json")}, base, false)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
