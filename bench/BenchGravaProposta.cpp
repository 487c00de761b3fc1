// Writing the proposal file of a 10,000-item quotation priced on the proposal screen.
// Figures are ratios, in the same run, against writing the same number of bytes raw into
// the same folder in large blocks, then flushing and closing (x_escrita_bruta). The writer
// also makes its file reach the disk before it replaces the old one, which a plain write
// does not; x_escrita_bruta_sincronizada compares with a raw write that does the same.
#include "BasesBrutas.h"
#include "CargaCotacao.h"
#include "InteracaoMuda.h"
#include "TelaBench.h"
#include "MedidaRelativa.h"
#include "core/proposal/GravadorProposta.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TelaProposta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

constexpr int Itens = 10000;
constexpr qint64 BytesProposta = qint64(Itens) * TamRegistroAtual;
const std::vector<std::string> Bases{"escrita_bruta", "escrita_bruta_sincronizada"};

void CarregaEPrecifica(TelaBench& t, const QString& caminho)
{
    t.tela->CarregaArquivoDe(caminho);
    TabelaTexto& grade = t.tela->Grid_DadosArq();
    for (int l = 1; l < grade.Linhas(); ++l) {
        grade.DefineTexto(l, ColItens::Valor, QString::number(1 + l % 997) + QStringLiteral(",5"));
        grade.DefineTexto(l, ColItens::Marca, QStringLiteral("MARCA %1").arg(l % 50));
    }
    t.tela->RecalculaTotais();
    t.tela->DefineTextoCampo(ControleProposta::Msk_VldProp, QStringLiteral("31/12/2026"));
}

// The raw baseline with the data sent to the disk before closing, as a safe replace does.
void EscritaBrutaSincronizada(benchmark::State& estado, const QString& pasta)
{
    const QByteArray bloco(1 << 20, ' ');
    const QString caminho = QDir(pasta).filePath(QStringLiteral("escrita-sincronizada.bin"));
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        QFile::remove(caminho);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) {
            estado.SkipWithError("cannot write into the folder");
            break;
        }
        for (qint64 escrito = 0; escrito < BytesProposta; escrito += bloco.size())
            f.write(bloco.constData(), qMin<qint64>(bloco.size(), BytesProposta - escrito));
        f.flush();
#if defined(Q_OS_UNIX)
        ::fdatasync(f.handle());
#endif
        f.close();
    }
    QFile::remove(caminho);
    medida.GuardaComoBase("escrita_bruta_sincronizada");
}

// The command as the screen runs it (the layout detection, the checks, the writer, the
// message and the reset); the quotation is loaded and priced again, untimed, before each.
void GeraArquivoProposta(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    MedidaRelativa medida(estado);
    QString gerado;
    for (auto _ : estado) {
        CarregaEPrecifica(t, caminho);
        const int mensagens = t.interacao.mensagens;
        medida.Cronometra([&] { t.tela->GeraArquivoProposta(); });
        if (t.interacao.erros > 0 || t.interacao.mensagens != mensagens + 1) break;
    }
    for (const std::string& base : Bases) medida.ComparaCom(base);
    const QFileInfoList escritos = QDir(t.tela->PastaDestino()).entryInfoList({QStringLiteral("*.LCT")}, QDir::Files);
    if (t.interacao.erros > 0) estado.SkipWithError(t.interacao.ultimoErro.toStdString().c_str());
    else if (escritos.size() != 1 || escritos.front().size() != BytesProposta)
        estado.SkipWithError("the proposal file was not written whole");
}

// The writer alone, over the priced item grid.
void SoGravador(benchmark::State& estado, const QString& caminho)
{
    TelaBench t;
    CarregaEPrecifica(t, caminho);
    PedidoProposta pedido;
    pedido.ultimoRegistro = t.tela->UltimoRegistroLido();
    pedido.digitosDocumento = QStringLiteral("11222333000181");
    pedido.pastaDestino = t.tela->PastaDestino();
    pedido.nomeArquivo = QStringLiteral("11222333000181" "2019" "000123.LCT");
    MedidaRelativa medida(estado);
    ResultadoGravacao r;
    for (auto _ : estado) {
        r = ::GravaPropostaItens(pedido, t.tela->Grid_DadosArq());
        if (!r.ok) break;
    }
    for (const std::string& base : Bases) medida.ComparaCom(base);
    if (!r.ok) estado.SkipWithError(r.erro.toStdString().c_str());
    else if (QFileInfo(r.caminho).size() != BytesProposta) estado.SkipWithError("the proposal file is not whole");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir pasta;
    const QString realista = CargaCotacao::Gera(pasta.path(), {CargaCotacao::Tipo::Realista});
    if (!pasta.isValid() || realista.isEmpty()) {
        std::fprintf(stderr, "could not write the quotation workload\n");
        return 1;
    }
    // The raw writes go to the folder the screen writes the proposal into: the program
    // folder's "Arquivos" of a screen made the same way.
    TelaBench referencia;
    const QString destino = referencia.tela->PastaDestino();

    benchmark::RegisterBenchmark("EscritaBruta/96MB", BasesBrutas::EscritaBruta, destino, BytesProposta,
                                 std::string("escrita_bruta"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EscritaBrutaSincronizada/96MB", EscritaBrutaSincronizada, destino)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GeraArquivoProposta/realista", GeraArquivoProposta, realista)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GravaPropostaItens/realista", SoGravador, realista)
        ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
