// Reading a 10,000-record quotation: layout detection, then every record into fields.
// Figures are ratios against baselines of the same run:
//   x_leitura_bruta_*   the file read once in large blocks into a reused buffer;
//   x_conversao_texto_* every field's bytes turned into text once, from memory.
#include "CargaCotacao.h"
#include "MedidaRelativa.h"
#include "common/CodigoPagina.h"
#include "common/Interacao.h"
#include "exchange/DeteccaoLayout.h"
#include "exchange/LeitorArquivoItens.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

class InteracaoMuda final : public Interacao {
public:
    void Mensagem(const QString&, const QString&, Icone) override { ++mensagens; }
    Resposta Pergunta(const QString&, const QString&, Botoes, Icone) override { ++mensagens; return Resposta::Nao; }
    QString EscolheArquivoAbrir(const PedidoArquivo&) override { return {}; }
    QString EscolheArquivoSalvar(const PedidoArquivo&) override { return {}; }
    bool AbreNavegador(const QString&) override { return false; }
    int mensagens = 0;
};

constexpr qint64 BytesPorBloco = 1 << 20;

void LeituraBruta(benchmark::State& estado, const QString& caminho, const std::string& base)
{
    QByteArray buffer(BytesPorBloco, Qt::Uninitialized);
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            estado.SkipWithError("cannot open the quotation");
            break;
        }
        qint64 total = 0;
        for (qint64 r; (r = f.read(buffer.data(), buffer.size())) > 0;) {
            benchmark::DoNotOptimize(buffer.data());
            total += r;
        }
        benchmark::DoNotOptimize(total);
        estado.SetBytesProcessed(estado.bytes_processed() + total);
    }
    medida.GuardaComoBase(base);
}

// Every field of every record turned into text once, and kept, as a loader keeps them.
void ConversaoTexto(benchmark::State& estado, const QString& caminho, const std::string& base)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        estado.SkipWithError("cannot open the quotation");
        return;
    }
    const QByteArray dados = f.readAll();
    const qsizetype registros = dados.size() / TamRegistroAtual;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        std::vector<QString> textos;
        textos.reserve(size_t(registros) * QuantidadeCamposItem);
        for (qsizetype n = 0; n < registros; ++n) {
            const char* registro = dados.constData() + n * TamRegistroAtual;
            for (int c = 0; c < QuantidadeCamposItem; ++c) {
                const PosicaoCampo p = PosicaoDe(LayoutItem::Atual, CampoItem(c));
                textos.push_back(DecodificaCampo(QByteArrayView(registro + p.inicio, p.largura)));
            }
        }
        benchmark::DoNotOptimize(textos.data());
    }
    medida.GuardaComoBase(base);
}

// What loading does with the file: detect the layout, then read every record and make
// the trimmed text of every field.
enum class Etapas { Deteccao, Leitura, DeteccaoELeitura };

void DeteccaoELeitura(benchmark::State& estado, const QString& caminho, const std::vector<std::string>& bases,
                      Etapas etapas)
{
    InteracaoMuda interacao;
    RegistroItem ultimo;
    RegistroItem registro;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        const bool antigo = etapas != Etapas::Leitura && DetectaLayoutAntigo(caminho, interacao, &ultimo);
        benchmark::DoNotOptimize(antigo);
        if (etapas == Etapas::Deteccao) continue;
        LeitorArquivoItens leitor;
        if (!leitor.Abre(caminho, LayoutPara(antigo))) {
            estado.SkipWithError("cannot open the quotation");
            break;
        }
        std::vector<QString> textos;
        textos.reserve(size_t(leitor.TotRegistros()) * QuantidadeCamposItem);
        for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
            if (!leitor.Le(n, registro)) {
                estado.SkipWithError("read failure");
                break;
            }
            for (int c = 0; c < QuantidadeCamposItem; ++c) textos.push_back(registro.Texto(CampoItem(c)));
        }
        benchmark::DoNotOptimize(textos.data());
    }
    if (interacao.mensagens > 0) estado.SkipWithError("the detection showed a message");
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
    benchmark::RegisterBenchmark("DeteccaoELeitura/pior_caso", DeteccaoELeitura, pior,
                                 std::vector<std::string>{"conversao_texto_pior", "leitura_bruta_pior"},
                                 Etapas::DeteccaoELeitura)
        ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
