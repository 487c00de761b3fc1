/*
 * Keeps a list of registered widgets, each with the kind found once at registration, and copies
 * the model's states onto them. Both forms of Aplica only differ in how they find a control's
 * state, by name or by index, and then meet in AplicaUm. That handles visibility and enabling for
 * every live widget, and passes on to AplicaEstado for the content of the kinds it knows. Nothing
 * is read back into the model here.
 */
#include "ui/platform/EspelhoTela.h"

#include "ui/platform/CampoMascarado.h"
#include "core/common/EstadoControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The background of a box: the base of what is typed in, and the face of a list box
// that is not typed in.
void AplicaCor(QWidget& w, QRgb cor)
{
    const QColor alvo = QColor::fromRgba(cor);
    // Setting a palette makes the widget update itself, so it is skipped when both roles already
    // have the colour.
    if (w.palette().color(QPalette::Base) == alvo && w.palette().color(QPalette::Button) == alvo) return;
    QPalette p = w.palette();
    p.setColor(QPalette::Base, alvo);
    p.setColor(QPalette::Button, alvo);
    w.setPalette(p);
}

} // namespace

void EspelhoTela::Registra(QWidget* widget)
{
    Controle c;
    c.widget = widget;
    c.nome = widget->objectName();
    // The masked field is itself a QLineEdit, so it must be tested first or it would be filled as
    // a plain line. A widget that matches none of the classes stays Outro: it is still shown,
    // hidden and enabled, but its content is left alone.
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
    else if (qobject_cast<QCheckBox*>(widget))
        c.tipo = Tipo::Marca;
    else if (qobject_cast<QComboBox*>(widget))
        c.tipo = Tipo::Lista;
    else if (qobject_cast<QTabWidget*>(widget))
        c.tipo = Tipo::Abas;
    m_controles.push_back(std::move(c));
}

void EspelhoTela::Registra(QWidget* widget, int controle)
{
    // The name is recorded as well, so a control registered by index can still be found through
    // either Widget.
    Registra(widget);
    m_controles.back().indice = controle;
}

QWidget* EspelhoTela::Widget(int controle) const
{
    // The first match wins, and the answer is also null when the registered widget has since been
    // destroyed.
    for (const Controle& c : m_controles)
        if (c.indice == controle) return c.widget;
    return nullptr;
}

QWidget* EspelhoTela::Widget(const QString& nome) const
{
    for (const Controle& c : m_controles)
        if (c.nome == nome) return c.widget;
    return nullptr;
}

void EspelhoTela::Aplica(const EstadoControles& estado)
{
    for (Controle& c : m_controles) AplicaUm(c, estado.Procura(c.nome));
}

void EspelhoTela::AplicaIndexados(const EstadoControle* estados, int quantos)
{
    // An index of -1 or one beyond the array gives no state, so AplicaUm falls back to the default
    // one.
    for (Controle& c : m_controles)
        AplicaUm(c, c.indice >= 0 && c.indice < quantos ? &estados[c.indice] : nullptr);
}

void EspelhoTela::AplicaUm(Controle& c, const EstadoControle* doModelo)
{
    QWidget* w = c.widget;
    // The QPointer turns null when the widget is destroyed, so its entry may stay in the list.
    if (!w) return;
    static const EstadoControle semEstado;
    const EstadoControle& e = doModelo != nullptr ? *doModelo : semEstado;
    // isHidden is the widget's own flag. isVisible would also be false while a parent or another
    // tab page hides it, and the comparison would then call setVisible on every pass.
    if (w->isHidden() == e.visivel) w->setVisible(e.visivel);
    // Only this widget's own switch: a control inside a disabled frame keeps its own.
    if (w->testAttribute(Qt::WA_ForceDisabled) == e.habilitado) w->setEnabled(e.habilitado);
    // Fixed captions are not the model's: it holds no state for them.
    if (c.tipo != Tipo::Outro && doModelo != nullptr) AplicaEstado(c, e);
}

