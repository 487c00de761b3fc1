#pragma once

#include "CampoCadastro.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// One record of the supplier registration file as the file holds it: 2138 bytes in
// Windows-1252, every field at its fixed offset (CampoCadastro.cpp). The writer and the
// reader each keep one and refill it record after record.
//
// Trimming removes blanks (0x20) only, as the item records' readers do.
class RegistroCadastro final {
public:
    // All blanks.
    RegistroCadastro();

    QByteArrayView Bytes(CampoCadastro campo) const;
    QByteArrayView BytesAparados(CampoCadastro campo) const;
    // Trimmed and decoded.
    QString Texto(CampoCadastro campo) const;
    // Cut or blank-padded to the field's width; a character the code page lacks becomes "?".
    // The text is stored as given: the callers trim what the file stores trimmed.
    void Define(CampoCadastro campo, QStringView texto);

    // The marker, trimmed, is "#": the record was written whole.
    bool MarcadorValido() const;

    // The whole record.
    QByteArrayView Dados() const { return m_bytes; }
    // Copies a whole record; a shorter source is padded with blanks, a longer one cut.
    void DefineDados(QByteArrayView bytes);
    // Back to all blanks.
    void Limpa();

private:
    QByteArray m_bytes;
};
