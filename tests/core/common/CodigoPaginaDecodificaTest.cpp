#include "common/CodigoPagina.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Decoding takes a short way for text without bytes 0x80-0x9F: whatever the byte and
// wherever it stands among the eight-byte steps of that check, the text is what Qt's own
// Windows-1252 converter makes of the same bytes.
TEST(CodigoPaginaDecodificaTest, IgualAoConversorDoQtParaTodoByteEmQualquerPosicao)
{
    for (int v = 0; v < 256; ++v) {
        for (const qsizetype p : {0, 5, 7, 8, 15, 16, 20}) {
            QByteArray b("abcdefghijklmnopqrstu");
            b[p] = char(v);
            QStringDecoder conversor("windows-1252");
            const QString esperado = conversor.decode(b);
            // The five bytes the code page leaves undefined have no single character in
            // every converter; those must at least keep the width.
            if (esperado.size() != b.size()) {
                EXPECT_EQ(CodigoPagina::Decodifica(b).size(), b.size()) << "byte " << v;
                continue;
            }
            EXPECT_EQ(CodigoPagina::Decodifica(b), esperado) << "byte " << v << " posicao " << p;
        }
    }
    EXPECT_EQ(CodigoPagina::Decodifica(QByteArray("\x80\x9F\xE9", 3)), QStringLiteral("€Ÿé"));
    EXPECT_TRUE(CodigoPagina::Decodifica({}).isEmpty());
}

} // namespace
