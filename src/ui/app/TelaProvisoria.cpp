/*
 * A blank fixed-size widget that runs a stored action, if one was set, once the base class has
 * accepted its close.
 */
#include "TelaProvisoria.h"

#include <QCloseEvent>

TelaProvisoria::TelaProvisoria(const QString& nome, const QString& titulo, QSize tamanho, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setFixedSize(tamanho);
}

void TelaProvisoria::closeEvent(QCloseEvent* evento)
{
    QWidget::closeEvent(evento);
    if (evento->isAccepted() && m_aoFechar) m_aoFechar();
}
