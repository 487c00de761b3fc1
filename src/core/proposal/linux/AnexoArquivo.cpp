/*
 * Appends bytes to a file only when it is a regular file of exactly the size the caller expects;
 * an expected size of 0 means it must not exist yet. Anexa opens, checks, writes, syncs if asked
 * and closes, and reports the first error met from the write on.
 */
#include "core/proposal/AnexoArquivo.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AnexoArquivo {

namespace {

Resultado Falha(int erro) { return {Desfecho::Falhou, erro}; }

// Every byte, however many calls the system takes for them.
int EscreveTudo(int descritor, QByteArrayView bytes)
{
    const char* dados = bytes.data();
    qsizetype resta = bytes.size();
    while (resta > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what it took; EINTR means
        // nothing was taken, and the call is repeated.
        const ssize_t n = ::write(descritor, dados, size_t(resta));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        dados += n;
        resta -= n;
    }
    return 0;
}

} // namespace

Resultado Anexa(const QString& caminho, QByteArrayView bytes, qint64 tamanhoEsperado, bool sincroniza)
{
    const QByteArray nativo = QFile::encodeName(caminho);
    // O_NOFOLLOW: a link put where the draft lives is not written through.
    const int modo = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | (tamanhoEsperado == 0 ? O_CREAT | O_EXCL : 0);
    const int descritor = ::open(nativo.constData(), modo, 0600);
    if (descritor < 0) {
        const int erro = errno;
        // A file already there, missing, a link or a directory is a mismatch with what was
        // expected, not a system failure, so no error code goes with it.
        if (erro == EEXIST || erro == ENOENT || erro == ELOOP || erro == EISDIR) return {Desfecho::Diferente, 0};
        return Falha(erro);
    }
    struct stat st {};
    if (::fstat(descritor, &st) != 0 || !S_ISREG(st.st_mode) || qint64(st.st_size) != tamanhoEsperado) {
        ::close(descritor);
        return {Desfecho::Diferente, 0};
    }
    int erro = EscreveTudo(descritor, bytes);
    // EINVAL means the file does not support syncing, and the append still counts as done.
    if (erro == 0 && sincroniza && ::fdatasync(descritor) != 0 && errno != EINVAL) erro = errno;
    if (::close(descritor) != 0 && erro == 0 && errno != EINTR) erro = errno;
    return erro == 0 ? Resultado{Desfecho::Anexado, 0} : Falha(erro);
}

} // namespace AnexoArquivo
