/*
 * Merges typed changes into a draft one at a time and tells whether it holds anything and when it
 * last changed. Stored instants keep the larger value, except in AplicaLote, which replaces the
 * whole lot with its instant.
 */
#include "core/proposal/EstadoRascunho.h"

#include <algorithm>

// The discard instant does not count: a draft whose items were all discarded is empty, yet
// UltimoInstante still returns that time.
bool EstadoRascunho::Vazio() const
{
    return itens.empty() && lotes.empty() && !validade && dadosPessoais.empty();
}

qint64 EstadoRascunho::UltimoInstante() const
{
    qint64 ultimo = std::max({instanteValidade, instanteDadosPessoais, instanteDescarte});
    for (const auto& [registro, item] : itens) ultimo = std::max(ultimo, item.instante);
    for (const auto& [numero, lote] : lotes) ultimo = std::max(ultimo, lote.instante);
    return ultimo;
}

QDateTime EstadoRascunho::UltimaAlteracao() const
{
    const qint64 ultimo = UltimoInstante();
    // Zero means no change was recorded; converted, it would show as a date in 1970.
    return ultimo == 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ultimo, Qt::UTC).toLocalTime();
}

void EstadoRascunho::AplicaItem(const AlteracaoItem& alteracao, qint64 instante)
{
    ItemRascunho& item = itens[alteracao.registro];
    // An absent text keeps the earlier one: a value followed by a change of brand alone leaves
    // both.
    if (alteracao.valor) item.valor = alteracao.valor;
    if (alteracao.marca) item.marca = alteracao.marca;
    item.instante = std::max(item.instante, instante);
}

void EstadoRascunho::AplicaLote(const LoteRascunho& lote)
{
    for (const ItemLoteRascunho& item : lote.itens) itens.erase(item.registro);
    lotes[lote.lote] = lote;
}

void EstadoRascunho::AplicaItensDescartados(std::span<const int> registros, qint64 instante)
{
    for (const int registro : registros) itens.erase(registro);
    instanteDescarte = std::max(instanteDescarte, instante);
}

void EstadoRascunho::AplicaValidade(const QString& texto, qint64 instante)
{
    validade = texto;
    instanteValidade = std::max(instanteValidade, instante);
}

void EstadoRascunho::AplicaDadosPessoais(const std::map<QString, QString>& campos, qint64 instante)
{
    for (const auto& [nome, texto] : campos) dadosPessoais[nome] = texto;
    instanteDadosPessoais = std::max(instanteDadosPessoais, instante);
}
