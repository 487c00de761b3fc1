#include "core/exchange/MapaArquivo.h"

#include <QFile>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>

#if defined(Q_OS_UNIX)
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#define MERO_MAPA_GUARDADO 1
#else
#define MERO_MAPA_GUARDADO 0
#endif

#if MERO_MAPA_GUARDADO
namespace {

// The maps alive at a time: one per reader, and a command holds one or two readers.
constexpr int QuantidadeVagas = 32;

// Where a copy out of a map stands, for the guard to go back to.
struct Salto {
    sigjmp_buf ponto;
};

// What the guard sees of a map. It runs inside a signal handler, so it reads lock-free
// atomics only and never takes the mutex.
struct Vaga {
    std::atomic<std::uintptr_t> inicio{0}; // 0: free
    std::atomic<std::uintptr_t> fim{0};
    std::atomic<Salto*> salto{nullptr}; // set only while a copy out of this map runs
    std::atomic<bool> perdeu{false};
};
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free && std::atomic<Salto*>::is_always_lock_free
              && std::atomic<bool>::is_always_lock_free);

Vaga g_vagas[QuantidadeVagas];
std::mutex g_ocupacao;
struct sigaction g_anterior;
bool g_guardaPronta = false;

// Not a fault of a copy of ours: whatever handled the signal before us handles it now.
void Repassa(int sinal, siginfo_t* info, void* contexto)
{
    if (g_anterior.sa_flags & SA_SIGINFO) {
        if (g_anterior.sa_sigaction != nullptr) {
            g_anterior.sa_sigaction(sinal, info, contexto);
            return;
        }
    } else if (g_anterior.sa_handler != SIG_DFL && g_anterior.sa_handler != SIG_IGN) {
        g_anterior.sa_handler(sinal);
        return;
    }
    // The default: the process ends as it would have without us.
    struct sigaction padrao {};
    padrao.sa_handler = SIG_DFL;
    sigemptyset(&padrao.sa_mask);
    sigaction(sinal, &padrao, nullptr);
    raise(sinal);
}

// Only what a signal handler may do: lock-free atomic loads, and the jump back to a copy
// that this fault interrupted. That copy is a plain memcpy, which may itself be called
// from a handler, so jumping out of it is allowed; its frame holds nothing to destroy.
void AoPerderPagina(int sinal, siginfo_t* info, void* contexto)
{
    // Only a fault the system raised names an address; a signal sent by a program does not.
    if (info != nullptr && info->si_code > 0) {
        const auto endereco = reinterpret_cast<std::uintptr_t>(info->si_addr);
        for (Vaga& v : g_vagas) {
            const std::uintptr_t inicio = v.inicio.load(std::memory_order_acquire);
            if (inicio == 0 || endereco < inicio || endereco >= v.fim.load(std::memory_order_acquire)) continue;
            if (Salto* s = v.salto.load(std::memory_order_relaxed)) siglongjmp(s->ponto, 1);
            break;
        }
    }
    Repassa(sinal, info, contexto);
}

// The handler ran with SIGBUS blocked and the jump out of it does not restore the mask
// (saving it at each copy would cost a system call): unblocked again here, outside the
// handler. It was not blocked when the copy faulted, or the fault could not have been
// caught at all.
void DesbloqueiaSinal()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGBUS);
    pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
}

// Nothing in this frame has a destructor and nothing runs between the jump point and the
// end of the copies but the copies, so the jump back skips no work. The arguments are
// never changed, so they are still good after the jump.
bool CopiaGuardada(Vaga& vaga, const uchar* dados, const MapaArquivo::Trecho* trechos, qsizetype quantos)
{
    Salto salto;
    if (sigsetjmp(salto.ponto, 0) != 0) {
        vaga.salto.store(nullptr, std::memory_order_relaxed);
        vaga.perdeu.store(true, std::memory_order_release);
        DesbloqueiaSinal();
        return false;
    }
    vaga.salto.store(&salto, std::memory_order_relaxed);
    // The handler runs on this thread: the compiler must not move the copies out of the
    // stretch where the jump point is set.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    for (qsizetype i = 0; i < quantos; ++i)
        std::memcpy(trechos[i].destino, dados + trechos[i].deslocamento, size_t(trechos[i].bytes));
    std::atomic_signal_fence(std::memory_order_seq_cst);
    vaga.salto.store(nullptr, std::memory_order_relaxed);
    return true;
}

