#pragma once

#include <QString>
#include <QStringView>

// A supplier's or an owner's CNPJ or CPF as the screens hand it to the files: the
// characters of its box and the padded form the keys carry. A CNPJ's letters (the
// alphanumeric CNPJ) are carried as they are, wherever a document used to be all digits.
namespace DocumentoContribuinte {

inline constexpr qsizetype TamanhoCnpj = 14;
inline constexpr qsizetype TamanhoCpf = 11;

// The characters of a CNPJ or a CPF box's displayed text, without punctuation and
// placeholders: "12ABC34501DE35" from "12.ABC.345/01DE-35".
QString Caracteres(bool cnpj, QStringView exibido);

// The document as a key holds it: the CNPJ's 14 characters or the CPF's 11 digits, a
// shorter one zero-padded on the left.
QString Preenchido(bool cnpj, QStringView caracteres);

} // namespace DocumentoContribuinte
