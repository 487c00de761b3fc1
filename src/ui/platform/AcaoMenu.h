#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// One entry of a child screen's own menu. The menu shows in the main window's bar, so the
// action is also added to the screen itself with a widget-with-children context: its key
// works wherever the focus is on that screen, and only there.
QAction* AcrescentaAcaoMenu(QWidget& tela, QMenu& menu, const char* nome, const QString& texto,
                            const QKeySequence& atalho);
