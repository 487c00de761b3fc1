#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte code page of the exchange files and pages: Windows-1252.
// Every byte decodes to one character and every character encodes to one byte, so field
// widths in bytes are widths in characters; a character the code page cannot hold is
// written as "?".
namespace CodigoPagina {

// The code page of the files, as Windows numbers it.
inline constexpr unsigned NumeroWindows = 1252;

// Empty when the system converts the code page both ways, each byte to one character and
// back. Otherwise the message that stops the program: reading or writing the files with
// any other table in its place would change their text without a word.
QString Indisponivel(unsigned codigoPagina = NumeroWindows);

QString Decodifica(QByteArrayView bytes);
// Writes the bytes' characters, one for each byte, at `destino` (room for bytes.size()).
void DecodificaEm(QByteArrayView bytes, char16_t* destino);
QByteArray Codifica(QStringView texto);
// Where the first character the code page cannot hold is (a lone surrogate is one), or -1.
qsizetype PrimeiroForaDoCodigo(QStringView texto);
// That character as it was typed, for a refusal to quote (a surrogate pair whole, a lone
// surrogate alone); an empty text when every character fits.
QString CaractereForaDoCodigo(QStringView texto);
// Writes the text into exactly `largura` bytes at `destino`: cut, or padded with blanks.
void CodificaEm(QStringView texto, char* destino, qsizetype largura);

} // namespace CodigoPagina
