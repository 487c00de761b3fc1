// The proposal's PDF painted by us: 10,000 items against 1,000 in the same run
// (x_pdf_1000, target at most 12, linear would be 10), and the process's peak resident
// memory after the 10,000-item PDF (pico_MB, target under 300). The items have the
// descriptions of a real quotation: most a few lines, one in fifty of a whole sheet.
#include "core/common/Dinheiro.h"
#include "core/common/NumeroTexto.h"
#include "core/common/TabelaTexto.h"
#include "core/document/PapelProposta.h"
#include "MedidaRelativa.h"
#include "ui/papel/PdfPapel.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

namespace {

// Builds n rows of fixed, repeatable content, each computed from its number k alone, so two runs
// of the same size paint the same text.
std::unique_ptr<TabelaTexto> Itens(int n)
{
    auto g = std::make_unique<TabelaTexto>(11);
    g->ReservaLinhas(n + 1);
    const QString trecho = QStringLiteral("papel sulfite A4 75 g/m², alvura mínima de 90%, caixa com 10 resmas; ");
    for (int k = 1; k <= n; ++k) {
        // The cast comes before the product: at k = 10,000 it reaches 12,500,000,000, beyond a
        // 32-bit int.
        const Dinheiro total = Dinheiro::DeDecimos(qint64(k) * 1250000);
        // Row 50 repeats the phrase 60 times; the others cycle through 1 to 7 copies, so row 8
        // gets 2 and row 49 gets 1.
        const QString descricao = k % 50 == 0 ? trecho.repeated(60) : trecho.repeated(1 + k % 7);
        g->AdicionaLinha({QStringLiteral("CHAVE"), QString::number(k), QStringLiteral("%1").arg(100000 + k),
                          QStringLiteral("CX"), descricao, QStringLiteral("1,0000"), NumeroTexto::Formata(total, 4),
                          QStringLiteral("Marca %1").arg(k % 40), NumeroTexto::Formata(total, 4)});
    }
    return g;
}

// The CPF stays an unfilled mask, since this supplier is identified by CNPJ.
DadosDocumentoProposta Dados()
{
    DadosDocumentoProposta d;
    d.Txt_PrsLct = QStringLiteral("000123/2026");
    d.Txt_Nome = QStringLiteral("PREFEITURA MUNICIPAL DE EXEMPLO");
    d.NomeFornecedor = QStringLiteral("PAPELARIA MODELO LTDA");
    d.Msk_CpfFrn = QStringLiteral("___.___.___-__");
    d.Msk_CnpjFrn = QStringLiteral("12.345.678/0001-95");
    d.Observacoes = QString(800, u' ');
    return d;
}

// The figure is the process's high-water mark, which never falls, so it also covers benchmarks run
// earlier.
double PicoMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The grid and the paper are built once, outside the loop, so the time covers only PdfPapel::Gera.
void Pdf(benchmark::State& estado, int itens, bool base)
{
    const auto grade = Itens(itens);
    const TabelaTexto oculta(10);
    const auto papel = MontaPapelProposta(*grade, oculta, false, Dados());
    if (!papel) {
        estado.SkipWithError("no paper");
        return;
    }
    qint64 bytes = 0;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        QString erro;
        const auto pdf = PdfPapel::Gera(*papel, erro);
        if (!pdf) {
            estado.SkipWithError(erro.toStdString().c_str());
            // Leaves before the base is stored or compared, so a failed run yields no ratio.
            return;
        }
        bytes = pdf->size();
    }
    if (base)
        medida.GuardaComoBase("pdf_1000");
    else
        medida.ComparaCom("pdf_1000");
    estado.counters["pdf_MB"] = double(bytes) / (1024.0 * 1024.0);
    estado.counters["pico_MB"] = PicoMb();
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede QGuiApplication, which picks its platform plugin on construction; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The 1,000-item run is registered first because it stores the base that the 10,000-item run
    // is compared with.
    benchmark::RegisterBenchmark("PdfPapel/1000", Pdf, 1000, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PdfPapel/10000", Pdf, 10000, false)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
