/*
 * Supplies the screens' fonts and shrinks label captions that are too wide. AjustaALargura leaves
 * a mark on each label it fits, and ReajustaRotulos uses that mark to find them again.
 */
#include "ui/platform/Fontes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVariant>

namespace Fontes {

namespace {
constexpr const char* kAjustado = "mero_fontes_ajustado";
} // namespace

QFont Padrao()
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    return f;
}

QFont Tamanho(double pontos, bool negrito)
{
    // Starts from the application's current font, not from Padrao, so it follows whatever was set
    // there.
    QFont f = QApplication::font();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

void AjustaALargura(QLabel& rotulo)
{
    QFont f = rotulo.font();
    const int largura = rotulo.width() - 2 * rotulo.margin();
    // The size is tested before each step, so from 8.25 the last one possible is 5.75, reached
    // from 6.25. A text still too wide then stays so.
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(rotulo.text()) > largura)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    rotulo.setFont(f);
    rotulo.setProperty(kAjustado, true);
}

void ReajustaRotulos(QWidget& tela)
{
    for (QLabel* rotulo : tela.findChildren<QLabel*>())
        if (rotulo->property(kAjustado).toBool()) AjustaALargura(*rotulo);
}

} // namespace Fontes
