// `mero-lct info` on the realistic 10,000-item quotation, the whole run as the command line
// makes it (the screen's checks, detection and loader, then every item written out), against
// the file read once in large blocks into a reused buffer (x_leitura_bruta_realista). The
// target is a ratio within 3.
//
// CarregaArquivo/realista is the screen's own load of the same file in the same run, so the
// figure shows how much of the run is the loader and how much is info's own work.
//
// The output goes to /dev/null through a QTextStream, as it goes to a file or a pipe: the
// cost of writing it, system calls included, is part of the figure.
#include "BasesBrutas.h"
#include "CargaCotacao.h"
#include "MedidaRelativa.h"
#include "TelaBench.h"
#include "app/MeroLct.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void Info(benchmark::State& estado, const QString& caminho, QStringList opcoes)
{
    QTemporaryDir programa;
    QFile nulo(QStringLiteral("/dev/null"));
    if (!nulo.open(QIODevice::WriteOnly)) {
        estado.SkipWithError("cannot open /dev/null");
        return;
    }
    QString mensagens;
    QStringList args{QStringLiteral("info"), caminho};
    args += opcoes;
    int status = 0;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        QTextStream saida(&nulo);
        QTextStream erro(&mensagens);
        status = MeroLct::Executa(args, saida, erro, programa.path());
        saida.flush();
    }
    medida.ComparaCom("leitura_bruta_realista");
    if (status != MeroLct::Sucesso) estado.SkipWithError(mensagens.toStdString().c_str());
}

void CarregaArquivo(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    MedidaRelativa medida(estado);
    for (auto _ : estado) t.tela->CarregaArquivoDe(caminho);
    medida.ComparaCom("leitura_bruta_realista");
    if (t.interacao.erros > 0) estado.SkipWithError(t.interacao.ultimoErro.toStdString().c_str());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir pasta;
    const QString realista = CargaCotacao::Gera(pasta.path(), {CargaCotacao::Tipo::Realista});
    const QString realistaLotes = CargaCotacao::Gera(pasta.path(), {.tipo = CargaCotacao::Tipo::Realista, .lotes = 5});
    if (!pasta.isValid() || realista.isEmpty() || realistaLotes.isEmpty()) {
        std::fprintf(stderr, "could not write the quotation workloads\n");
        return 1;
    }

    benchmark::RegisterBenchmark("LeituraBruta/realista", BasesBrutas::LeituraBruta, realista,
                                 std::string("leitura_bruta_realista"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CarregaArquivo/realista", CarregaArquivo, realista)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Info/realista", Info, realista, QStringList())->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Info/realista_5_lotes", Info, realistaLotes, QStringList())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Info/realista_json", Info, realista, QStringList{QStringLiteral("--json")})
        ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
