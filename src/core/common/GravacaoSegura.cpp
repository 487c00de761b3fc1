/*
 * Writes a file into a temporary one beside its target and then renames it into place, so the old
 * content stays until the new is complete. Comeca checks the target and creates the temporary
 * file, Escreve appends, Prepara flushes and closes, Substitui renames; the state goes Livre,
 * Aberta, Preparada, NoLugar, and a step out of turn fails. The first error is kept until the next
 * Comeca, and Falha and Cancela delete the temporary file. Sistema gives both platforms' file
 * operations errno-style results, which DescreveErroSistema puts into words.
 */
#include "core/common/GravacaoSegura.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#define MERO_GRAVACAO_POSIX 1
#else
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <string>
#ifndef PROCESS_QUERY_LIMITED_INFORMATION
#define PROCESS_QUERY_LIMITED_INFORMATION 0x1000
#endif
#define MERO_GRAVACAO_POSIX 0
#endif

namespace {

QString Nome(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

QString NaoGravou(const QString& caminho, const QString& motivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(Nome(caminho), motivo);
}

GravacaoSegura::Sonda& SondaAtual()
{
    static GravacaoSegura::Sonda sonda;
    return sonda;
}

// A nonzero answer stands in for the system's error: the caller skips the real call and follows
// its usual error path, so a failure can be forced at a chosen step.
int Sondado(GravacaoSegura::Passo passo, const QString& caminho)
{
    const GravacaoSegura::Sonda& sonda = SondaAtual();
    return sonda ? sonda(passo, caminho) : 0;
}

const QRegularExpression& PadraoTemporario()
{
    // Must stay in step with the name Comeca builds. "dados.txt.~mero-4312-00a1b2c3.tmp" matches
    // and captures 4312, the number of the process that made it; at most ten digits are taken, so
    // the capture fits a qint64.
    static const QRegularExpression padrao(QStringLiteral("^.+\\.~mero-([1-9][0-9]{0,9})-[0-9a-f]{8}\\.tmp$"));
    return padrao;
}

// The system calls, each answering 0 or the system's error number. On Windows the C runtime
// has the same calls under other names; only the replace needs the system's own.
namespace Sistema {

#if MERO_GRAVACAO_POSIX

QByteArray Nativo(const QString& caminho) { return QFile::encodeName(caminho); }

// O_EXCL fails with EEXIST instead of opening a file that is already there, so Comeca can try
// another name without touching that file. O_CLOEXEC keeps the descriptor out of programs started
// meanwhile.
int CriaExclusivo(const QString& caminho, int& descritor)
{
    descritor = ::open(Nativo(caminho).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return descritor >= 0 ? 0 : errno;
}

// Bytes written (> 0), or minus the error number.
qint64 EscreveParte(int descritor, const char* dados, qint64 tamanho)
{
    const ssize_t n = ::write(descritor, dados, size_t(tamanho));
    return n >= 0 ? qint64(n) : -qint64(errno);
}

// EINVAL means that this kind of file cannot be synced; it counts as done, or nothing could be
// saved there.
int Sincroniza(int descritor) { return ::fsync(descritor) == 0 || errno == EINVAL ? 0 : errno; }

// After EINTR, Linux has already released the descriptor, and a second close could hit one that
// another thread just received, so the interruption counts as closed.
int Fecha(int descritor) { return ::close(descritor) == 0 || errno == EINTR ? 0 : errno; }

int ApagaArquivo(const QString& caminho) { return ::unlink(Nativo(caminho).constData()) == 0 ? 0 : errno; }

// rename replaces an existing target in one step and depends on the folder's permissions, not the
// file's, so the read-only parameter goes unused here.
int Renomeia(const QString& de, const QString& para, bool)
{
    return ::rename(Nativo(de).constData(), Nativo(para).constData()) == 0 ? 0 : errno;
}

// The new name on the disk too; a folder that cannot be synced loses nothing written.
void SincronizaPasta(const QString& pasta)
{
    const int d = ::open(Nativo(pasta).constData(), O_RDONLY | O_CLOEXEC);
    if (d < 0) return;
    ::fsync(d);
    ::close(d);
}

bool EhArquivoComum(const QString& caminho)
{
    // lstat looks at the link itself, so a link to a regular file answers false.
    struct stat st {};
    return ::lstat(Nativo(caminho).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ProcessoVivo(qint64 processo)
{
    // The round trip through pid_t refuses numbers it would cut, such as 9999999999 with 32 bits.
    // Zero and negatives are refused because kill takes them as process groups.
    if (processo <= 0 || processo != qint64(pid_t(processo))) return false;
    // Signal 0 only tests existence; EPERM means the process exists but may not be signalled by
    // this user.
    return ::kill(pid_t(processo), 0) == 0 || errno == EPERM;
}

#else

// The pointer lies inside guarda, which must outlive its use; that is why Renomeia keeps two
// strings, one for each path.
const wchar_t* Nativo(const QString& caminho, std::wstring& guarda)
{
    guarda = QDir::toNativeSeparators(caminho).toStdWString();
    return guarda.c_str();
}

int CriaExclusivo(const QString& caminho, int& descritor)
{
    std::wstring c;
    // Without _O_BINARY the runtime would write each line feed as two bytes, and the file would
    // differ from what was given.
    descritor = ::_wopen(Nativo(caminho, c), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                         _S_IREAD | _S_IWRITE);
    return descritor >= 0 ? 0 : errno;
}

qint64 EscreveParte(int descritor, const char* dados, qint64 tamanho)
{
    // _write returns an int, so one call is capped at 1 GiB; a 3 GiB block takes at least three
    // rounds of the loop in Escreve.
    const int n = ::_write(descritor, dados, unsigned(qMin<qint64>(tamanho, 1 << 30)));
    return n >= 0 ? qint64(n) : -qint64(errno);
}

int Sincroniza(int descritor) { return ::_commit(descritor) == 0 ? 0 : errno; }

int Fecha(int descritor) { return ::_close(descritor) == 0 ? 0 : errno; }

int ApagaArquivo(const QString& caminho)
{
    std::wstring c;
    return ::_wunlink(Nativo(caminho, c)) == 0 ? 0 : errno;
}

int ErroDoSistema(DWORD codigo)
{
    switch (codigo) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EBUSY;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_NOT_READY: return ENODEV;
    default: return EIO;
    }
}

// The C runtime's rename never replaces a file: the system's move does, in one step.
int Renomeia(const QString& de, const QString& para, bool liberaSomenteLeitura)
{
    std::wstring a, b;
    const wchar_t* destino = Nativo(para, b);
    // The system refuses to move over a file marked read-only; a move that fails all the
    // same leaves the old file marked as it was.
    DWORD restaurar = INVALID_FILE_ATTRIBUTES;
    if (liberaSomenteLeitura) {
        const DWORD atributos = ::GetFileAttributesW(destino);
        if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_READONLY)
            && ::SetFileAttributesW(destino, atributos & ~DWORD(FILE_ATTRIBUTE_READONLY)))
            restaurar = atributos;
    }
    if (::MoveFileExW(Nativo(de, a), destino, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    // Read before the attributes are restored, since that call can change the last error.
    const int erro = ErroDoSistema(::GetLastError());
    if (restaurar != INVALID_FILE_ATTRIBUTES) ::SetFileAttributesW(destino, restaurar);
    return erro;
}

void SincronizaPasta(const QString&) {}

bool EhArquivoComum(const QString& caminho)
{
    const QFileInfo info(caminho);
    return info.isFile() && !info.isSymLink() && !info.isJunction();
}

bool ProcessoVivo(qint64 processo)
{
    if (processo <= 0 || processo > qint64(0xFFFFFFFFu)) return false;
    const HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(processo));
    // Access denied still proves that the process exists; other failures count as dead.
    if (!h) return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD saida = 0;
    // A finished process can be opened while someone still holds a handle to it, so the exit code
    // has to decide.
    const bool vivo = ::GetExitCodeProcess(h, &saida) && saida == STILL_ACTIVE;
    ::CloseHandle(h);
    return vivo;
}

#endif

} // namespace Sistema

} // namespace

GravacaoSegura::GravacaoSegura() = default;

GravacaoSegura::~GravacaoSegura()
{
    Cancela();
}

void GravacaoSegura::DefineSonda(Sonda sonda) { SondaAtual() = std::move(sonda); }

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

// An empty answer means no objection; otherwise it is the message for the user. Links are refused
// because the rename would replace the link itself and leave the file it points to with its old
// content. Comeca asks before writing, and Substitui asks again just before the rename.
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

bool GravacaoSegura::EhTemporario(const QString& nomeArquivo) { return PadraoTemporario().match(nomeArquivo).hasMatch(); }

void GravacaoSegura::RemoveAbandonados(const QString& pasta)
{
    const QDir dir(pasta);
    const qint64 esteProcesso = QCoreApplication::applicationPid();
    // The wildcard is a first sieve and the pattern decides: "a.~mero-x.tmp" is listed here but
    // skipped below. Hidden files are included because a target named with a leading dot has a
    // temporary file that is hidden on Unix.
    const QStringList candidatos = dir.entryList({QStringLiteral("*.~mero-*.tmp")},
                                                 QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& nome : candidatos) {
        const auto achado = PadraoTemporario().match(nome);
        if (!achado.hasMatch()) continue;
        const qint64 processo = achado.captured(1).toLongLong();
        // This process's own are files still being written (the others of one set).
        if (processo == esteProcesso || Sistema::ProcessoVivo(processo)) continue;
        const QString caminho = dir.filePath(nome);
        // The result is ignored: a leftover that cannot be deleted must not stop the new file from
        // being written.
        if (Sistema::EhArquivoComum(caminho)) Sistema::ApagaArquivo(caminho);
    }
}

// Only the first message is kept. While it is set, Escreve, Prepara and Substitui return false at
// once, so a caller may chain them and read Erro at the end.
bool GravacaoSegura::Falha(const QString& erro)
{
    if (m_erro.isEmpty()) m_erro = erro;
    ApagaTemporario();
    m_estado = Estado::Livre;
    return false;
}

void GravacaoSegura::ApagaTemporario()
{
    // Closed before the deletion, because Windows refuses to delete a file that is open this way.
    if (m_descritor >= 0) Sistema::Fecha(m_descritor);
    m_descritor = -1;
    if (!m_temporario.isEmpty()) Sistema::ApagaArquivo(m_temporario);
    m_temporario.clear();
}

void GravacaoSegura::Cancela()
{
    ApagaTemporario();
    // NoLugar survives because the new file already has its final name; Substitui cleared the
    // temporary name, so cancelling then deletes nothing.
    if (m_estado != Estado::NoLugar) m_estado = Estado::Livre;
}

bool GravacaoSegura::Comeca(const QString& caminho, bool substituiSomenteLeitura)
{
    Cancela();
    m_erro.clear();
    m_estado = Estado::Livre;
    m_caminho = caminho;
    m_liberaSomenteLeitura = false;
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || info.fileName().isEmpty())
        return Falha(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(Nome(caminho)));
    if (const QString recusa = RecusaDestino(caminho); !recusa.isEmpty()) return Falha(recusa);
    const QString pasta = info.absolutePath();
    if (!QFileInfo(pasta).isDir()) return Falha(QStringLiteral("A pasta \"%1\" não existe.").arg(Nome(pasta)));
    RemoveAbandonados(pasta);

    const QString somenteLeitura
        = QStringLiteral("O arquivo \"%1\" está marcado como somente leitura e não foi substituído.").arg(Nome(caminho));
#if MERO_GRAVACAO_POSIX
    // A new file gets what the user's mask allows; a replaced one keeps its permissions.
    mode_t modo = 0666;
    bool substitui = false;
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) == 0) {
        substitui = true;
        modo = st.st_mode & 07777;
        // A target with mode 0444 stops here unless substituiSomenteLeitura is given; with it, the
        // new file gets 0644.
        if ((modo & S_IWUSR) == 0) {
            if (!substituiSomenteLeitura) return Falha(somenteLeitura);
            modo |= S_IWUSR;
        }
    }
