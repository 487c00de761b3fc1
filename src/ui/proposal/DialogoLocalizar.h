#pragma once

#include <QDialog>

class QLineEdit;

// "Localizar item": asks for the piece of code or description to look for. It keeps the
// last text, offered again (selected) the next time it opens. The proposal window does the
// finding when the person confirms.
class DialogoLocalizar final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogoLocalizar)
public:
    explicit DialogoLocalizar(QWidget* parent = nullptr);

    // Opens over its window without stopping the event loop; `accepted` follows a confirm.
    void Abre();
    QString Texto() const;

private:
    QLineEdit* m_texto;
};
