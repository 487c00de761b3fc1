#pragma once

#include <QWidget>

#include <functional>

// An empty work screen with a name, a caption and a size, that runs a given action when it
// is closed. It holds the place of a screen still to come, so the road between the screens
// already works.
class TelaProvisoria final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TelaProvisoria)
public:
    TelaProvisoria(const QString& nome, const QString& titulo, QSize tamanho, QWidget* parent = nullptr);

    void AoFechar(std::function<void()> acao) { m_aoFechar = std::move(acao); }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    std::function<void()> m_aoFechar;
};
