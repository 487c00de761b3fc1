/*
 * Measures the heap in use and the text a grid holds, and runs a program in a child without the
 * thread cache so that its own figures are exact.
 */
#include "MemoriaHeap.h"

#include "core/common/TabelaTexto.h"

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;
#endif

namespace MemoriaHeap {

qint64 EmUso()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // mallinfo2 exists from glibc 2.33 on; the older mallinfo counts in int, which wraps on large
    // heaps. Elsewhere the result is -1, meaning unknown, not a size.
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks) + qint64(m.hblkhd);
#else
    return -1;
#endif
}

qint64 TextoDe(const TabelaTexto& tabela)
{
    qint64 total = 0;
    for (int l = 0; l < tabela.Linhas(); ++l)
        for (int c = 0; c < tabela.Colunas(); ++c) total += qint64(sizeof(QChar)) * tabela.Texto(l, c).size();
    return total;
}

std::string SaidaDeFilhoSemCache(const std::string& programa, const std::vector<std::string>& argumentos)
{
#if defined(__GLIBC__)
    // The environment as it is, with the thread cache's size set to none (added to the
    // tunables already set, which the last setting of a name overrides).
    std::vector<std::string> ambiente;
    std::string ajustes = "GLIBC_TUNABLES=";
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) == 0) ajustes = std::string(*e) + ":";
        else ambiente.emplace_back(*e);
    }
    // With a=1 already set, the child gets GLIBC_TUNABLES=a=1:glibc.malloc.tcache_count=0.
    ambiente.push_back(ajustes + "glibc.malloc.tcache_count=0");
    std::vector<char*> env, argv;
    // These pointers lead into the strings, so `ambiente` and `args` must not change until the
    // child has been started.
    for (std::string& a : ambiente) env.push_back(a.data());
    env.push_back(nullptr);
    std::vector<std::string> args{programa};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int canal[2];
    if (pipe(canal) != 0) return {};
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, canal[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acoes, canal[0]);
    pid_t pid = 0;
    const int falha = posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&acoes);
    // The parent's writing end must be closed before reading, or the loop below would never see
    // the end of the output.
    close(canal[1]);
    std::string saida;
    if (falha == 0) {
        char buf[256];
        for (ssize_t n; (n = read(canal[0], buf, sizeof buf)) > 0;) saida.append(buf, size_t(n));
    }
    close(canal[0]);
    if (falha != 0) return {};
    int status = 0;
    // Waited for only after the output is read, since a child blocked on a full pipe would never
    // end.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return saida;
#else
    (void)programa;
    (void)argumentos;
    return {};
#endif
}

} // namespace MemoriaHeap
