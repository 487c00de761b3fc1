// A program that types into a draft and dies without closing anything, for the tests that
// kill it: the draft must then hold every change whose call returned, and nothing torn.
//
//   AnotaRascunhoFilho PASTA MODO QUANTAS
//
// After each change it writes "ok <n>" on its standard output, once the call has returned.
// MODO:
//   distintos   change n sets the value of record n (1, 2, ...)
//   mesmo       change n sets record 1's value to n: the journal is written whole again
//               now and then, so a kill can fall in the middle of it
//   rasga       QUANTAS changes as "distintos", then half of one more line appended by hand
//               (the write a kill cut), then the program kills itself
// QUANTAS 0 goes on until killed; otherwise, after that many, the program kills itself.
#include "ChaveFilho.h"
#include "core/proposal/JornalRascunho.h"
#include "core/proposal/RascunhoProposta.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

namespace {

// Dies on the spot, as a kill from outside would: no destructor, no buffer emptied.
[[noreturn]] void MorreJa()
{
#ifdef _WIN32
    ::TerminateProcess(::GetCurrentProcess(), 9);
#else
    std::raise(SIGKILL);
#endif
    std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s PASTA distintos|mesmo|rasga QUANTAS\n", argv[0]);
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const bool mesmo = std::strcmp(argv[2], "mesmo") == 0;
    const bool rasga = std::strcmp(argv[2], "rasga") == 0;
    const long quantas = std::atol(argv[3]);

    RascunhoProposta rascunho(pasta);
    rascunho.Abre(ChaveDoFilho());
    for (long n = 1; quantas == 0 || n <= quantas; ++n) {
        const int registro = mesmo ? 1 : int(n);
        if (!rascunho.AnotaItem(registro, QString::number(n) + QStringLiteral(",5"), QStringLiteral("Marca\t%1").arg(n))) {
            std::fprintf(stderr, "%s\n", rascunho.Erro().toUtf8().constData());
            return 1;
        }
        std::printf("ok %ld\n", n);
        std::fflush(stdout);
    }
    if (rasga) {
        const QByteArray linha = JornalRascunho::LinhasItens(
            std::vector<AlteracaoItem>{{int(quantas + 1), QStringLiteral("9,9"), QStringLiteral("cortada")}}, 1);
        QFile f(rascunho.Caminho());
        if (!f.open(QIODevice::Append)) return 1;
        f.write(linha.first(linha.size() / 2));
        f.close();
    }
    MorreJa();
}
