// The start-up of `mero-lct --version`, the whole process from exec to exit, against a
// program on Qt Core alone that prints a line (x_qt_core; it loads no Qt Gui, no engine,
// so the target is close to 1).
#include "MedidaRelativa.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
