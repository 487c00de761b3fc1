#pragma once

#include <QString>
#include <QStringView>

// The 39-character key of every item record and the forms in which the screens show it.
//
//   1-14  CnpjCliente    public body's CNPJ, 14 characters
//  15-20  NumProcesso    process number, 6 digits
//  21-24  AnoProcesso    process year, 4 digits
//  25     TipoPessoa     "1" legal entity (CNPJ), "0" natural person (CPF)
//  26-39  DocFornecedor  14 CNPJ characters, or 11 CPF digits and three blanks
//
// The forms below take characters by position from the key as given (1-based positions);
// positions the key does not reach are simply missing from the result.
namespace ChaveItem {

inline constexpr qsizetype TamanhoPrefixo = 24; // what the public body fills

// The first 24 characters of the trimmed key: what every proposal record repeats.
QString Prefixo(QStringView chave);

// The proposal's key: the loaded key's prefix, then "1" and the CNPJ's characters (letters
// as they are) zero-padded to 14, or "0", the CPF digits zero-padded to 11 and three
// blanks. A prefix shorter than 24 characters is filled with blanks, so the person type
// always lands at position 25.
QString ComporChaveProposta(QStringView chaveCarregada, bool pessoaJuridica, QStringView documento);

// "12.345.678/0001-95" from positions 1-14.
QString FormataCnpjCliente(QStringView chave);
// "000123/2019": positions 15-20 and 21-24, trimmed and zero-padded on the left to 6 and 4.
QString FormataProcesso(QStringView chave);
// Position 25.
QChar TipoPessoa(QStringView chave);
// "123.456.789-09" from positions 26-36.
QString FormataCpfFornecedor(QStringView chave);
// "12.345.678/0001-95" from positions 26-39.
QString FormataCnpjFornecedor(QStringView chave);

// The unit as every grid shows it: the last two characters of the trimmed unit; a single
// character gets a blank before it; a blank unit gives an empty text.
QString FormataUnidade(QStringView unidade);

} // namespace ChaveItem
