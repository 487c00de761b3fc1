/*
 * Fills one value into fixed Portuguese sentences about the draft; both recovery questions pass
 * their date through DataHora, so they show it in one form.
 */
#include "core/proposal/TextosRascunho.h"

namespace TextosRascunho {

// 21 December 2026 at 14:05 gives "21/12/2026 14:05"; an invalid date gives an empty string.
QString DataHora(const QDateTime& quando) { return quando.toString(QStringLiteral("dd/MM/yyyy HH:mm")); }

QString PerguntaRecuperacao(const QDateTime& ultimaAlteracao)
{
    return QStringLiteral("Recuperar os valores digitados em %1?").arg(DataHora(ultimaAlteracao));
}

QString PerguntaRecuperacaoParcial(const QDateTime& ultimaAlteracao)
{
    return QStringLiteral("O rascunho dos valores digitados neste arquivo está danificado no fim. "
                          "Recuperar o que foi possível ler, digitado até %1?")
        .arg(DataHora(ultimaAlteracao));
}

QString NaoGuardou(const QString& motivo)
{
    return QStringLiteral("Não foi possível guardar o rascunho dos valores digitados: %1.").arg(motivo);
}

} // namespace TextosRascunho
