#include "core/common/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define MERO_GRAVACAO_POSIX 1
#else
#include <QSaveFile>
#define MERO_GRAVACAO_POSIX 0
#endif

namespace {

QString Nome(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

QString NaoGravou(const QString& caminho, const QString& motivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(Nome(caminho), motivo);
}

} // namespace

#if MERO_GRAVACAO_POSIX
class GravacaoSegura::Reserva {};
#else
// Where there are no POSIX calls the save file of Qt does the same steps; what went wrong
// is then told from its error kind.
class GravacaoSegura::Reserva {
public:
    explicit Reserva(const QString& caminho) : arquivo(caminho) {}
    QSaveFile arquivo;
};
#endif

GravacaoSegura::GravacaoSegura() = default;

GravacaoSegura::~GravacaoSegura()
{
    Cancela();
}

QString GravacaoSegura::DescreveErroSistema(int codigo)
{
    switch (codigo) {
    case ENOSPC: return QStringLiteral("o disco está cheio");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("a cota de espaço em disco do usuário acabou");
#endif
    case EROFS: return QStringLiteral("o disco só permite leitura");
    case EACCES:
    case EPERM: return QStringLiteral("sem permissão para gravar nessa pasta");
    case ENOENT: return QStringLiteral("a pasta não existe mais");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case EISDIR: return QStringLiteral("já existe uma pasta com esse nome");
    case EIO: return QStringLiteral("o disco falhou ao gravar (erro de entrada e saída)");
    case EFBIG: return QStringLiteral("o arquivo ficaria maior do que o disco aceita");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("o arquivo está em uso por outro programa");
    case EMFILE:
    case ENFILE: return QStringLiteral("há arquivos abertos demais no sistema");
    case ENXIO:
    case ENODEV: return QStringLiteral("o disco não está disponível");
    case ENOMEM: return QStringLiteral("faltou memória");
    default: return QStringLiteral("o sistema recusou a gravação (erro %1)").arg(codigo);
    }
}

QString GravacaoSegura::RecusaDestino(const QString& caminho)
{
    if (caminho.isEmpty()) return {};
    const QString nome = Nome(caminho);
#if MERO_GRAVACAO_POSIX
    struct stat st {};
    // Whatever keeps us from looking (a missing folder, no access) shows when the file is made.
    if (lstat(QFile::encodeName(caminho).constData(), &st) != 0) return {};
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("\"%1\" é um link simbólico, não um arquivo comum: nada foi gravado nele nem no "
                              "arquivo para onde ele aponta.")
            .arg(nome);
    if (S_ISDIR(st.st_mode)) return QStringLiteral("Já existe uma pasta com o nome \"%1\".").arg(nome);
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("\"%1\" é um dispositivo, não um arquivo comum: nada foi gravado nele.").arg(nome);
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("\"%1\" é um FIFO (pipe), não um arquivo comum: nada foi gravado nele.").arg(nome);
    return QStringLiteral("\"%1\" não é um arquivo comum: nada foi gravado nele.").arg(nome);
#else
    const QFileInfo info(caminho);
    if (info.isSymLink() || info.isJunction())
        return QStringLiteral("\"%1\" é um atalho (link), não um arquivo comum: nada foi gravado nele nem no "
                              "arquivo para onde ele aponta.")
            .arg(nome);
    if (info.isDir()) return QStringLiteral("Já existe uma pasta com o nome \"%1\".").arg(nome);
    if (info.exists() && !info.isFile())
        return QStringLiteral("\"%1\" não é um arquivo comum: nada foi gravado nele.").arg(nome);
    return {};
#endif
}

bool GravacaoSegura::Falha(const QString& erro)
{
    if (m_erro.isEmpty()) m_erro = erro;
    ApagaTemporario();
    return false;
}

void GravacaoSegura::ApagaTemporario()
{
#if MERO_GRAVACAO_POSIX
    if (m_descritor >= 0) ::close(m_descritor);
    m_descritor = -1;
    if (!m_temporario.isEmpty()) ::unlink(QFile::encodeName(m_temporario).constData());
#else
    if (m_reserva) m_reserva->arquivo.cancelWriting();
    delete m_reserva;
    m_reserva = nullptr;
#endif
    m_temporario.clear();
}

void GravacaoSegura::Cancela()
{
    ApagaTemporario();
}

bool GravacaoSegura::Comeca(const QString& caminho, bool substituiSomenteLeitura)
{
    Cancela();
    m_erro.clear();
    m_caminho = caminho;
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || info.fileName().isEmpty())
        return Falha(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(Nome(caminho)));
    if (const QString recusa = RecusaDestino(caminho); !recusa.isEmpty()) return Falha(recusa);
    const QString pasta = info.absolutePath();
    if (!QFileInfo(pasta).isDir()) return Falha(QStringLiteral("A pasta \"%1\" não existe.").arg(Nome(pasta)));

#if MERO_GRAVACAO_POSIX
    const QByteArray nativo = QFile::encodeName(caminho);
    // A new file gets what the user's mask allows; a replaced one keeps its permissions.
    mode_t modo = 0666;
    bool substitui = false;
    struct stat st {};
    if (::stat(nativo.constData(), &st) == 0) {
        substitui = true;
        modo = st.st_mode & 07777;
        if ((modo & S_IWUSR) == 0) {
            if (!substituiSomenteLeitura)
                return Falha(QStringLiteral("O arquivo \"%1\" está marcado como somente leitura e não foi substituído.")
                                 .arg(Nome(caminho)));
            modo |= S_IWUSR;
        }
    }
    // The temporary file lies beside the target, so the rename never crosses disks.
    for (int tentativa = 0; tentativa < 100 && m_descritor < 0; ++tentativa) {
        const QString candidato = QDir(pasta).filePath(
            info.fileName() + QStringLiteral(".tmp-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
        const int fd = ::open(QFile::encodeName(candidato).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_descritor = fd;
            m_temporario = candidato;
        } else if (errno != EEXIST) {
            return Falha(NaoGravou(caminho, DescreveErroSistema(errno)));
        }
    }
    if (m_descritor < 0) return Falha(NaoGravou(caminho, DescreveErroSistema(EEXIST)));
    if (substitui) ::fchmod(m_descritor, modo);
    return true;
#else
    if (substituiSomenteLeitura && info.exists() && !info.isWritable())
        QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner);
    m_reserva = new Reserva(caminho);
    m_reserva->arquivo.setDirectWriteFallback(false);
    if (!m_reserva->arquivo.open(QIODevice::WriteOnly))
        return Falha(NaoGravou(caminho, m_reserva->arquivo.errorString()));
    return true;
#endif
}

bool GravacaoSegura::Escreve(QByteArrayView bytes)
{
    if (!m_erro.isEmpty()) return false;
#if MERO_GRAVACAO_POSIX
    if (m_descritor < 0) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    const char* dados = bytes.data();
    qsizetype falta = bytes.size();
    while (falta > 0) {
        const ssize_t n = ::write(m_descritor, dados, size_t(falta));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Falha(NaoGravou(m_caminho, DescreveErroSistema(errno)));
        }
        if (n == 0) return Falha(NaoGravou(m_caminho, DescreveErroSistema(ENOSPC)));
        dados += n;
        falta -= n;
    }
    return true;
#else
    if (!m_reserva) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    if (m_reserva->arquivo.write(bytes.data(), bytes.size()) != bytes.size())
        return Falha(NaoGravou(m_caminho, m_reserva->arquivo.error() == QFileDevice::ResourceError
                                              ? DescreveErroSistema(ENOSPC)
                                              : m_reserva->arquivo.errorString()));
    return true;
#endif
}

