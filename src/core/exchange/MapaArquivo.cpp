/*
 * Pairs a file mapping with a slot in the guard's table, so that a copy out of the map can survive
 * a lost page. Mapeia takes the mapping, then the slot, and fills the members once it has both;
 * Desfaz gives them back in reverse order. A null m_dados is the unmapped state, which the other
 * methods test before they use the pointer or the slot.
 */
#include "core/exchange/MapaArquivo.h"

#include "core/exchange/GuardaMapa.h"

#include <QFile>
#include <limits>

MapaArquivo::~MapaArquivo()
{
    Desfaz();
}

bool MapaArquivo::Mapeia(QFile& arquivo, qint64 tamanho)
{
    Desfaz();
    if (tamanho <= 0 || qint64(std::numeric_limits<size_t>::max() / 2) < tamanho || !GuardaMapa::Prepara())
        return false;
    uchar* dados = arquivo.map(0, tamanho);
    if (dados == nullptr) return false;
    const int vaga = GuardaMapa::Ocupa(dados, tamanho);
    if (vaga < 0) {
        arquivo.unmap(dados);
        return false;
    }
    m_arquivo = &arquivo;
    m_dados = dados;
    m_tamanho = tamanho;
    m_vaga = vaga;
    return true;
}

void MapaArquivo::Desfaz()
{
    if (m_dados == nullptr) return;
    GuardaMapa::Libera(m_vaga);
    // The QFile is borrowed, so its owner must call Desfaz before destroying it.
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
        // Comparing with the bytes left after the offset avoids a sum that could overflow.
        if (t.deslocamento < 0 || t.bytes < 0 || t.deslocamento > m_tamanho || t.bytes > m_tamanho - t.deslocamento)
            return false;
    }
    return GuardaMapa::Copia(m_vaga, m_dados, trechos, quantos);
}

void MapaArquivo::Antecipa(qint64 deslocamento, qint64 bytes) const
{
    if (m_dados == nullptr || deslocamento < 0 || deslocamento >= m_tamanho) return;
    const qint64 fim = qMin(m_tamanho, deslocamento + bytes);
    for (qint64 i = deslocamento; i < fim; i += 64) __builtin_prefetch(m_dados + i);
}

bool MapaArquivo::Perdeu() const
{
    return m_dados != nullptr && GuardaMapa::Perdeu(m_vaga);
}
