/*
 * A drop-down list that announces its opening first, so that a listener can refill it.
 */
#include "ListaSuspensa.h"

#include <QAbstractItemView>

ListaSuspensa::ListaSuspensa(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // Long lists scroll rather than cover the screen.
    setMaxVisibleItems(12);
}

void ListaSuspensa::DefineLarguraLista(int pixels)
{
    m_larguraLista = pixels;
    view()->setMinimumWidth(pixels);
}

void ListaSuspensa::showPopup()
{
    // Directly connected slots finish before the base class opens the popup, so it shows what they
    // loaded.
    emit abrindo();
    if (m_larguraLista > 0) view()->setMinimumWidth(m_larguraLista);
    QComboBox::showPopup();
}
