// Reading a 10,000-record quotation: layout detection, then every record into fields.
// Figures are ratios against baselines of the same run:
//   x_leitura_bruta_*   the file read once in large blocks into a reused buffer;
//   x_conversao_texto_* every field's bytes turned into text once, from memory.
#include "BasesBrutas.h"
#include "CargaCotacao.h"
#include "MedidaRelativa.h"
#include "core/exchange/DeteccaoLayout.h"
#include "core/exchange/FabricaTextos.h"
#include "core/exchange/LeitorArquivoItens.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

using BasesBrutas::ConversaoTexto;
using BasesBrutas::LeituraBruta;

namespace {

// What loading does with the file: detect the layout, then read every record and make
// the trimmed text of every field, kept. The records are read where the reader holds them
// (its map of the file, or its block buffer), trimmed in one pass each and their texts made
// by the loader's text factory.
// DeteccaoERegistros: every record read into its fields (each field's trimmed bytes found
// where they lie) without making text, the part of reading that is not text.
enum class Etapas { Deteccao, Leitura, DeteccaoELeitura, DeteccaoERegistros };

void DeteccaoELeitura(benchmark::State& estado, const QString& caminho, const std::vector<std::string>& bases,
                      Etapas etapas)
{
    RegistroItem ultimo;
    bool avisou = false;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        if (etapas == Etapas::Deteccao) {
            // On its own, as the commands that only need the layout run it.
            const DeteccaoLayout d = DetectaLayoutAntigo(caminho, &ultimo);
            avisou = avisou || d.aviso.has_value();
            benchmark::DoNotOptimize(d.antigo);
            continue;
        }
        // As the loader does it: one reader for the detection and the reading.
        LeitorArquivoItens leitor;
        if (!leitor.Abre(caminho, LayoutItem::Atual)) {
            estado.SkipWithError("cannot open the quotation");
            break;
        }
        bool antigo = false;
        if (etapas != Etapas::Leitura) {
            const DeteccaoLayout d = DetectaLayoutAntigo(leitor, &ultimo);
            avisou = avisou || d.aviso.has_value();
            antigo = d.antigo;
        }
        leitor.DefineLayout(LayoutPara(antigo));
        std::vector<QString> textos;
        textos.reserve(size_t(leitor.TotRegistros()) * QuantidadeCamposItem);
        FabricaTextos fabrica;
        for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
            const QByteArrayView v = leitor.Vista(n);
            if (v.isEmpty()) {
                estado.SkipWithError("read failure");
                break;
            }
            VistaRegistroItem registro(v, leitor.Layout());
            registro.AparaTodos();
            if (etapas == Etapas::DeteccaoERegistros) {
                qsizetype bytes = 0;
                for (int c = 0; c < QuantidadeCamposItem; ++c) bytes += registro.BytesAparados(CampoItem(c)).size();
                benchmark::DoNotOptimize(bytes);
                continue;
            }
            for (int c = 0; c < QuantidadeCamposItem; ++c)
                textos.push_back(fabrica.Texto(registro.BytesAparados(CampoItem(c))));
        }
        benchmark::DoNotOptimize(textos.data());
    }
    if (avisou) estado.SkipWithError("the detection showed a message");
    for (const std::string& base : bases) medida.ComparaCom(base);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir pasta;
    using CargaCotacao::Tipo;
    const QString realista = CargaCotacao::Gera(pasta.path(), {Tipo::Realista});
    const QString pior = CargaCotacao::Gera(pasta.path(), {Tipo::PiorCaso});
    if (!pasta.isValid() || realista.isEmpty() || pior.isEmpty()) {
        std::fprintf(stderr, "could not write the quotation workloads\n");
        return 1;
    }

    benchmark::RegisterBenchmark("LeituraBruta/realista", LeituraBruta, realista, std::string("leitura_bruta_realista"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LeituraBruta/pior_caso", LeituraBruta, pior, std::string("leitura_bruta_pior"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ConversaoTexto/pior_caso", ConversaoTexto, pior, std::string("conversao_texto_pior"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Deteccao/realista", DeteccaoELeitura, realista,
                                 std::vector<std::string>{"leitura_bruta_realista"}, Etapas::Deteccao)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LeituraCampos/realista", DeteccaoELeitura, realista,
                                 std::vector<std::string>{"leitura_bruta_realista"}, Etapas::Leitura)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DeteccaoELeitura/realista", DeteccaoELeitura, realista,
                                 std::vector<std::string>{"leitura_bruta_realista"}, Etapas::DeteccaoELeitura)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DeteccaoERegistros/realista", DeteccaoELeitura, realista,
                                 std::vector<std::string>{"leitura_bruta_realista"}, Etapas::DeteccaoERegistros)
        ->Unit(benchmark::kMillisecond);
    // An older-layout quotation: the detection reads it in the length its markers show.
    const QString antigo = CargaCotacao::Gera(pasta.path(), {.tipo = Tipo::Realista, .layout = LayoutItem::Antigo});
    if (antigo.isEmpty()) {
        std::fprintf(stderr, "could not write the older-layout workload\n");
        return 1;
    }
    benchmark::RegisterBenchmark("LeituraBruta/layout_antigo", LeituraBruta, antigo,
                                 std::string("leitura_bruta_layout_antigo"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Deteccao/layout_antigo", DeteccaoELeitura, antigo,
                                 std::vector<std::string>{"leitura_bruta_layout_antigo"}, Etapas::Deteccao)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DeteccaoELeitura/layout_antigo", DeteccaoELeitura, antigo,
                                 std::vector<std::string>{"leitura_bruta_layout_antigo"}, Etapas::DeteccaoELeitura)
        ->Unit(benchmark::kMillisecond);
    // The same realistic quotation as a public body's system writes it, record after record.
    const QString porRegistro = CargaCotacao::Gera(pasta.path(), {.tipo = Tipo::Realista, .registroARegistro = true});
    if (porRegistro.isEmpty()) {
        std::fprintf(stderr, "could not write the record-by-record workload\n");
        return 1;
    }
    benchmark::RegisterBenchmark("LeituraBruta/registro_a_registro", LeituraBruta, porRegistro,
                                 std::string("leitura_bruta_registro_a_registro"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DeteccaoELeitura/registro_a_registro", DeteccaoELeitura, porRegistro,
                                 std::vector<std::string>{"leitura_bruta_registro_a_registro"}, Etapas::DeteccaoELeitura)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DeteccaoELeitura/pior_caso", DeteccaoELeitura, pior,
                                 std::vector<std::string>{"conversao_texto_pior", "leitura_bruta_pior"},
                                 Etapas::DeteccaoELeitura)
        ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
