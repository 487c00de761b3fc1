/*
 * Does the append with the Windows C runtime: the file is opened, compared with the expected size,
 * written, committed if asked and closed. A mismatch gives Diferente before a byte is written; a
 * later error gives Falhou, possibly with part of the bytes already in the file.
 */
#include "core/proposal/AnexoArquivo.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <string>

namespace AnexoArquivo {

namespace {

Resultado Falha(int erro) { return {Desfecho::Falhou, erro}; }

int EscreveTudo(int descritor, QByteArrayView bytes)
{
    const char* dados = bytes.data();
    qsizetype resta = bytes.size();
    while (resta > 0) {
        // _write returns an int, so each call is held to 1 GiB, whose count fits; 3 GiB take at
        // least three calls.
        const int n = ::_write(descritor, dados, unsigned(qMin<qsizetype>(resta, 1 << 30)));
        if (n < 0) return errno;
        dados += n;
        resta -= n;
    }
    return 0;
}

} // namespace

Resultado Anexa(const QString& caminho, QByteArrayView bytes, qint64 tamanhoEsperado, bool sincroniza)
{
    const std::wstring nativo = QDir::toNativeSeparators(caminho).toStdWString();
    // _O_BINARY keeps "\n" from becoming "\r\n", which would make the file longer than the bytes
    // given and upset the next size check.
    const int modo = _O_WRONLY | _O_APPEND | _O_BINARY | _O_NOINHERIT | (tamanhoEsperado == 0 ? _O_CREAT | _O_EXCL : 0);
    const int descritor = ::_wopen(nativo.c_str(), modo, _S_IREAD | _S_IWRITE);
    if (descritor < 0) {
        const int erro = errno;
        if (erro == EEXIST || erro == ENOENT) return {Desfecho::Diferente, 0};
        return Falha(erro);
    }
    struct _stati64 st {};
    if (::_fstati64(descritor, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG || qint64(st.st_size) != tamanhoEsperado) {
        ::_close(descritor);
        return {Desfecho::Diferente, 0};
    }
    int erro = EscreveTudo(descritor, bytes);
    if (erro == 0 && sincroniza && ::_commit(descritor) != 0) erro = errno;
    // The descriptor is closed even after a failed write, but a close error does not replace the
    // earlier one.
    if (::_close(descritor) != 0 && erro == 0) erro = errno;
    return erro == 0 ? Resultado{Desfecho::Anexado, 0} : Falha(erro);
}

} // namespace AnexoArquivo
