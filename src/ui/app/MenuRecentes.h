#pragma once

#include <QMenu>

class Interacao;
class Preferencias;

// "Abrir recente": the quotations opened last, the newest first, read again each time the
// menu opens. Choosing one that is still there asks for it to be opened (escolhido); one
// that is gone is taken out of the list, and the person is told.
class MenuRecentes final : public QMenu {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuRecentes)
public:
    MenuRecentes(Preferencias& preferencias, Interacao& interacao, QWidget* parent = nullptr);

    // Fills the menu from the settings (also done each time it opens).
    void Atualiza();
    // What choosing the entry of that path does.
    void Escolhe(const QString& caminho);

signals:
    void escolhido(const QString& caminho);

private:
    Preferencias& m_preferencias;
    Interacao& m_interacao;
};
