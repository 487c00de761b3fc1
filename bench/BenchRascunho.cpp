// The draft of the typed work: what keeping a change costs, on a quotation of 10,000 items,
// against the raw writes it is made of, and what the quotation's fingerprint costs at open
// against reading the file. Figures are ratios against baselines of the same run:
//   x_leitura_bruta_96MB   the 96 MB worst-case quotation read once in large blocks;
//   x_write_aberto         the same bytes appended with one write() to a file kept open;
//   x_anexo_bruto          the same bytes appended by opening, writing and closing the file,
//                          as a file open only inside a command must be;
//   x_anexo_sincronizado   the same, and fdatasync before closing;
//   x_escrita_bruta_*      a file of the journal's size written once and flushed;
//   x_tecla_sem_rascunho   the key typed in the 10,000-row grid, without keeping it.
// The cost of a change, and of a key typed with its change kept, are also shown in
// milliseconds ("ms_por_alteracao", "ms_por_tecla"): the budget for a key is 5 ms.
#include "BasesBrutas.h"
#include "CargaCotacao.h"
#include "MedidaRelativa.h"
#include "TelaBench.h"
#include "core/common/GravacaoSegura.h"
#include "core/proposal/ChaveRascunho.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/JornalRascunho.h"
#include "core/proposal/RascunhoProposta.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int Itens = 10000;

ChaveRascunho ChaveBench()
{
    return ChaveRascunho{QStringLiteral("12345678000195"), QStringLiteral("000123"), QStringLiteral("2026"),
                         qint64(TamRegistroAtual) * Itens, 0x12345678u};
}

// One change as the grid makes it: a unit value of a record in the middle of the file.
AlteracaoItem Alteracao(int n)
{
    return AlteracaoItem{1 + (n * 7919) % Itens, QString::number(1 + n % 99991) + QStringLiteral(",5000"), std::nullopt};
}

// A draft holding every item of the quotation priced, as it is near the end of the work.
void Precifica(RascunhoProposta& rascunho)
{
    std::vector<AlteracaoItem> todos;
    for (int r = 1; r <= Itens; ++r)
        todos.push_back({r, QString::number(r) + QStringLiteral(",5000"), QStringLiteral("Marca %1").arg(r % 13)});
    rascunho.AnotaItens(todos);
}

void Impressao(benchmark::State& estado, const QString& caminho)
{
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        const auto chave = ChaveRascunho::DoArquivo(caminho, {}, {}, {});
        if (!chave) {
            estado.SkipWithError("cannot read the quotation");
            return;
        }
        benchmark::DoNotOptimize(chave->impressao);
    }
    medida.ComparaCom("leitura_bruta_96MB");
}

// A cryptographic hash of the same file, the road not taken.
void HashCriptografico(benchmark::State& estado, const QString& caminho, QCryptographicHash::Algorithm algoritmo)
{
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            estado.SkipWithError("cannot open the quotation");
            return;
        }
        QCryptographicHash hash(algoritmo);
        for (qint64 n; (n = f.read(bloco.data(), bloco.size())) > 0;) hash.addData(QByteArrayView(bloco.constData(), n));
        benchmark::DoNotOptimize(hash.result());
    }
    medida.ComparaCom("leitura_bruta_96MB");
}

// The bytes of one change, as the journal writes them.
QByteArray BytesDeUmaAlteracao()
{
    const AlteracaoItem a = Alteracao(1);
    return JornalRascunho::LinhasItens(std::span(&a, 1), 1766325900000);
}

void WriteAberto(benchmark::State& estado, const QString& pasta)
{
    const QByteArray bytes = BytesDeUmaAlteracao();
    const QByteArray caminho = QFile::encodeName(QDir(pasta).filePath(QStringLiteral("write-aberto")));
    const int d = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    MedidaRelativa medida(estado);
    for (auto _ : estado)
        if (::write(d, bytes.constData(), size_t(bytes.size())) != bytes.size()) estado.SkipWithError("write failed");
    medida.GuardaComoBase("write_aberto");
    ::close(d);
}

void AnexoBruto(benchmark::State& estado, const QString& pasta, bool sincroniza)
{
    const QByteArray bytes = BytesDeUmaAlteracao();
    const QByteArray caminho = QFile::encodeName(QDir(pasta).filePath(QStringLiteral("anexo-bruto")));
    ::unlink(caminho.constData());
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        const int d = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (d < 0 || ::write(d, bytes.constData(), size_t(bytes.size())) != bytes.size()) estado.SkipWithError("write failed");
        if (sincroniza) ::fdatasync(d);
        ::close(d);
    }
    medida.GuardaComoBase(sincroniza ? "anexo_sincronizado" : "anexo_bruto");
}

// A cell committed: one change kept in a draft that already holds all 10,000 items, run
// long enough that the journal is written whole again several times on the way.
void AnotaItem(benchmark::State& estado, const QString& pasta)
{
    RascunhoProposta rascunho(QDir(pasta).filePath(QStringLiteral("rascunhos-item")));
    rascunho.Abre(ChaveBench());
    rascunho.Descarta();
    Precifica(rascunho);
    const int antes = rascunho.Reescritas();
    int n = 0;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        const AlteracaoItem a = Alteracao(n++);
        if (!rascunho.AnotaItem(a.registro, a.valor, a.marca)) estado.SkipWithError(rascunho.Erro().toStdString().c_str());
    }
    for (const char* base : {"write_aberto", "anexo_bruto"}) medida.ComparaCom(base);
    estado.counters["ms_por_alteracao"] = medida.SegundosPorIteracao() * 1e3;
    estado.counters["reescritas"] = rascunho.Reescritas() - antes;
    rascunho.Descarta();
}

