#include "MedidaRelativa.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct Amostra {
    benchmark::IterationCount iteracoes;
    double segundos;
};

std::map<std::string, std::vector<Amostra>>& Bases()
{
    static std::map<std::string, std::vector<Amostra>> b;
    return b;
}

} // namespace

MedidaRelativa::MedidaRelativa(benchmark::State& estado)
    : m_estado(estado), m_inicio(std::chrono::steady_clock::now())
{
}

double MedidaRelativa::SegundosPorIteracao()
{
    const auto iteracoes = m_estado.iterations();
    if (iteracoes <= 0) return 0.0;
    if (m_usaCronometro) return m_cronometrado / double(iteracoes);
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - m_inicio;
    return total.count() / double(iteracoes);
}

void MedidaRelativa::GuardaComoBase(const std::string& nome)
{
    Bases()[nome].push_back({m_estado.iterations(), SegundosPorIteracao()});
}

double MedidaRelativa::SegundosDaBase(const std::string& nome)
{
    const auto it = Bases().find(nome);
    if (it == Bases().end() || it->second.empty()) return 0.0;
    // The library calls a benchmark more than once while it settles the iteration count;
    // the measured calls are those with the most iterations (one per repetition).
    benchmark::IterationCount maximo = 0;
    for (const Amostra& a : it->second) maximo = std::max(maximo, a.iteracoes);
    std::vector<double> medidas;
    for (const Amostra& a : it->second)
        if (a.iteracoes == maximo) medidas.push_back(a.segundos);
    std::sort(medidas.begin(), medidas.end());
    return medidas[medidas.size() / 2];
}

void MedidaRelativa::ComparaCom(const std::string& nome)
{
    const double base = SegundosDaBase(nome);
    if (base <= 0) return; // baseline filtered out of this run
    m_estado.counters["x_" + nome] = SegundosPorIteracao() / base;
}
