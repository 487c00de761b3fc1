#include "core/exchange/PlanilhaPasta.h"

#include <QFile>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

// Reads one spreadsheet file as the import does (the whole file, then the reader) and
// says what came of it: the count of lines and of faults, then the first fault.
int Le(const char* arquivo, const char* maximo)
{
    QFile f(QString::fromLocal8Bit(arquivo));
    if (!f.open(QIODevice::ReadOnly)) return 2;
    const QByteArray bytes = f.readAll();
    f.close();
    const ResultadoPlanilha r = LeArquivoPlanilha(bytes, std::atoll(maximo));
    std::printf("%lld %lld\n", static_cast<long long>(r.linhas.size()), static_cast<long long>(r.falhas.size()));
    if (!r.falhas.isEmpty()) std::printf("%s\n", r.falhas.first().mensagem.toUtf8().constData());
    std::fflush(stdout);
    return 0;
}

} // namespace

// "--pico ARQUIVO MAXIMO" reads in a child of this small process and adds a last line
// "pico KB" with the child's peak resident memory (wait4). Linux hands a process the peak
// of the memory it was started from, so a reader started straight from a large test
// process would show that process's peak; started from here, it shows only this one's
// few megabytes, the same for every file.
int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--pico") == 0) {
        char* filho[] = {argv[0], argv[2], argv[3], nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, filho, environ) != 0) return 3;
        int status = 0;
        struct rusage uso {};
        if (wait4(pid, &status, 0, &uso) != pid) return 3;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 4;
        std::printf("pico %ld\n", uso.ru_maxrss);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s [--pico] PLANILHA MAXIMO_DE_ITENS\n", argv[0]);
        return 2;
    }
    return Le(argv[1], argv[2]);
}
