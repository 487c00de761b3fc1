#pragma once

#include <QDialog>

class QTextBrowser;

// "Como usar": the guide that comes inside the program, in a window of ours that stays
// beside the screens while the person works (not modal); Esc or "Fechar" closes it.
class JanelaAjuda final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JanelaAjuda)
public:
    explicit JanelaAjuda(QWidget* parent = nullptr);

    QTextBrowser* Texto() const { return m_texto; }

private:
    QTextBrowser* m_texto;
};