// The personal-data panel closed: a change that is also forced onto the disk.
void AnotaSincronizado(benchmark::State& estado, const QString& pasta)
{
    RascunhoProposta rascunho(QDir(pasta).filePath(QStringLiteral("rascunhos-sincronizado")));
    rascunho.Abre(ChaveBench());
    rascunho.Descarta();
    Precifica(rascunho);
    int n = 0;
    MedidaRelativa medida(estado);
    for (auto _ : estado)
        if (!rascunho.AnotaDadosPessoais({{QStringLiteral("Txt_Endereco"), QString::number(n++)}}))
            estado.SkipWithError(rascunho.Erro().toStdString().c_str());
    medida.ComparaCom("anexo_sincronizado");
    estado.counters["ms_por_alteracao"] = medida.SegundosPorIteracao() * 1e3;
    rascunho.Descarta();
}

// What writing the journal whole costs with 10,000 items in it, through the safe writer,
// against writing its bytes once.
void ReescritaCompleta(benchmark::State& estado, const QString& pasta)
{
    RascunhoProposta rascunho(QDir(pasta).filePath(QStringLiteral("rascunhos-completo")));
    rascunho.Abre(ChaveBench());
    Precifica(rascunho);
    const QString caminho = QDir(pasta).filePath(QStringLiteral("completo.rascunho"));
    MedidaRelativa medida(estado);
    qint64 bytes = 0;
    for (auto _ : estado) {
        const QByteArray tudo = JornalRascunho::Completo(ChaveBench(), rascunho.Estado(), 1);
        bytes = tudo.size();
        QString erro;
        if (!GravacaoSegura::Grava(caminho, tudo, &erro)) estado.SkipWithError(erro.toStdString().c_str());
    }
    medida.ComparaCom("escrita_bruta_jornal");
    estado.counters["KB"] = double(bytes) / 1e3;
    rascunho.Descarta();
}

// A digit typed in a unit value cell of the 10,000-row grid, as the window sends it, with
// and without the change kept in the draft.
void Tecla(benchmark::State& estado, const QString& caminho, const QString& pasta, bool comRascunho)
{
    TelaBench t;
    t.tela->CarregaArquivoDe(caminho);
    TabelaTexto& grade = t.tela->Grid_DadosArq();
    for (int l = 1; l < grade.Linhas(); ++l)
        grade.DefineTexto(l, ColItens::Valor, QString::number(1 + l % 997) + QStringLiteral(",5"));
    t.tela->RecalculaTotais();
    RascunhoProposta rascunho(QDir(pasta).filePath(QStringLiteral("rascunhos-tecla")));
    rascunho.Abre(ChaveBench());
    rascunho.Descarta();
    Precifica(rascunho);
    const int linha = grade.Linhas() / 2;
    grade.DefineCelulaAtual(linha, ColItens::Valor);
    int digito = 0;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        t.tela->RowColChangeGrid_DadosArq();
        t.tela->TeclaGrid_DadosArq('1' + digito);
        t.tela->SelChangeGrid_DadosArq();
        if (comRascunho && !rascunho.AnotaItem(linha, grade.Texto(linha, ColItens::Valor), std::nullopt))
            estado.SkipWithError(rascunho.Erro().toStdString().c_str());
        digito = (digito + 1) % 9;
    }
    if (comRascunho) medida.ComparaCom("tecla_sem_rascunho");
    else medida.GuardaComoBase("tecla_sem_rascunho");
    estado.counters["ms_por_tecla"] = medida.SegundosPorIteracao() * 1e3;
    if (grade.LinhasItens() != Itens) estado.SkipWithError("the grid is not the 10,000-row grid");
    rascunho.Descarta();
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir pasta;
    using CargaCotacao::Tipo;
    const QString pior = CargaCotacao::Gera(pasta.path(), {Tipo::PiorCaso});
    const QString realista = CargaCotacao::Gera(pasta.path(), {Tipo::Realista});
    if (!pasta.isValid() || pior.isEmpty() || realista.isEmpty()) {
        std::fprintf(stderr, "could not write the quotation workloads\n");
        return 1;
    }
    const QString p = pasta.path();
    const qint64 bytesJornal = [] {
        RascunhoProposta r(QString{});
        r.Abre(ChaveBench());
        Precifica(r);
        return qint64(JornalRascunho::Completo(ChaveBench(), r.Estado(), 1).size());
    }();

    using benchmark::kMillisecond;
    using benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("LeituraBruta/96MB", BasesBrutas::LeituraBruta, pior, std::string("leitura_bruta_96MB"))
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("ImpressaoConteudo/96MB", Impressao, pior)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Md5/96MB", HashCriptografico, pior, QCryptographicHash::Md5)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Sha256/96MB", HashCriptografico, pior, QCryptographicHash::Sha256)->Unit(kMillisecond);

    benchmark::RegisterBenchmark("WriteAberto/uma_alteracao", WriteAberto, p)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("AnexoBruto/uma_alteracao", AnexoBruto, p, false)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("AnexoBrutoSincronizado/uma_alteracao", AnexoBruto, p, true)->Unit(kMicrosecond);
    // Enough changes for the journal to be written whole again on the way.
    benchmark::RegisterBenchmark("AnotaItem/10000_itens", AnotaItem, p)->Iterations(200000)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("AnotaSincronizado/10000_itens", AnotaSincronizado, p)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("EscritaBruta/jornal_10000_itens", BasesBrutas::EscritaBruta, p, bytesJornal,
                                 std::string("escrita_bruta_jornal"))
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("ReescritaCompleta/10000_itens", ReescritaCompleta, p)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Tecla/sem_rascunho", Tecla, realista, p, false)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Tecla/com_rascunho", Tecla, realista, p, true)->Unit(kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