void EspelhoTela::AplicaEstado(Controle& c, const EstadoControle& e)
{
    // Takes the place of the file-level function inside this method, so that with Cores::DoEstilo
    // no box gets a colour from the model.
    const auto AplicaCor = [this](QWidget& w, QRgb cor) {
        if (m_cores == Cores::DoModelo) ::AplicaCor(w, cor);
    };
    // The static casts below rely on `tipo` having been set in Registra by a cast to the same
    // class.
    switch (c.tipo) {
    case Tipo::Rotulo: {
        auto* rotulo = static_cast<QLabel*>(c.widget.data());
        if (rotulo->text() != e.texto) rotulo->setText(e.texto);
        break;
    }
    case Tipo::Linha: {
        auto* linha = static_cast<QLineEdit*>(c.widget.data());
        // setText moves the caret to the end, so it is called only for a text that differs.
        if (linha->text() != e.texto) linha->setText(e.texto);
        AplicaCor(*linha, e.corFundo);
        break;
    }
    case Tipo::Mascara: {
        auto* campo = static_cast<CampoMascarado*>(c.widget.data());
        if (campo->TextoExibido() != e.texto) campo->DefineTextoExibido(e.texto);
        AplicaCor(*campo, e.corFundo);
        break;
    }
    case Tipo::TextoLongo:
        // The document is read only when the model's text has changed since the last pass. If the
        // person typed that text, the widget already holds it and is not refilled, which keeps the
        // caret and the scroll position.
        if (c.textoLongo != e.texto) {
            c.textoLongo = e.texto;
            auto* texto = static_cast<QPlainTextEdit*>(c.widget.data());
            if (texto->toPlainText() != e.texto) texto->setPlainText(e.texto);
        }
        AplicaCor(*c.widget, e.corFundo);
        break;
    case Tipo::Opcao: {
        auto* opcao = static_cast<QRadioButton*>(c.widget.data());
        if (opcao->isChecked() == e.marcado) break;
        // An exclusive option cannot be switched off by itself; its partner switches it
        // off when that one is selected, but the model may say both are off.
        const bool exclusiva = opcao->autoExclusive();
        if (!e.marcado) opcao->setAutoExclusive(false);
        opcao->setChecked(e.marcado);
        // The exclusivity is put back at once, so the option again works with its partners.
        opcao->setAutoExclusive(exclusiva);
        break;
    }
    case Tipo::Marca: {
        auto* marca = static_cast<QCheckBox*>(c.widget.data());
        if (marca->isChecked() != e.marcado) marca->setChecked(e.marcado);
        break;
    }
    case Tipo::Lista: {
        auto* lista = static_cast<QComboBox*>(c.widget.data());
        // Clearing and refilling the list changes the current index, and with the signals on, the
        // screen's handlers would take that for a choice by the person.
        const QSignalBlocker quieto(lista);
        QStringList atuais;
        for (int i = 0; i < lista->count(); ++i) atuais.append(lista->itemText(i));
        if (atuais != e.itens) {
            lista->clear();
            lista->addItems(e.itens);
        }
        // No entry is chosen for an empty text or one not in the list. With the entries "A" and
        // "B", "B" gives 1 and "C" gives -1. This also undoes the first entry that Qt selects by
        // itself when an empty list is filled.
        const int indice = e.texto.isEmpty() ? -1 : int(e.itens.indexOf(e.texto));
        if (lista->currentIndex() != indice) lista->setCurrentIndex(indice);
        AplicaCor(*lista, e.corFundo);
        break;
    }
    case Tipo::Abas: {
        auto* abas = static_cast<QTabWidget*>(c.widget.data());
        if (abas->currentIndex() != e.pagina) abas->setCurrentIndex(e.pagina);
        break;
    }
    case Tipo::Outro:
        break;
    }
}
