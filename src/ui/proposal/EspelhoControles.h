#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class EstadoControles;

// Shows a screen model's control states on the widgets that carry the same object names:
// shown or hidden, enabled or not, and, for the controls whose text the model holds, the
// text (label caption, field text, masked field's displayed text, long text) or the
// option's selection. Only what differs is touched, so applying it after every event
// keeps the caret, the selection and the scroll position of the fields.
class EspelhoControles final {
public:
    // The widget's object name must already be set: it is the control's name in the model.
    void Registra(QWidget* widget);
    void Aplica(const EstadoControles& estado);

    QWidget* Widget(const QString& nome) const;

private:
    enum class Tipo { Outro, Rotulo, Linha, Mascara, TextoLongo, Opcao };
    struct Controle {
        QPointer<QWidget> widget;
        QString nome;
        Tipo tipo = Tipo::Outro;
        // What a long text was last given, so it is not read back out of the document.
        QString textoLongo;
    };

    static void AplicaTexto(Controle& controle, const QString& texto, bool marcado);

    std::vector<Controle> m_controles;
};
