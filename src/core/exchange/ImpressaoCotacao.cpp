/*
 * Takes a fingerprint of a file and later compares it with a fresh one. MesmaCotacao rules out a
 * changed length or time first, then calls TiraImpressao again in the recorded layout and compares
 * the results. An early exit leaves valida false, so a fingerprint that could not be completed
 * never matches a valid one.
 */
#include "core/exchange/ImpressaoCotacao.h"

#include "core/exchange/LeitorArquivoItens.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

ImpressaoCotacao TiraImpressao(const QString& caminho, LayoutItem layout, QByteArray* ultimo)
{
    ImpressaoCotacao impressao;
    const QFileInfo info(caminho);
    if (!info.isFile()) return impressao;
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, layout) || leitor.TamanhoArquivo() == 0) return impressao;
    QCryptographicHash resumo(QCryptographicHash::Sha1);
    const QByteArrayView primeiro = leitor.Vista(1);
    if (primeiro.isEmpty()) return impressao;
    // Hashed before the next Vista call, so nothing depends on the first view outliving it.
    resumo.addData(primeiro);
    // In a file of one record this is the same record again, and it enters the digest twice.
    const QByteArrayView fim = leitor.Vista(leitor.TotRegistros());
    if (fim.isEmpty()) return impressao;
    resumo.addData(fim);
    // Filled before any comparison, so a caller of MesmaCotacao may receive a record even when the
    // answer is false.
    if (ultimo != nullptr) *ultimo = fim.toByteArray();
    impressao.layout = layout;
    impressao.tamanho = leitor.TamanhoArquivo();
    impressao.modificacao = info.lastModified().toMSecsSinceEpoch();
    impressao.resumo = resumo.result();
    impressao.valida = true;
    return impressao;
}

bool MesmaCotacao(const QString& caminho, const ImpressaoCotacao& impressao, QByteArray* ultimo)
{
    if (!impressao.valida) return false;
    // The length and the time first: a file that changed nearly always shows it there, and
    // costs no reading.
    const QFileInfo info(caminho);
    if (!info.isFile() || info.size() != impressao.tamanho
        || info.lastModified().toMSecsSinceEpoch() != impressao.modificacao)
        return false;
    return TiraImpressao(caminho, impressao.layout, ultimo) == impressao;
}
