// Importing a filled price spreadsheet into the proposal screen: 3,000 items in 3,000
// one-item lots, against the same 3,000 items without lots, imported in the same run
// (x_importa_3000_itens_sem_lotes). The same 10,000-item spreadsheet as an .xlsx workbook,
// against it as CSV (x_importa_csv_10000; the target is a ratio within 3). Every lot is worked out and totalled apart and its
// values go straight into the working copy; the lots' items are read from the quotation in
// one pass, so the ratio should stay within 2.
#include "CargaCotacao.h"
#include "MedidaRelativa.h"
#include "TelaBench.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/PlanilhaTela.h"
#include "core/proposal/TelaProposta.h"
#include "core/exchange/PlanilhaXlsx.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const std::string Base = "importa_3000_itens_sem_lotes";
constexpr int Itens = 3000;

// The screen's own spreadsheet, every item priced, as CSV or as a workbook.
QByteArray PlanilhaPreenchida(TelaBench& t, bool xlsx = false)
{
    QList<LinhaPlanilha> linhas = PlanilhaTela::LinhasDaTela(t.tela->Proposta());
    for (LinhaPlanilha& l : linhas) {
        l.valorUnitario = l.registro + QStringLiteral(",25");
        l.marca = QStringLiteral("Marca ") + l.registro;
    }
    return xlsx ? EscrevePlanilhaXlsx(linhas).value_or(QByteArray()) : EscrevePlanilha(linhas);
}

void Importa(benchmark::State& estado, const QString& caminho, bool base, const std::string& nomeBase, int itens,
             bool xlsx)
{
    TelaBench t;
    t.tela->CarregaArquivoDe(caminho);
    const QByteArray planilha = PlanilhaPreenchida(t, xlsx);
    MedidaRelativa medida(estado);
    bool importou = true;
    for (auto _ : estado) {
        t.tela->CarregaArquivoDe(caminho); // fresh values each time, untimed
        PlanilhaTela::ResultadoImportacao r;
        medida.Cronometra([&] {
            r = PlanilhaTela::Importa(t.tela->Proposta(), t.tela->InteracaoDaTela(), t.tela->Operacoes().lotes, planilha);
        });
        importou = importou && r.ok && r.itens == itens;
    }
    if (base) medida.GuardaComoBase(nomeBase);
    else medida.ComparaCom(nomeBase);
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
    benchmark::RegisterBenchmark("ImportaPlanilha/3000_itens_sem_lotes", Importa, semLotes, true, Base, Itens, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportaPlanilha/3000_lotes_de_um_item", Importa, lotes, false, Base, Itens, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    const QString dezMil = CargaCotacao::Gera(pasta.path(), {.registros = 10000});
    if (dezMil.isEmpty()) return 1;
    benchmark::RegisterBenchmark("ImportaPlanilha/csv_10000_itens", Importa, dezMil, true, std::string("importa_csv_10000"),
                                 10000, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportaPlanilha/xlsx_10000_itens", Importa, dezMil, false,
                                 std::string("importa_csv_10000"), 10000, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
