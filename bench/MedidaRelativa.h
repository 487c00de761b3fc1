#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// A benchmark's time per iteration as a multiple of a baseline measured earlier in the
// same run, shown as a counter ("x_<base>") so the figure needs no arithmetic to read.
//
//     MedidaRelativa m(state);
//     for (auto _ : state) { ... }
//     m.GuardaComoBase("leitura_bruta");      // in the baseline
//     m.ComparaCom("leitura_bruta");          // in the benchmark measured against it
class MedidaRelativa final {
public:
    explicit MedidaRelativa(benchmark::State& estado);
    // Call after the loop.
    void GuardaComoBase(const std::string& nome);
    void ComparaCom(const std::string& nome);

private:
    double SegundosPorIteracao();

    benchmark::State& m_estado;
    std::chrono::steady_clock::time_point m_inicio;
};
