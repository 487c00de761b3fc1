#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <QStringView>

// The masked field of the screens: a mask where "#" is a digit place, "N" a place for a
// capital letter or a digit (a small letter typed becomes a capital) and the rest are
// literals, with "_" shown in each place not yet typed. The displayed text is what the
// screen models keep and compare with the empty texts of Mascaras; the digits view (the
// characters typed, letters of an alphanumeric CNPJ included) is what the taxpayer checks
// receive. Letters and digits of other alphabets, which Qt's mask would take, never enter.
class CampoMascarado final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CampoMascarado)
public:
    explicit CampoMascarado(QWidget* parent = nullptr);
    explicit CampoMascarado(QStringView mascara, QWidget* parent = nullptr);

    void DefineMascara(QStringView mascara);
    // A telephone field: the fixed-line mask, which becomes the mobile one when an eleventh
    // digit is typed and goes back when the number is ten digits again.
    void DefineTelefone();
    const QString& Mascara() const { return m_mascara; }

    // With "_" in every unfilled place, literals included.
    QString TextoExibido() const;
    // The empty text clears the field; a punctuated number, or its digits alone, fill it.
    void DefineTextoExibido(const QString& texto);
    // The typed characters only, in order, without literals and placeholders.
    QString Digitos() const;
    bool Vazio() const;

    void DefineCorFundo(const QColor& cor);
    QColor CorFundo() const;

    // The Qt input mask for one of ours: "#" becomes an optional digit, "N" an optional
    // letter or digit in capitals, Qt's own mask characters among the literals are escaped,
    // "_" is the blank.
    static QString MascaraQt(QStringView mascara);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;

signals:
    // The person changed the text (not a change made by the program).
    void textoExibidoEditado(const QString& exibido);

private:
    // Typing starts at the first unfilled place, never further on in the blanks.
    void TrazCursorAoPrimeiroLugarVazio();

    // The telephone's mask again for the digits it now holds.
    void AjustaTelefone();

    QString m_mascara;
    bool m_telefone = false;
};
