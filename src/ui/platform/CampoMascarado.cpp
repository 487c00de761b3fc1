#include "CampoMascarado.h"

#include "common/Mascaras.h"

#include <QValidator>

namespace {

// Qt's mask takes any Unicode letter or number in its places ("ç", "²", Arabic digits);
// ours take ASCII only. An edit that puts anything else in a place is refused whole, as a
// key the place does not take.
class SoOQueOLugarToma final : public QValidator {
public:
    explicit SoOQueOLugarToma(CampoMascarado* campo) : QValidator(campo), m_campo(*campo) {}

    State validate(QString& texto, int&) const override
    {
        const QString& mascara = m_campo.Mascara();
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
    connect(this, &QLineEdit::textEdited, this, [this] { emit textoExibidoEditado(displayText()); });
}

CampoMascarado::CampoMascarado(QStringView mascara, QWidget* parent) : CampoMascarado(parent)
{
    DefineMascara(mascara);
}

void CampoMascarado::DefineMascara(QStringView mascara)
{
    m_mascara = mascara.toString();
    setInputMask(MascaraQt(mascara));
}

QString CampoMascarado::TextoExibido() const { return displayText(); }

void CampoMascarado::DefineTextoExibido(const QString& texto)
{
    setText(Mascaras::TextoExibido(m_mascara, texto));
    const qsizetype vazio = displayText().indexOf(Mascaras::Marcador);
    setCursorPosition(int(vazio >= 0 ? vazio : displayText().size()));
}

void CampoMascarado::TrazCursorAoPrimeiroLugarVazio()
{
    if (hasSelectedText()) return;
    const qsizetype vazio = displayText().indexOf(Mascaras::Marcador);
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
    qt.reserve(mascara.size() * 2 + 3);
    // Every letter typed after ">" is a capital; digits and literals are left alone.
    if (mascara.contains(Mascaras::LugarAlfanumerico)) qt.append(u'>');
    for (QChar c : mascara) {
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
