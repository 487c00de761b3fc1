#pragma once

#include "core/common/EstadoControles.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>


// Shows a screen model's control states on the widgets that carry the same object names:
// shown or hidden, enabled or not, and for the controls whose state the model holds, the
// text (label, field, masked field, long text), the selection of an option or a check box,
// a list box's entries and choice, a tab control's page and a box's background colour.
// Only what differs is touched, so applying it after every event keeps the caret, the
// selection and the scroll position of the fields.
class EspelhoTela final {
public:
    // Whose background colours the boxes show: the model's (a screen that highlights its
    // boxes), or the style's (a screen that holds no colours, whose disabled boxes keep
    // the style's grey).
    enum class Cores { DoModelo, DoEstilo };
    explicit EspelhoTela(Cores cores = Cores::DoModelo) : m_cores(cores) {}

    // The widget's object name must already be set: it is the control's name in the model.
    void Registra(QWidget* widget);
    void Aplica(const EstadoControles& estado);

    // A screen whose controls are an enumeration: the widget shows the state of control
    // `controle` (its value in the enumeration), whatever its object name.
    void Registra(QWidget* widget, int controle);
    template <typename Enumeracao, int N>
    void Aplica(const EstadoControlesTipados<Enumeracao, N>& estado)
    {
        AplicaIndexados(estado.Estados().data(), N);
    }

    QWidget* Widget(const QString& nome) const;
    QWidget* Widget(int controle) const;

private:
    enum class Tipo { Outro, Rotulo, Linha, Mascara, TextoLongo, Opcao, Marca, Lista, Abas };
    struct Controle {
        QPointer<QWidget> widget;
        QString nome;
        int indice = -1; // the control's value in a screen's enumeration, -1 when named
        Tipo tipo = Tipo::Outro;
        // What a long text was last given, so it is not read back out of the document.
        QString textoLongo;
    };

    void AplicaEstado(Controle& controle, const EstadoControle& estado);
    void AplicaUm(Controle& controle, const EstadoControle* doModelo);
    void AplicaIndexados(const EstadoControle* estados, int quantos);

    Cores m_cores;
    std::vector<Controle> m_controles;
};
