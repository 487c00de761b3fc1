/*
 * Creates one action owned by the menu and shares it with the screen, so the menu entry and the
 * key trigger the same QAction.
 */
#include "ui/platform/AcaoMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QAction* AcrescentaAcaoMenu(QWidget& tela, QMenu& menu, const char* nome, const QString& texto,
                            const QKeySequence& atalho)
{
    QAction* acao = menu.addAction(texto);
    acao->setObjectName(QString::fromLatin1(nome));
    acao->setShortcut(atalho);
    acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tela.addAction(acao);
    return acao;
}
