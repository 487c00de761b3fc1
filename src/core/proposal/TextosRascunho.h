#pragma once

#include "core/common/Aviso.h"

#include <QDateTime>
#include <QString>

// What the person reads about the draft of the typed work; tests compare against these.
namespace TextosRascunho {

inline const QString Titulo = QString::fromUtf16(TituloAtencao);

// "Recuperar os valores digitados em 21/12/2026 14:05?" (Sim / Não, "Não" the default).
QString PerguntaRecuperacao(const QDateTime& ultimaAlteracao);
// A draft whose end does not read: what came before the fault can still be put back.
QString PerguntaRecuperacaoParcial(const QDateTime& ultimaAlteracao);
// A draft of which nothing reads: it is discarded.
inline const QString RascunhoIlegivel = QStringLiteral(
    "O rascunho dos valores digitados neste arquivo está danificado e não pode ser recuperado. Ele será descartado.");
// A change that could not be kept: `motivo` says why ("o disco está cheio", ...).
QString NaoGuardou(const QString& motivo);

// dd/MM/yyyy HH:mm, as the screens write dates, whatever the machine's settings.
QString DataHora(const QDateTime& quando);

} // namespace TextosRascunho
