// Importing a filled price spreadsheet into the proposal screen: 3,000 items in 3,000
// one-item lots, against the same 3,000 items without lots, imported in the same run
// (x_importa_3000_itens_sem_lotes). Every lot is worked out and totalled apart and its
// values go straight into the working copy; the lots' items are read from the quotation in
// one pass, so the ratio should stay within 2.
// The same spreadsheet of 1,000, 10,000 and 50,000 items as an .xlsx workbook and as an .ods
// one, against it as CSV (x_importa_csv_N; the target is a ratio within 3). The project
// writes no .ods: LibreOffice turns the .xlsx into one at the start, and those benchmarks
// are skipped, saying why, when it is not installed or its values differ from the .xlsx's.
#include "CargaCotacao.h"
#include "MedidaRelativa.h"
#include "TelaBench.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/PlanilhaTela.h"
#include "core/proposal/TelaProposta.h"
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaXlsx.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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

// The .xlsx turned into an .ods by LibreOffice, or why not.
struct Ods {
    QByteArray bytes;
    std::string porQueNao;
};

Ods OdsDoLibreOffice(const QByteArray& xlsx, const QString& pasta)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) return {{}, "LibreOffice (soffice) is not installed: no .ods to import"};
    const QString entrada = QDir(pasta).filePath(QStringLiteral("planilha.xlsx"));
    QFile f(entrada);
    if (!f.open(QIODevice::WriteOnly) || f.write(xlsx) != xlsx.size()) return {{}, "could not write the .xlsx"};
    f.close();
    QProcess p;
    // A profile of its own, so that a LibreOffice already open does not take the job.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + QDir(pasta).filePath(QStringLiteral("perfil")),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("ods"),
                      QStringLiteral("--outdir"), pasta, entrada});
    if (!p.waitForFinished(15 * 60 * 1000) || p.exitCode() != 0) return {{}, "LibreOffice did not convert the .xlsx"};
    QFile ods(QDir(pasta).filePath(QStringLiteral("planilha.ods")));
    if (!ods.open(QIODevice::ReadOnly)) return {{}, "LibreOffice wrote no .ods"};
    Ods r{ods.readAll(), {}};
    // The same values, or the two figures would not measure the same import.
    const ResultadoPlanilha deXlsx = LePlanilhaPasta(xlsx);
    const ResultadoPlanilha deOds = LePlanilhaPasta(r.bytes);
    if (!deXlsx.Ok() || !deOds.Ok() || deXlsx.linhas != deOds.linhas)
        return {{}, "the .ods LibreOffice made does not read as the .xlsx does"};
    return r;
}

enum class Formato { Csv, Xlsx, Ods };

void Importa(benchmark::State& estado, const QString& caminho, bool base, const std::string& nomeBase, int itens,
             Formato formato)
{
    TelaBench t;
    t.tela->CarregaArquivoDe(caminho);
    QByteArray planilha = PlanilhaPreenchida(t, formato != Formato::Csv);
    if (formato == Formato::Ods) {
        QTemporaryDir pasta;
        const Ods ods = OdsDoLibreOffice(planilha, pasta.path());
        if (ods.bytes.isEmpty()) {
            std::fprintf(stderr, "%s\n", ods.porQueNao.c_str());
            estado.SkipWithError(ods.porQueNao.c_str());
            for (auto _ : estado) {
            }
            return;
        }
        planilha = ods.bytes;
    }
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
    benchmark::RegisterBenchmark("ImportaPlanilha/3000_itens_sem_lotes", Importa, semLotes, true, Base, Itens, Formato::Csv)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportaPlanilha/3000_lotes_de_um_item", Importa, lotes, false, Base, Itens, Formato::Csv)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    for (const int itens : {1000, 10000, 50000}) {
        const QString cotacao = CargaCotacao::Gera(pasta.path(), {.registros = itens});
        if (cotacao.isEmpty()) return 1;
        const std::string n = std::to_string(itens);
        const std::string base = "importa_csv_" + n;
        for (const auto& [nome, formato] : {std::pair{"csv", Formato::Csv}, {"xlsx", Formato::Xlsx}, {"ods", Formato::Ods}})
            benchmark::RegisterBenchmark(("ImportaPlanilha/" + std::string(nome) + "_" + n + "_itens").c_str(), Importa,
                                         cotacao, formato == Formato::Csv, base, itens, formato)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
