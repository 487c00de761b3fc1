#include "ui/papel/FontesPapel.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString Registra()
{
    QString familia;
    for (const char* face : {":/papel/fontes/LiberationSans-Regular.ttf", ":/papel/fontes/LiberationSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face));
        const QStringList familias = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!familias.isEmpty()) familia = familias.first();
    }
    // Without the compiled-in faces (a broken build) the system's sans serif still prints.
    return familia.isEmpty() ? QStringLiteral("Sans Serif") : familia;
}

} // namespace

namespace FontesPapel {

QString Familia()
{
    static const QString familia = Registra();
    return familia;
}

QFont Fonte(double pontos, bool negrito)
{
    QFont f(Familia());
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setStyleHint(QFont::SansSerif);
    // Kerning off and no hinting: the widths measured are the widths printed, at any resolution.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace FontesPapel
