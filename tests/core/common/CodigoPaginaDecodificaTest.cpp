#include "TabelaWindows1252.h"
#include "core/common/CodigoPagina.h"

#include <gtest/gtest.h>

namespace {

// Decoding takes a short way for text without bytes 0x80-0x9F: whatever the byte and
// wherever it stands among the eight-byte steps of that check, the text is what the code
// page's table makes of the same bytes, character by character.
TEST(CodigoPaginaDecodificaTest, IgualATabelaDoCodigoParaTodoByteEmQualquerPosicao)
{
    for (int v = 0; v < 256; ++v) {
        for (const qsizetype p : {0, 5, 7, 8, 15, 16, 20}) {
            QByteArray b("abcdefghijklmnopqrstu");
            b[p] = char(v);
            QString esperado;
            for (const char c : b) esperado.append(QChar(TabelaWindows1252::Caractere(static_cast<unsigned char>(c))));
            EXPECT_EQ(CodigoPagina::Decodifica(b), esperado) << "byte " << v << " posicao " << p;
        }
    }
    EXPECT_EQ(CodigoPagina::Decodifica(QByteArray("\x80\x9F\xE9", 3)), QStringLiteral("€Ÿé"));
    EXPECT_TRUE(CodigoPagina::Decodifica({}).isEmpty());
}

} // namespace

namespace {

// Text is written eight plain characters at a time: wherever an accented letter, a
// character the code page lacks or a surrogate pair falls among those steps, and whatever
// the width, the bytes are those of writing each character on its own.
TEST(CodigoPaginaCodificaTest, IgualAEscreverCaractereACaractere)
{
    const QString base = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ");
    const QString especiais[] = {QStringLiteral("é"), QStringLiteral("€"), QStringLiteral("ł"), QStringLiteral("😀"),
                                 QStringLiteral("\u0080"), QStringLiteral("ÿ")};
    for (const QString& especial : especiais) {
        for (qsizetype p = 0; p <= 20; ++p) {
            QString t = base;
            t.insert(p, especial);
            QByteArray esperado;
            for (qsizetype k = 0; k < t.size(); ++k) {
                const qsizetype tamanho = t[k].isHighSurrogate() && k + 1 < t.size() ? 2 : 1;
                char b;
                CodigoPagina::CodificaEm(QStringView(t).sliced(k, tamanho), &b, 1);
                esperado += b;
                k += tamanho - 1;
            }
            for (const qsizetype largura : {qsizetype(3), qsizetype(8), qsizetype(13), esperado.size(), qsizetype(80)}) {
                QByteArray feito(largura, '\xAA');
                CodigoPagina::CodificaEm(t, feito.data(), largura);
                const QByteArray certo = esperado.left(largura) + QByteArray(qMax<qsizetype>(0, largura - esperado.size()), ' ');
                EXPECT_EQ(feito, certo) << "especial " << especial.toStdString() << " posicao " << p << " largura " << largura;
            }
        }
    }
}

} // namespace
