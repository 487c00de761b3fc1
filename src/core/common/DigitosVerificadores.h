#pragma once

#include <QStringView>

// Check digits of the taxpayer numbers. Both take the digits of a masked field (never its
// displayed text) and only answer; reporting is the caller's.
//
// They keep the rules the public body's system applies, odd corners included, so that a
// document we accept is one it accepts too: a character that is not a digit counts as 0,
// the CPF length is tested on the trimmed value but its positions are read as given, and
// a CNPJ is taken whole (14 characters) or as its 8-character root, never trimmed.

// True when the CPF's tenth and eleventh digits are right (modulus 11).
bool CheckCPF(QStringView valor);

// True for a 14-character CNPJ whose two check digits are right (modulus 11), or an
// 8-character CNPJ root whose eighth digit is right (modulus 10 over the first seven);
// in both cases the value read as a number from its start must be above zero.
bool CheckCGC(QStringView valor);