bool PreparaGuarda()
{
    static std::once_flag uma;
    std::call_once(uma, [] {
        struct sigaction nova {};
        nova.sa_sigaction = AoPerderPagina;
        sigemptyset(&nova.sa_mask);
        nova.sa_flags = SA_SIGINFO;
        g_guardaPronta = sigaction(SIGBUS, &nova, &g_anterior) == 0;
    });
    return g_guardaPronta;
}

int OcupaVaga(const uchar* dados, qint64 tamanho)
{
    const std::lock_guard<std::mutex> trava(g_ocupacao);
    for (int i = 0; i < QuantidadeVagas; ++i) {
        Vaga& v = g_vagas[i];
        if (v.inicio.load(std::memory_order_relaxed) != 0) continue;
        v.perdeu.store(false, std::memory_order_relaxed);
        v.salto.store(nullptr, std::memory_order_relaxed);
        v.fim.store(reinterpret_cast<std::uintptr_t>(dados) + std::uintptr_t(tamanho), std::memory_order_relaxed);
        v.inicio.store(reinterpret_cast<std::uintptr_t>(dados), std::memory_order_release);
        return i;
    }
    return -1;
}

void LiberaVaga(int i)
{
    const std::lock_guard<std::mutex> trava(g_ocupacao);
    g_vagas[i].inicio.store(0, std::memory_order_release);
}

} // namespace
#endif

MapaArquivo::~MapaArquivo()
{
    Desfaz();
}

bool MapaArquivo::Mapeia(QFile& arquivo, qint64 tamanho)
{
    Desfaz();
#if MERO_MAPA_GUARDADO
    if (tamanho <= 0 || qint64(std::numeric_limits<size_t>::max() / 2) < tamanho || !PreparaGuarda()) return false;
    uchar* dados = arquivo.map(0, tamanho);
    if (dados == nullptr) return false;
    const int vaga = OcupaVaga(dados, tamanho);
    if (vaga < 0) {
        arquivo.unmap(dados);
        return false;
    }
    m_arquivo = &arquivo;
    m_dados = dados;
    m_tamanho = tamanho;
    m_vaga = vaga;
    return true;
#else
    Q_UNUSED(arquivo);
    Q_UNUSED(tamanho);
    return false;
#endif
}

void MapaArquivo::Desfaz()
{
    if (m_dados == nullptr) return;
#if MERO_MAPA_GUARDADO
    LiberaVaga(m_vaga);
#endif
    m_arquivo->unmap(m_dados);
    m_arquivo = nullptr;
    m_dados = nullptr;
    m_tamanho = 0;
    m_vaga = -1;
}

bool MapaArquivo::Copia(const Trecho* trechos, qsizetype quantos)
{
    if (m_dados == nullptr) return false;
    for (qsizetype i = 0; i < quantos; ++i) {
        const Trecho& t = trechos[i];
        if (t.bytes == 0) continue;
        if (t.deslocamento < 0 || t.bytes < 0 || t.deslocamento > m_tamanho || t.bytes > m_tamanho - t.deslocamento)
            return false;
    }
#if MERO_MAPA_GUARDADO
    return CopiaGuardada(g_vagas[m_vaga], m_dados, trechos, quantos);
#else
    return false;
#endif
}

void MapaArquivo::Antecipa(qint64 deslocamento, qint64 bytes) const
{
    if (m_dados == nullptr || deslocamento < 0 || deslocamento >= m_tamanho) return;
    const qint64 fim = qMin(m_tamanho, deslocamento + bytes);
    for (qint64 i = deslocamento; i < fim; i += 64) __builtin_prefetch(m_dados + i);
}

bool MapaArquivo::Perdeu() const
{
#if MERO_MAPA_GUARDADO
    return m_dados != nullptr && g_vagas[m_vaga].perdeu.load(std::memory_order_acquire);
#else
    return false;
#endif
}
