#pragma once

#include <array>
#include <cstddef>

// Windows-1252 as the Linux build's converter (Qt over ICU) reads each byte, written out
// here so that the Windows build's converter is held to the same table. Bytes 0x00-0x7F
// and 0xA0-0xFF are the characters of the same number; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control of the same number, as on
// Windows.
namespace TabelaWindows1252 {

inline constexpr std::array<char16_t, 32> FaixaC1 = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char16_t Caractere(int byte)
{
    return byte >= 0x80 && byte < 0xA0 ? FaixaC1[std::size_t(byte - 0x80)] : char16_t(byte);
}

} // namespace TabelaWindows1252
