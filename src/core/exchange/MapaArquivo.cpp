#include "core/exchange/MapaArquivo.h"

#include <QFile>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>

#if defined(Q_OS_UNIX)
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>
#define MERO_MAPA_GUARDADO 1
#else
#define MERO_MAPA_GUARDADO 0
#endif

#if MERO_MAPA_GUARDADO
namespace {

// The maps alive at a time: one per reader, and a command holds one or two readers.
constexpr int QuantidadeVagas = 32;

// What the guard sees of a map. It runs inside a signal handler, so it reads lock-free
// atomics only and never takes the mutex.
struct Vaga {
    std::atomic<std::uintptr_t> inicio{0}; // 0: free
    std::atomic<std::uintptr_t> fim{0};
    std::atomic<bool> perdeu{false};
};
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

Vaga g_vagas[QuantidadeVagas];
std::mutex g_ocupacao;
struct sigaction g_anterior;
std::uintptr_t g_tamPagina = 4096;
bool g_guardaPronta = false;

// Not a page of ours: whatever handled the signal before us handles it now.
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

void AoPerderPagina(int sinal, siginfo_t* info, void* contexto)
{
    const auto endereco = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Vaga& v : g_vagas) {
        const std::uintptr_t inicio = v.inicio.load(std::memory_order_acquire);
        if (inicio == 0 || endereco < inicio || endereco >= v.fim.load(std::memory_order_acquire)) continue;
        // The page the file no longer backs becomes a private page of blanks: the access
        // is repeated on return and reads blanks, as a missing stretch of a record does.
        void* pagina = reinterpret_cast<void*>(endereco & ~(g_tamPagina - 1));
        if (mmap(pagina, g_tamPagina, PROT_READ | PROT_WRITE, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
            == MAP_FAILED)
            break;
        std::memset(pagina, ' ', g_tamPagina);
        v.perdeu.store(true, std::memory_order_release);
        return;
    }
    Repassa(sinal, info, contexto);
}

bool PreparaGuarda()
{
    static std::once_flag uma;
    std::call_once(uma, [] {
        const long pagina = sysconf(_SC_PAGESIZE);
        if (pagina <= 0) return;
        g_tamPagina = std::uintptr_t(pagina);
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

bool MapaArquivo::Perdeu() const
{
#if MERO_MAPA_GUARDADO
    return m_dados != nullptr && g_vagas[m_vaga].perdeu.load(std::memory_order_acquire);
#else
    return false;
#endif
}
