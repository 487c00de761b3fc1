/*
 * Runs a callback against a full tmpfs in a forked child and brings its text back through a pipe.
 * The child enters its own namespace, mounts, prepares and fills the disk, then sends '1' followed
 * by the text, or '0' alone when a step before the callback failed. Where the platform is not
 * Linux, the function returns nullopt without running either callback.
 */
#include "DiscoCheio.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool EscreveTudo(int fd, const QByteArray& bytes)
{
    qsizetype feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + feito, size_t(bytes.size() - feito));
        if (n <= 0) return false;
        feito += n;
    }
    return true;
}

bool EscreveArquivo(const char* caminho, const QByteArray& texto)
{
    const int fd = open(caminho, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = EscreveTudo(fd, texto);
    close(fd);
    return ok;
}

// A namespace where we may mount: as root a mount namespace alone; otherwise a user
// namespace of our own first, where we are root.
bool NamespaceDeMontagem()
{
    // The ids are read before the second unshare, because inside a new user namespace with no map
    // yet they would read as the overflow id.
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // Without privilege the kernel accepts a gid_map only once setgroups is denied. A map such
        // as "0 1000 1" makes outside id 1000 root inside, for a range of one id.
        EscreveArquivo("/proc/self/setgroups", "deny");
        if (!EscreveArquivo("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")) return false;
        if (!EscreveArquivo("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) return false;
    }
    // Recursive private propagation keeps the later tmpfs mount from spreading back to the
    // parent's namespace.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Fills the file system to its last byte with one file nobody else knows about.
bool Enche(const QString& pasta)
{
    const QByteArray caminho = QFile::encodeName(QDir(pasta).filePath(QStringLiteral(".enchimento")));
    const int fd = open(caminho.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    const QByteArray bloco(4096, 'x');
    while (write(fd, bloco.constData(), size_t(bloco.size())) > 0) {}
    // Single bytes take up what a whole block could not, and errno from the last failed write is
    // read before close can change it.
    while (write(fd, "x", 1) > 0) {}
    const bool cheio = errno == ENOSPC;
    close(fd);
    // The filler stays, hidden by its name, so the space stays taken.
    return cheio;
}

} // namespace

std::optional<QString> NumDiscoCheio(const QString& pasta, const std::function<void()>& prepara,
                                     const std::function<QString()>& corpo, const QByteArray& opcoes)
{
    QDir().mkpath(pasta);
    int canal[2];
    if (pipe(canal) != 0) return std::nullopt;
    const pid_t filho = fork();
    if (filho < 0) {
        close(canal[0]);
        close(canal[1]);
        return std::nullopt;
    }
    if (filho == 0) {
        close(canal[0]);
        QByteArray saida;
        if (NamespaceDeMontagem()
            && mount("mero-teste", QFile::encodeName(pasta).constData(), "tmpfs", 0, (opcoes + ",mode=0777").constData()) == 0) {
            prepara();
            saida = Enche(pasta) ? "1" + corpo().toUtf8() : QByteArray("0");
        } else {
            saida = "0";
        }
        EscreveTudo(canal[1], saida);
        close(canal[1]);
        // No exit handlers: the parent's tests, files and leak checks are not the child's.
        _exit(0);
    }
    // While the parent held its own write end open, read would never reach end of file.
    close(canal[1]);
    QByteArray recebido;
    char bloco[4096];
    // The pipe is drained before waitpid: a text larger than its buffer would otherwise block the
    // child while the parent waited for it.
    for (;;) {
        const ssize_t n = read(canal[0], bloco, sizeof bloco);
        if (n > 0) recebido.append(bloco, n);
        else if (n == 0 || errno != EINTR) break;
    }
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    // A child that died before writing gives nullopt, while a lone "1" is an empty text.
    if (recebido.isEmpty() || recebido[0] != '1') return std::nullopt;
    return QString::fromUtf8(recebido.mid(1));
}

#else

std::optional<QString> NumDiscoCheio(const QString&, const std::function<void()>&, const std::function<QString()>&,
                                     const QByteArray&)
{
    return std::nullopt;
}

#endif
