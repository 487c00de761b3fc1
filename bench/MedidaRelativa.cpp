#include "MedidaRelativa.h"

#include <map>

namespace {

std::map<std::string, double>& Bases()
{
    static std::map<std::string, double> b;
    return b;
}

} // namespace

MedidaRelativa::MedidaRelativa(benchmark::State& estado)
    : m_estado(estado), m_inicio(std::chrono::steady_clock::now())
{
}

double MedidaRelativa::SegundosPorIteracao()
{
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - m_inicio;
    const auto iteracoes = m_estado.iterations();
    return iteracoes > 0 ? total.count() / double(iteracoes) : 0.0;
}

void MedidaRelativa::GuardaComoBase(const std::string& nome)
{
    // The library calls a benchmark more than once while it settles the iteration count;
    // the last call is the measured one and overwrites the earlier figures.
    Bases()[nome] = SegundosPorIteracao();
}

void MedidaRelativa::ComparaCom(const std::string& nome)
{
    const auto it = Bases().find(nome);
    if (it == Bases().end() || it->second <= 0) return; // baseline filtered out of this run
    m_estado.counters["x_" + nome] = SegundosPorIteracao() / it->second;
}
