#pragma once

#include <QComboBox>

// A drop-down list box: the person picks one entry of its list or none. It says when its
// drop-down part is about to open, so the screen can load the list again first, and its
// drop-down part may be wider than the box.
class ListaSuspensa final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListaSuspensa)
public:
    explicit ListaSuspensa(QWidget* parent = nullptr);

    // In pixels; 0 keeps the drop-down as wide as the box.
    void DefineLarguraLista(int pixels);
    int LarguraLista() const { return m_larguraLista; }

    void showPopup() override;

signals:
    void abrindo();

private:
    int m_larguraLista = 0;
};
