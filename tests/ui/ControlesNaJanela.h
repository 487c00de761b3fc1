#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// Whether a screen is all on a main window of a given size: what the person can reach.
namespace ControlesNaJanela {

inline std::string Nome(const QWidget* w)
{
    const QString classe = QString::fromLatin1(w->metaObject()->className());
    return QStringLiteral("%1 (%2)").arg(w->objectName(), classe).toStdString();
}

inline QRect NaJanela(const QWidget& w, const QWidget& principal)
{
    return QRect(w.mapTo(&principal, QPoint(0, 0)), w.size());
}

// Every widget of the child window that shows lies inside the main window; one the person
// works with (it takes the focus) is also inside every frame around it, so no frame, and no
// area scrolled away, hides part of it.
inline void EsperaTudoNaJanela(const QWidget& principal, QWidget& janela)
{
    QList<QWidget*> widgets = janela.findChildren<QWidget*>();
    widgets.prepend(&janela);
    int vistos = 0;
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(&principal)) continue;
        ++vistos;
        const QRect r = NaJanela(*w, principal);
        EXPECT_TRUE(principal.rect().contains(r))
            << Nome(w) << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        if (w->focusPolicy() == Qt::NoFocus) continue;
        for (const QWidget* quadro = w->parentWidget(); quadro && quadro != &principal; quadro = quadro->parentWidget())
            EXPECT_TRUE(NaJanela(*quadro, principal).contains(r)) << Nome(w) << " cut by " << Nome(quadro);
    }
    // A screen that showed nothing would pass the loop above.
    EXPECT_GT(vistos, 10);
}

} // namespace ControlesNaJanela
