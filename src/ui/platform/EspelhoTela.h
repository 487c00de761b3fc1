#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class EstadoControles;

// Shows a screen model's control states on the widgets that carry the same object names:
// shown or hidden, enabled or not, and for the controls whose state the model holds, the
// text (label, field, masked field, long text), the selection of an option or a check box,
// a list box's entries and choice, a tab control's page and a box's background colour.
// Only what differs is touched, so applying it after every event keeps the caret, the
// selection and the scroll position of the fields.
class EspelhoTela final {
public:
    // The widget's object name must already be set: it is the control's name in the model.
    void Registra(QWidget* widget);
    void Aplica(const EstadoControles& estado);

    QWidget* Widget(const QString& nome) const;

private:
    enum class Tipo { Outro, Rotulo, Linha, Mascara, TextoLongo, Opcao, Marca, Lista, Abas };
    struct Controle {
        QPointer<QWidget> widget;
        QString nome;
        Tipo tipo = Tipo::Outro;
        // What a long text was last given, so it is not read back out of the document.
        QString textoLongo;
    };

    static void AplicaEstado(Controle& controle, const EstadoControles& estado);

    std::vector<Controle> m_controles;
};