bool GravacaoSegura::Conclui()
{
    if (!m_erro.isEmpty()) return false;
#if MERO_GRAVACAO_POSIX
    if (m_descritor < 0) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    // On the disk before it takes the old file's place: a power cut then leaves one or the
    // other whole. A disk that fills late (network shares) says so here or at close.
    if (::fsync(m_descritor) != 0 && errno != EINVAL) return Falha(NaoGravou(m_caminho, DescreveErroSistema(errno)));
    const int fd = m_descritor;
    m_descritor = -1;
    if (::close(fd) != 0 && errno != EINTR) return Falha(NaoGravou(m_caminho, DescreveErroSistema(errno)));
    // Something other than a file may have been put there while we wrote.
    if (const QString recusa = RecusaDestino(m_caminho); !recusa.isEmpty()) return Falha(recusa);
    if (::rename(QFile::encodeName(m_temporario).constData(), QFile::encodeName(m_caminho).constData()) != 0)
        return Falha(NaoGravou(m_caminho, DescreveErroSistema(errno)));
    m_temporario.clear();
    // The new name on the disk too; a folder that cannot be synced loses nothing written.
    const int pasta = ::open(QFile::encodeName(QFileInfo(m_caminho).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    return true;
#else
    if (!m_reserva) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    if (const QString recusa = RecusaDestino(m_caminho); !recusa.isEmpty()) return Falha(recusa);
    const bool ok = m_reserva->arquivo.commit();
    const QString erro = m_reserva->arquivo.error() == QFileDevice::ResourceError ? DescreveErroSistema(ENOSPC)
                                                                                   : m_reserva->arquivo.errorString();
    delete m_reserva;
    m_reserva = nullptr;
    if (!ok) return Falha(NaoGravou(m_caminho, erro));
    return true;
#endif
}

bool GravacaoSegura::Grava(const QString& caminho, QByteArrayView bytes, QString* erro)
{
    GravacaoSegura arquivo;
    const bool ok = arquivo.Comeca(caminho) && arquivo.Escreve(bytes) && arquivo.Conclui();
    if (!ok && erro != nullptr) *erro = arquivo.Erro();
    return ok;
}
