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

QString Decodifica(QByteArrayView bytes);
// Writes the bytes' characters, one for each byte, at `destino` (room for bytes.size()).
void DecodificaEm(QByteArrayView bytes, char16_t* destino);
QByteArray Codifica(QStringView texto);
// Where the first character the code page cannot hold is (a lone surrogate is one), or -1.
qsizetype PrimeiroForaDoCodigo(QStringView texto);
// Writes the text into exactly `largura` bytes at `destino`: cut, or padded with blanks.
void CodificaEm(QStringView texto, char* destino, qsizetype largura);

} // namespace CodigoPagina