#else
    if (info.exists() && !info.isWritable()) {
        if (!substituiSomenteLeitura) return Falha(somenteLeitura);
        // Only noted for now: Renomeia lifts the mark at the last moment, so a failure while
        // writing leaves the old file marked.
        m_liberaSomenteLeitura = true;
    }
#endif
    // The temporary file lies beside the target, so the rename never crosses disks.
    const QString prefixo = info.fileName() + QStringLiteral(".~mero-%1-").arg(QCoreApplication::applicationPid());
    // Only a name already taken leads to another try, up to 100; other errors end the attempt at
    // once. The random part is padded to the eight digits the pattern expects, so 255 gives
    // "000000ff".
    for (int tentativa = 0; tentativa < 100 && m_descritor < 0; ++tentativa) {
        const QString candidato = QDir(pasta).filePath(
            prefixo + QStringLiteral("%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
        int descritor = -1;
        int erro = Sondado(Passo::Cria, caminho);
        if (erro == 0) erro = Sistema::CriaExclusivo(candidato, descritor);
        if (erro == 0) {
            m_descritor = descritor;
            m_temporario = candidato;
        } else if (erro != EEXIST) {
            return Falha(NaoGravou(caminho, DescreveErroSistema(erro)));
        }
    }
    if (m_descritor < 0) return Falha(NaoGravou(caminho, DescreveErroSistema(EEXIST)));
#if MERO_GRAVACAO_POSIX
    // Set after creation because the umask would cut a mode given to open; the open descriptor
    // stays writable whatever the new bits are.
    if (substitui) ::fchmod(m_descritor, modo);
#endif
    m_estado = Estado::Aberta;
    return true;
}

bool GravacaoSegura::Escreve(QByteArrayView bytes)
{
    if (!m_erro.isEmpty()) return false;
    if (m_estado != Estado::Aberta) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    if (bytes.isEmpty()) return true;
    if (const int erro = Sondado(Passo::Escreve, m_caminho)) return Falha(NaoGravou(m_caminho, DescreveErroSistema(erro)));
    const char* dados = bytes.data();
    qint64 falta = bytes.size();
    while (falta > 0) {
        const qint64 n = Sistema::EscreveParte(m_descritor, dados, falta);
        // A signal came before any byte was written, so the same bytes are tried again.
        if (n == -EINTR) continue;
        if (n < 0) return Falha(NaoGravou(m_caminho, DescreveErroSistema(int(-n))));
        // No progress on a nonempty request would keep the loop going forever; it is reported as a
        // full disk.
        if (n == 0) return Falha(NaoGravou(m_caminho, DescreveErroSistema(ENOSPC)));
        dados += n;
        falta -= n;
    }
    return true;
}

bool GravacaoSegura::Prepara()
{
    if (!m_erro.isEmpty()) return false;
    if (m_estado != Estado::Aberta) return Falha(QStringLiteral("O arquivo não está aberto para gravação."));
    // On the disk before it takes the old file's place: a power cut then leaves one or the
    // other whole. A disk that fills late (network shares) says so here or at close.
    int erro = Sondado(Passo::Sincroniza, m_caminho);
    if (erro == 0) erro = Sistema::Sincroniza(m_descritor);
    if (erro != 0) return Falha(NaoGravou(m_caminho, DescreveErroSistema(erro)));
    const int descritor = m_descritor;
    // Forgotten before closing, so that when Fecha fails, Falha does not close the same number
    // again.
    m_descritor = -1;
    if (const int e = Sistema::Fecha(descritor)) return Falha(NaoGravou(m_caminho, DescreveErroSistema(e)));
    m_estado = Estado::Preparada;
    return true;
}

bool GravacaoSegura::Substitui()
{
    if (!m_erro.isEmpty()) return false;
    if (m_estado != Estado::Preparada) return Falha(QStringLiteral("O arquivo não está pronto para gravação."));
    // Something other than a file may have been put there while we wrote.
    if (const QString recusa = RecusaDestino(m_caminho); !recusa.isEmpty()) return Falha(recusa);
    int erro = Sondado(Passo::Substitui, m_caminho);
    if (erro == 0) erro = Sistema::Renomeia(m_temporario, m_caminho, m_liberaSomenteLeitura);
    if (erro != 0) return Falha(NaoGravou(m_caminho, DescreveErroSistema(erro)));
    // That name no longer exists after the rename; cleared, it gives the destructor nothing to
    // delete.
    m_temporario.clear();
    m_estado = Estado::NoLugar;
    Sistema::SincronizaPasta(QFileInfo(m_caminho).absolutePath());
    return true;
}

// Both steps together, for a single file; GravacaoConjunta calls them apart, so that its writers
// are all prepared before the first rename.
bool GravacaoSegura::Conclui() { return Prepara() && Substitui(); }

bool GravacaoSegura::Grava(const QString& caminho, QByteArrayView bytes, QString* erro)
{
    GravacaoSegura arquivo;
    const bool ok = arquivo.Comeca(caminho) && arquivo.Escreve(bytes) && arquivo.Conclui();
    if (!ok && erro != nullptr) *erro = arquivo.Erro();
    return ok;
}

bool GravacaoSegura::Apaga(const QString& caminho, QString* erro)
{
    // A missing path gives true, and so does a folder, link or device, which is left in place;
    // true therefore does not prove that the name is free.
    if (!Sistema::EhArquivoComum(caminho)) return true;
    int codigo = Sondado(Passo::Apaga, caminho);
    if (codigo == 0) codigo = Sistema::ApagaArquivo(caminho);
    // ENOENT means the file vanished after the check above, which is the result wanted anyway.
    if (codigo == 0 || codigo == ENOENT) return true;
    if (erro != nullptr)
        *erro = QStringLiteral("Não foi possível apagar o arquivo \"%1\": %2.").arg(Nome(caminho), DescreveErroSistema(codigo));
    return false;
}
