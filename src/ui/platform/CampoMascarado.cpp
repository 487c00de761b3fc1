/*
 * A line edit that keeps our own mask beside the Qt mask made from it. Qt handles the typing, a
 * validator narrows what the places accept, and the telephone mode swaps masks as the number of
 * digits changes. Typed edits are announced through textoExibidoEditado after any mask change, so
 * listeners get the final text. Changes made by the program do not raise it.
 */
#include "CampoMascarado.h"

#include "common/Mascaras.h"

#include <QKeyEvent>
#include <QValidator>

namespace {

// Qt's mask takes any Unicode letter or number in its places ("ç", "²", Arabic digits);
// ours take ASCII only. An edit that puts anything else in a place is refused whole, as a
// key the place does not take.
class SoOQueOLugarToma final : public QValidator {
public:
    explicit SoOQueOLugarToma(CampoMascarado* campo) : QValidator(campo), m_campo(*campo) {}

    // Compares the text with the mask position by position. A typed character passes only if
    // NoLugar gives it back unchanged; blanks are passed over, so a half-filled field is still
    // acceptable.
    State validate(QString& texto, int&) const override
    {
        const QString& mascara = m_campo.Mascara();
        // Positions line up only when both lengths agree, so a text of another length is not
        // judged here.
        if (texto.size() != mascara.size()) return Acceptable;
        for (qsizetype i = 0; i < texto.size(); ++i)
            if (Mascaras::EhLugar(mascara[i]) && texto[i] != Mascaras::Marcador
                && Mascaras::NoLugar(mascara[i], texto[i]) != texto[i])
                return Invalid;
        return Acceptable;
    }

private:
    const CampoMascarado& m_campo;
};

} // namespace

CampoMascarado::CampoMascarado(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new SoOQueOLugarToma(this));
    // textEdited comes from the person's edits only, not from setText, so the setText in
    // AjustaTelefone does not bring control back here.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_telefone) AjustaTelefone();
        emit textoExibidoEditado(displayText());
    });
}

CampoMascarado::CampoMascarado(QStringView mascara, QWidget* parent) : CampoMascarado(parent)
{
    DefineMascara(mascara);
}

void CampoMascarado::DefineMascara(QStringView mascara)
{
    // The validator, Digitos and Vazio all read m_mascara, so it must change together with the Qt
    // mask.
    m_mascara = mascara.toString();
    setInputMask(MascaraQt(mascara));
}

void CampoMascarado::DefineTelefone()
{
    m_telefone = true;
    DefineMascara(Mascaras::MascaraTelefone);
}

void CampoMascarado::AjustaTelefone()
{
    const QString exibido = Mascaras::TelefoneExibido(displayText());
    const QString mascara = Mascaras::MascaraTelefonePara(Mascaras::Digitos(exibido).size()).toString();
    // While the digit count still fits the current mask nothing is rewritten, so the caret stays
    // where the person is editing.
    if (mascara == m_mascara) return;
    DefineMascara(mascara);
    setText(exibido);
    setCursorPosition(int(displayText().size()));
}

void CampoMascarado::keyPressEvent(QKeyEvent* evento)
{
    // The fixed-line mask is full: an eleventh digit turns the number into a mobile one.
    const QString t = evento->text();
    // Only a digit typed at the very end of a full number, with nothing selected, widens the mask.
    // Anywhere else the key follows the normal path.
    if (m_telefone && m_mascara == Mascaras::MascaraTelefone && t.size() == 1 && t[0].isDigit()
        && !hasSelectedText() && !displayText().contains(Mascaras::Marcador)
        && cursorPosition() == displayText().size()) {
        DefineMascara(Mascaras::MascaraCelular);
        setText(Mascaras::TextoExibido(m_mascara, Digitos() + t));
        setCursorPosition(int(displayText().size()));
        // The text was set by the program, so textEdited does not fire and the edit is announced
        // by hand.
        emit textoExibidoEditado(displayText());
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

QString CampoMascarado::TextoExibido() const { return displayText(); }

void CampoMascarado::DefineTextoExibido(const QString& texto)
{
    if (m_telefone) {
        // The mask is chosen from the digit count before the text is set, so an eleven-digit
        // number is not cut by the fixed-line mask.
        DefineMascara(Mascaras::MascaraTelefonePara(Mascaras::Digitos(texto).size()));
        setText(Mascaras::TelefoneExibido(texto));
        const qsizetype vazio = displayText().indexOf(Mascaras::Marcador);
        setCursorPosition(int(vazio >= 0 ? vazio : displayText().size()));
        return;
    }
    setText(Mascaras::TextoExibido(m_mascara, texto));
    const qsizetype vazio = displayText().indexOf(Mascaras::Marcador);
    setCursorPosition(int(vazio >= 0 ? vazio : displayText().size()));
}

void CampoMascarado::TrazCursorAoPrimeiroLugarVazio()
{
    if (hasSelectedText()) return;
    const qsizetype vazio = displayText().indexOf(Mascaras::Marcador);
    // The caret is only ever moved back: a click on a typed character, before the first blank,
    // stays where it was.
    if (vazio >= 0 && cursorPosition() > vazio) setCursorPosition(int(vazio));
}

void CampoMascarado::mousePressEvent(QMouseEvent* evento)
{
    QLineEdit::mousePressEvent(evento);
    TrazCursorAoPrimeiroLugarVazio();
}

void CampoMascarado::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    TrazCursorAoPrimeiroLugarVazio();
}

QString CampoMascarado::Digitos() const { return Mascaras::Caracteres(m_mascara, displayText()); }

bool CampoMascarado::Vazio() const { return displayText() == Mascaras::TextoVazio(m_mascara); }

void CampoMascarado::DefineCorFundo(const QColor& cor)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, cor);
    setPalette(p);
}

QColor CampoMascarado::CorFundo() const { return palette().color(QPalette::Base); }

QString CampoMascarado::MascaraQt(QStringView mascara)
{
    static const QString especiais = QStringLiteral("AaNnXx90DdHhBb#><![]{}\\;");
    QString qt;
    // At worst each character is escaped and takes two, plus one for ">" and two for ";_".
    qt.reserve(mascara.size() * 2 + 3);
    // Every letter typed after ">" is a capital; digits and literals are left alone.
    if (mascara.contains(Mascaras::LugarAlfanumerico)) qt.append(u'>');
    for (QChar c : mascara) {
        // The places are tested before the escaping, because "#" and "N" are themselves in the
        // list of characters to escape. So "##/##" becomes "00/00;_", while a literal "A" becomes
        // "\A".
        if (c == Mascaras::LugarDigito) {
            qt.append(u'0');
            continue;
        }
        if (c == Mascaras::LugarAlfanumerico) {
            qt.append(u'n');
            continue;
        }
        if (especiais.contains(c)) qt.append(u'\\');
        qt.append(c);
    }
    qt.append(u";_");
    return qt;
}
