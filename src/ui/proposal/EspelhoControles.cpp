#include "ui/proposal/EspelhoControles.h"

#include "core/common/EstadoControles.h"
#include "ui/platform/CampoMascarado.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

void EspelhoControles::Registra(QWidget* widget)
{
    Controle c;
    c.widget = widget;
    c.nome = widget->objectName();
    if (qobject_cast<CampoMascarado*>(widget))
        c.tipo = Tipo::Mascara;
    else if (qobject_cast<QLineEdit*>(widget))
        c.tipo = Tipo::Linha;
    else if (qobject_cast<QLabel*>(widget))
        c.tipo = Tipo::Rotulo;
    else if (qobject_cast<QPlainTextEdit*>(widget))
        c.tipo = Tipo::TextoLongo;
    else if (qobject_cast<QRadioButton*>(widget))
        c.tipo = Tipo::Opcao;
    m_controles.push_back(std::move(c));
}

QWidget* EspelhoControles::Widget(const QString& nome) const
{
    for (const Controle& c : m_controles)
        if (c.nome == nome) return c.widget;
    return nullptr;
}

void EspelhoControles::Aplica(const EstadoControles& estado)
{
    for (Controle& c : m_controles) {
        QWidget* w = c.widget;
        if (!w) continue;
        const EstadoControle& e = estado[c.nome];
        if (w->isHidden() == e.visivel) w->setVisible(e.visivel);
        // Only this widget's own switch: a control inside a disabled frame keeps its own.
        if (w->testAttribute(Qt::WA_ForceDisabled) == e.habilitado) w->setEnabled(e.habilitado);
        // Fixed captions are not the model's: it holds no text for them.
        if (c.tipo != Tipo::Outro && estado.Contem(c.nome)) AplicaTexto(c, e.texto, e.marcado);
    }
}

void EspelhoControles::AplicaTexto(Controle& c, const QString& texto, bool marcado)
{
    switch (c.tipo) {
    case Tipo::Rotulo: {
        auto* rotulo = static_cast<QLabel*>(c.widget.data());
        if (rotulo->text() != texto) rotulo->setText(texto);
        break;
    }
    case Tipo::Linha: {
        auto* linha = static_cast<QLineEdit*>(c.widget.data());
        if (linha->text() != texto) linha->setText(texto);
        break;
    }
    case Tipo::Mascara: {
        auto* campo = static_cast<CampoMascarado*>(c.widget.data());
        if (campo->TextoExibido() != texto) campo->DefineTextoExibido(texto);
        break;
    }
    case Tipo::TextoLongo:
        if (c.textoLongo != texto) {
            c.textoLongo = texto;
            static_cast<QPlainTextEdit*>(c.widget.data())->setPlainText(texto);
        }
        break;
    case Tipo::Opcao: {
        auto* opcao = static_cast<QRadioButton*>(c.widget.data());
        if (opcao->isChecked() == marcado) break;
        // An exclusive option cannot be switched off by itself; its partner switches it
        // off when that one is selected, but the model may say both are off.
        const bool exclusiva = opcao->autoExclusive();
        if (!marcado) opcao->setAutoExclusive(false);
        opcao->setChecked(marcado);
        opcao->setAutoExclusive(exclusiva);
        break;
    }
    case Tipo::Outro:
        break;
    }
}
