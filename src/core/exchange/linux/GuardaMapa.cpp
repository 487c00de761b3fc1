#include "core/exchange/GuardaMapa.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>

// A lost page raises SIGBUS on the thread that touched it: a handler of ours jumps back to
// the copy it interrupted, and the copy answers false.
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

} // namespace

namespace GuardaMapa {

bool Prepara()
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

int Ocupa(const uchar* dados, qint64 tamanho)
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

void Libera(int i)
{
    const std::lock_guard<std::mutex> trava(g_ocupacao);
    g_vagas[i].inicio.store(0, std::memory_order_release);
}

bool Copia(int vaga, const uchar* dados, const MapaArquivo::Trecho* trechos, qsizetype quantos)
{
    return CopiaGuardada(g_vagas[vaga], dados, trechos, quantos);
}

bool Perdeu(int vaga)
{
    return g_vagas[vaga].perdeu.load(std::memory_order_acquire);
}

} // namespace GuardaMapa
