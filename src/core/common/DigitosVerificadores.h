#pragma once

#include <QStringView>

// Check digits of the taxpayer numbers. They take the characters of a masked field (never
// its displayed text) and only answer; reporting is the caller's.
//
// They keep the rules the public body's system applies, odd corners included, so that a
// document we accept is one it accepts too: in a CPF a character that is not a digit
// counts as 0, its length is tested on the trimmed value but its positions are read as
// given; a CNPJ is taken whole (14 characters) or as its 8-digit root, never trimmed.

// True when the CPF's tenth and eleventh digits are right (modulus 11).
bool CheckCPF(QStringView valor);

// True for a 14-character CNPJ whose two check digits are right (modulus 11), or an
// 8-digit CNPJ root whose eighth digit is right (modulus 10 over the first seven).
//
// The first twelve characters of a CNPJ are digits or capital letters (the alphanumeric
// CNPJ issued since July 2026), each worth its character code minus 48, so a digit keeps
// its value and A is 17, B 18 ... Z 42; the two check digits are digits. A numeric CNPJ
// answers as it always did. Neither a CNPJ nor a root may be all zeros.
bool CheckCGC(QStringView valor);

// True only for a whole CNPJ, 14 characters with right check digits: what identifies a
// supplier and goes into a key and a file name. A root names no one company.
bool CheckCGCCompleto(QStringView valor);
