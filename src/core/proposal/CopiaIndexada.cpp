/*
 * Indexes the working copy in one pass, so that later lookups need no scan.
 */
#include "CopiaIndexada.h"

#include "ColunasProposta.h"
#include "common/NumeroTexto.h"

CopiaIndexada::CopiaIndexada(const TabelaTexto& copia)
{
    m_linhas.reserve(copia.LinhasItens());
    // Row 0 is never indexed, which lets Linha return 0 for no match.
    for (int l = 1; l < copia.Linhas(); ++l) {
        const auto chave = qMakePair(NumeroTexto::LeInteiroInicial(copia.Texto(l, ColCopia::Lote)),
                                     copia.Texto(l, ColCopia::Seq));
        if (!m_linhas.contains(chave)) m_linhas.insert(chave, l);
    }
}

int CopiaIndexada::Linha(qint64 lote, const QString& seq) const
{
    return m_linhas.value(qMakePair(lote, seq), 0);
}
