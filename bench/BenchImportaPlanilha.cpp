// Importing a filled price spreadsheet into the proposal screen: 3,000 items in 3,000
// one-item lots, against the same 3,000 items without lots, imported in the same run
// (x_importa_3000_itens_sem_lotes). Every lot is worked out and totalled apart and its
// values go straight into the working copy; the lots' items are read from the quotation in
// one pass, so the ratio should stay within 2.
#include "CargaCotacao.h"
#include "MedidaRelativa.h"
#include "TelaBench.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/PlanilhaTela.h"
#include "core/proposal/TelaProposta.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const std::string Base = "importa_3000_itens_sem_lotes";
constexpr int Itens = 3000;

// The screen's own spreadsheet, every item priced.
QByteArray PlanilhaPreenchida(TelaBench& t)
{
    QList<LinhaPlanilha> linhas = PlanilhaTela::LinhasDaTela(t.tela->Proposta());
    for (LinhaPlanilha& l : linhas) {
        l.valorUnitario = l.registro + QStringLiteral(",25");
        l.marca = QStringLiteral("Marca ") + l.registro;
    }
    return EscrevePlanilha(linhas);
}

void Importa(benchmark::State& estado, const QString& caminho, bool base)
{
    TelaBench t;
    t.tela->CarregaArquivoDe(caminho);
    const QByteArray planilha = PlanilhaPreenchida(t);
    MedidaRelativa medida(estado);
    bool importou = true;
    for (auto _ : estado) {
        t.tela->CarregaArquivoDe(caminho); // fresh values each time, untimed
        PlanilhaTela::ResultadoImportacao r;
        medida.Cronometra([&] {
            r = PlanilhaTela::Importa(t.tela->Proposta(), t.tela->InteracaoDaTela(), t.tela->Operacoes().lotes, planilha);
        });
        importou = importou && r.ok && r.itens == Itens;
    }
    if (base) medida.GuardaComoBase(Base);
    else medida.ComparaCom(Base);
    if (!importou) estado.SkipWithError("the spreadsheet was not imported whole");
    if (t.interacao.erros > 0) estado.SkipWithError(t.interacao.ultimoErro.toStdString().c_str());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir pasta;
    const QString semLotes = CargaCotacao::Gera(pasta.path(), {.registros = Itens});
    const QString lotes = CargaCotacao::Gera(pasta.path(), {.registros = Itens, .lotes = Itens});
    if (!pasta.isValid() || semLotes.isEmpty() || lotes.isEmpty()) {
        std::fprintf(stderr, "could not write the quotation workloads\n");
        return 1;
    }
    benchmark::RegisterBenchmark("ImportaPlanilha/3000_itens_sem_lotes", Importa, semLotes, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportaPlanilha/3000_lotes_de_um_item", Importa, lotes, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
