#pragma once

class QMenu;

// A child screen with a menu of its own ("&Arquivos"). While such a screen is the active
// child, the main window's menu bar shows that menu in place of "&Movimentação".
// The screen widget (the one given to MDIPrincipal::MostraTela) inherits this as well as
// QWidget and keeps owning its menu.
class TelaComMenu {
public:
    virtual ~TelaComMenu() = default;
    virtual QMenu* MenuDaTela() const = 0;
};
