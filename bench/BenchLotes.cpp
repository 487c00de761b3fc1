// Opening and confirming a lot of a 10,000-item quotation in five lots of 2,000, through
// the proposal screen model. Figures are ratios against the file read once in large
// blocks into a reused buffer, in the same run (x_leitura_bruta_realista_5_lotes).
//
// Lot 1 is priced and confirmed once before anything is measured, so opening it restores
// the confirmed values from the working copy, as reopening a priced lot does.
#include "BasesBrutas.h"
#include "CargaCotacao.h"
#include "InteracaoMuda.h"
#include "TelaBench.h"
#include "MedidaRelativa.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TelaProposta.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const std::string Base = "leitura_bruta_realista_5_lotes";

// Loads the quotation, opens lot 1, prices its items and answers Yes to its value.
bool PreparaLotePrecificado(TelaBench& t, const QString& caminho, int itensDoLote)
{
    t.tela->CarregaArquivoDe(caminho);
    t.tela->AbreLote(1);
    TabelaTexto& grade = t.tela->Grid_DadosArq();
    if (grade.LinhasItens() != itensDoLote) return false;
    for (int l = 1; l < grade.Linhas(); ++l)
        grade.DefineTexto(l, ColItens::Valor, QString::number(1 + l % 997) + QStringLiteral(",5"));
    t.tela->RecalculaTotais();
    t.interacao.resposta = Resposta::Sim;
    t.tela->ConfirmaLote();
    return t.tela->Visivel(ControleProposta::Frm_lote) && t.tela->Grid_Atualizacao().Texto(1, ColLotes::Valor) != u"0,000";
}

void AbreLote(benchmark::State& estado, const QString& caminho, int itensDoLote, const std::string& base)
{
    TelaBench t;
    if (!PreparaLotePrecificado(t, caminho, itensDoLote)) {
        estado.SkipWithError("lot 1 could not be priced and confirmed");
        return;
    }
    MedidaRelativa medida(estado);
    bool restaurou = true;
    for (auto _ : estado) {
        medida.Cronometra([&] { t.tela->AbreLote(1); });
        restaurou = restaurou && t.tela->Grid_DadosArq().LinhasItens() == itensDoLote
                    && t.tela->Grid_DadosArq().Texto(1, ColItens::Valor) != u"0,0000";
        // Back to the list without keeping anything: No to the lot's value.
        t.interacao.resposta = Resposta::Nao;
        t.tela->ConfirmaLote();
    }
    medida.ComparaCom(base);
    if (!restaurou) estado.SkipWithError("the lot did not open with its confirmed values");
    if (t.interacao.erros > 0) estado.SkipWithError(t.interacao.ultimoErro.toStdString().c_str());
}

void ConfirmaLote(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    if (!PreparaLotePrecificado(t, caminho, 2000)) {
        estado.SkipWithError("lot 1 could not be priced and confirmed");
        return;
    }
    MedidaRelativa medida(estado);
    int perguntas = t.interacao.perguntas;
    bool confirmou = true;
    for (auto _ : estado) {
        t.tela->AbreLote(1);
        t.interacao.resposta = Resposta::Sim;
        medida.Cronometra([&] { t.tela->ConfirmaLote(); });
        confirmou = confirmou && t.interacao.perguntas == perguntas + 1 && t.tela->Visivel(ControleProposta::Frm_lote);
        perguntas = t.interacao.perguntas;
    }
    medida.ComparaCom(Base);
    if (!confirmou) estado.SkipWithError("the lot was not confirmed");
    if (t.interacao.erros > 0) estado.SkipWithError(t.interacao.ultimoErro.toStdString().c_str());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir pasta;
    const QString lotes = CargaCotacao::Gera(pasta.path(), {.tipo = CargaCotacao::Tipo::Realista, .lotes = 5});
    if (!pasta.isValid() || lotes.isEmpty()) {
        std::fprintf(stderr, "could not write the quotation workload\n");
        return 1;
    }
    benchmark::RegisterBenchmark("LeituraBruta/realista_5_lotes", BasesBrutas::LeituraBruta, lotes, Base)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AbreLote/2000_itens", AbreLote, lotes, 2000, Base)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ConfirmaLote/2000_itens", ConfirmaLote, lotes)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // Growth: lots of 200 and of 10,000 items (1,000 and 50,000 in five lots), each against
    // its own file's raw read.
    for (const int itens : {1000, 50000}) {
        const QString caminho =
            CargaCotacao::Gera(pasta.path(), {.tipo = CargaCotacao::Tipo::Realista, .registros = itens, .lotes = 5});
        if (caminho.isEmpty()) return 1;
        const std::string base = Base + "_" + std::to_string(itens);
        benchmark::RegisterBenchmark(("LeituraBruta/realista_5_lotes_" + std::to_string(itens)).c_str(),
                                     BasesBrutas::LeituraBruta, caminho, base)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("AbreLote/" + std::to_string(itens / 5) + "_itens").c_str(), AbreLote, caminho,
                                     itens / 5, base)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
