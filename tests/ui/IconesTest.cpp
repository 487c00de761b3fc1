#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace {

// The desktop icons are made from the program's icon (tools/gera-icones.sh) and committed:
// each must still be that icon. A cell of the icon whose neighbours all share its colour
// keeps that colour at its centre at any size, whatever the scaling filter did at the edges.
class IconesTest : public testing::TestWithParam<int> {
protected:
    static QString Recurso(const QString& nome) { return QDir(QStringLiteral(MERO_RECURSOS)).filePath(nome); }
};

TEST_P(IconesTest, PngEhOIconeDoPrograma)
{
    const int tamanho = GetParam();
    const QImage ico(Recurso(QStringLiteral("mero.ico")));
    ASSERT_FALSE(ico.isNull());
    ASSERT_EQ(ico.size(), QSize(32, 32));
    const QImage png(Recurso(QStringLiteral("icones/mero-%1.png").arg(tamanho)));
    ASSERT_FALSE(png.isNull());
    ASSERT_EQ(png.size(), QSize(tamanho, tamanho));

    int conferidas = 0;
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            const QRgb cor = ico.pixel(x, y);
            bool uniforme = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) uniforme = uniforme && ico.pixel(x + dx, y + dy) == cor;
            if (!uniforme) continue;
            const int px = int((x + 0.5) * tamanho / 32), py = int((y + 0.5) * tamanho / 32);
            const QRgb vista = png.pixel(px, py);
            EXPECT_LE(std::abs(qRed(vista) - qRed(cor)) + std::abs(qGreen(vista) - qGreen(cor))
                          + std::abs(qBlue(vista) - qBlue(cor)) + std::abs(qAlpha(vista) - qAlpha(cor)),
                      12)
                << "célula " << x << "," << y << " no PNG de " << tamanho;
            ++conferidas;
        }
    }
    // The icon's bars are three cells high, so their middle row is compared too.
    EXPECT_GT(conferidas, 500);
}

INSTANTIATE_TEST_SUITE_P(TamanhosUsuais, IconesTest, testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

} // namespace
