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
//
// With --benchmark_repetitions the baseline's figure is the median of its repetitions.
//
// A benchmark that must do untimed work in each iteration (opening a lot before timing its
// confirmation) registers with ->UseManualTime() and times its part with Cronometra; the
// ratio then uses the timed parts only.
class MedidaRelativa final {
public:
    explicit MedidaRelativa(benchmark::State& estado);

    template <typename Trecho>
    void Cronometra(Trecho trecho)
    {
        const auto inicio = std::chrono::steady_clock::now();
        trecho();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - inicio;
        m_cronometrado += d.count();
        m_usaCronometro = true;
        m_estado.SetIterationTime(d.count());
    }

    // Call after the loop.
    void GuardaComoBase(const std::string& nome);
    void ComparaCom(const std::string& nome);
    double SegundosPorIteracao();
    // The baseline's seconds per iteration (0 when it did not run).
    static double SegundosDaBase(const std::string& nome);

private:
    benchmark::State& m_estado;
    std::chrono::steady_clock::time_point m_inicio;
    double m_cronometrado = 0;
    bool m_usaCronometro = false;
};
