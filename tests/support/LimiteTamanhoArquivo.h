#pragma once

#include <QtGlobal>

// A limit of the POSIX systems: the cases that use it are built there only.
#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>

// The file system refuses to let a file grow past a few bytes, as a full disk would, while
// this object lives.
class LimiteTamanhoArquivo {
public:
    explicit LimiteTamanhoArquivo(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_antes);
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = m_antes;
        novo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~LimiteTamanhoArquivo()
    {
        setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_sinal);
    }
    LimiteTamanhoArquivo(const LimiteTamanhoArquivo&) = delete;
    LimiteTamanhoArquivo& operator=(const LimiteTamanhoArquivo&) = delete;

private:
    rlimit m_antes{};
    void (*m_sinal)(int) = SIG_DFL;
};
#endif
