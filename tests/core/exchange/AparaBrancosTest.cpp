#include "core/exchange/RegistroItem.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QByteArrayView AparaUmAUm(QByteArrayView b)
{
    qsizetype i = 0;
    qsizetype f = b.size();
    while (f > i && b[f - 1] == ' ') --f;
    while (i < f && b[i] == ' ') ++i;
    return b.sliced(i, f - i);
}

// A padded field is searched for its last text walking forward in blocks: text that ends
// anywhere in the field — inside a block, on a block's edge, in the short stretch before
// the last block — and blank runs inside the text, are all found as a byte-by-byte trim
// finds them.
TEST(AparaBrancosFrenteTest, FimDoTextoEmQualquerLugarDoCampo)
{
    QRandomGenerator g(20260102);
    for (const qsizetype largura : {128, 129, 191, 192, 200, 255, 256, 800, 8000}) {
        for (qsizetype fimTexto = 0; fimTexto <= largura; fimTexto += (fimTexto < 300 ? 1 : 37)) {
            QByteArray b(largura, ' ');
            for (qsizetype k = 0; k < fimTexto; ++k) b[k] = g.bounded(4) == 0 ? ' ' : char('a' + g.bounded(26));
            if (fimTexto > 0) b[fimTexto - 1] = 'z';
            const QByteArrayView esperado = AparaUmAUm(b);
            const QByteArrayView feito = AparaBrancos(b);
            ASSERT_EQ(feito.data() - b.constData(), esperado.data() - b.constData())
                << "largura " << largura << " fim do texto " << fimTexto;
            ASSERT_EQ(feito.size(), esperado.size()) << "largura " << largura << " fim do texto " << fimTexto;
        }
    }
}

} // namespace
