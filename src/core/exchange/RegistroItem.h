#pragma once

#include "core/exchange/CampoItem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// One item record as the file holds it: its bytes in Windows-1252, every field at its
// fixed offset. A command keeps one of these and refills it record after record, so no
// memory is taken per record; text is only made of the fields asked for, and only after
// the blank padding has been cut off the bytes.
//
// A field the layout lacks (`Sequencia` in the older layout) reads as empty and ignores
// writes. Trimming removes blanks (0x20) only, as the files' readers always did: a NUL
// or a tab is content.
class RegistroItem final {
public:
    // All blanks.
    explicit RegistroItem(LayoutItem layout = LayoutItem::Atual);

    LayoutItem Layout() const { return m_layout; }
    int TamRegistro() const { return int(m_layout); }
    bool TemCampo(CampoItem campo) const;

    QByteArrayView Bytes(CampoItem campo) const;
    QByteArrayView BytesAparados(CampoItem campo) const;
    // Trimmed and decoded.
    QString Texto(CampoItem campo) const;
    // Cut or blank-padded to the field's width; a character the code page lacks becomes "?".
    void Define(CampoItem campo, QStringView texto);

    // The whole record.
    QByteArrayView Dados() const { return m_bytes; }
    // Copies a whole record; a shorter source is padded with blanks, a longer one cut.
    void DefineDados(QByteArrayView bytes);
    // Back to all blanks.
    void Limpa();

private:
    LayoutItem m_layout;
    QByteArray m_bytes;
};

// A record where it lies (in a reader's map or buffer), read field by field without
// copying it: the same fields, trimming and text as RegistroItem. Valid as long as the
// bytes it looks at.
class VistaRegistroItem final {
public:
    VistaRegistroItem(QByteArrayView dados, LayoutItem layout);

    LayoutItem Layout() const { return m_layout; }
    // Empty for a field the layout lacks or the bytes do not reach.
    QByteArrayView Bytes(CampoItem campo) const;
    QByteArrayView BytesAparados(CampoItem campo) const;
    QString Texto(CampoItem campo) const;
    QByteArrayView Dados() const { return m_dados; }

    // Trims every field now, in the order they lie in the record, and keeps the results:
    // for a caller that reads most fields, one pass forward through the record's bytes
    // instead of a jump to each field as it is asked for.
    void AparaTodos();

private:
    QByteArrayView m_dados;
    LayoutItem m_layout;
    bool m_aparados = false;
    QByteArrayView m_aparado[QuantidadeCamposItem];
};

// Blanks (0x20) cut from both ends.
QByteArrayView AparaBrancos(QByteArrayView bytes);
// A record's bytes become `dados`, cut to the record's length or padded with blanks.
void CopiaRegistro(QByteArray& registro, QByteArrayView dados);
// Field bytes to text: CodigoPagina::Decodifica, under the name the readers know.
QString DecodificaCampo(QByteArrayView bytes);
