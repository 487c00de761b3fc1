/*
 * Measures the plain cost of reading a file, decoding its fields and writing a file, as yardsticks
 * for heavier benchmarks. Each function prepares its data, runs the state loop and then hands the
 * measurement to GuardaComoBase under the caller's name, so it has to run before a benchmark that
 * compares against that name. Reading and writing open the file anew in every iteration, while
 * decoding works on bytes read beforehand.
 */
#include "BasesBrutas.h"

#include "MedidaRelativa.h"
#include "core/common/CodigoPagina.h"
#include "core/exchange/CampoItem.h"

#include <QDir>
#include <QFile>
#include <vector>

namespace {
constexpr qint64 BytesPorBloco = 1 << 20;
}

namespace BasesBrutas {

void LeituraBruta(benchmark::State& estado, const QString& caminho, const std::string& base)
{
    // Allocated once, outside the loop, so no iteration pays for it; uninitialized because read
    // fills it.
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
        // SetBytesProcessed replaces the count, so the bytes of earlier iterations are added back
        // in.
        estado.SetBytesProcessed(estado.bytes_processed() + total);
    }
    medida.GuardaComoBase(base);
}

void ConversaoTexto(benchmark::State& estado, const QString& caminho, const std::string& base)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        estado.SkipWithError("cannot open the quotation");
        return;
    }
    const QByteArray dados = f.readAll();
    // Integer division drops a trailing partial record: bytes for 2.5 records give 2, which keeps
    // the loop below inside the data.
    const qsizetype registros = dados.size() / TamRegistroAtual;
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        // Lives inside the loop, so allocating and freeing the strings is part of the cost; the
        // reserve keeps regrowth of the vector out of it.
        std::vector<QString> textos;
        textos.reserve(size_t(registros) * QuantidadeCamposItem);
        for (qsizetype n = 0; n < registros; ++n) {
            const char* registro = dados.constData() + n * TamRegistroAtual;
            for (int c = 0; c < QuantidadeCamposItem; ++c) {
                const PosicaoCampo p = PosicaoDe(LayoutItem::Atual, CampoItem(c));
                textos.push_back(CodigoPagina::Decodifica(QByteArrayView(registro + p.inicio, p.largura)));
            }
        }
        benchmark::DoNotOptimize(textos.data());
    }
    medida.GuardaComoBase(base);
}

void EscritaBruta(benchmark::State& estado, const QString& pasta, qint64 bytes, const std::string& base)
{
    const QByteArray bloco(BytesPorBloco, ' ');
    const QString caminho = QDir(pasta).filePath(QStringLiteral("escrita-bruta.bin"));
    MedidaRelativa medida(estado);
    for (auto _ : estado) {
        // Makes each iteration create the file instead of truncating the last one; on the first
        // pass there may be nothing to remove.
        QFile::remove(caminho);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) {
            estado.SkipWithError("cannot write into the folder");
            break;
        }
        for (qint64 escrito = 0; escrito < bytes;) {
            // The last block is cut to what is left: 2,500,000 bytes go out as 1,048,576,
            // 1,048,576 and 402,848.
            const qint64 quanto = qMin<qint64>(bloco.size(), bytes - escrito);
            if (f.write(bloco.constData(), quanto) != quanto) {
                estado.SkipWithError("write failure");
                break;
            }
            escrito += quanto;
        }
        f.flush();
        f.close();
    }
    QFile::remove(caminho);
    medida.GuardaComoBase(base);
}

} // namespace BasesBrutas
