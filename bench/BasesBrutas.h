#pragma once

#include <QString>
#include <benchmark/benchmark.h>

#include <string>

// The raw baselines every benchmark compares against, stored under `base` for
// MedidaRelativa::ComparaCom in the same run.
namespace BasesBrutas {

// The file read once in large blocks into a reused buffer.
void LeituraBruta(benchmark::State& estado, const QString& caminho, const std::string& base);

// Every field's bytes of every record turned into text once, from memory, and kept, as a
// loader keeps them: the cost of the text alone.
void ConversaoTexto(benchmark::State& estado, const QString& caminho, const std::string& base);

// `bytes` bytes written in large blocks into a new file of the folder, then flushed and
// closed: what writing a file of that size costs at the least.
void EscritaBruta(benchmark::State& estado, const QString& pasta, qint64 bytes, const std::string& base);

} // namespace BasesBrutas
