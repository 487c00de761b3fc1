#pragma once

#include <QString>

// How a key typed in the item grid builds the unit value or the brand: the grid has no
// editor, so the screen makes the cell text itself.
namespace TeclasGrade {

enum class Efeito { Nenhum, Alterou, Excedeu };

inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Virgula = 44;
inline constexpr int TamanhoMarca = 27;

// `celulaNova` is cleared by a character that replaces the cell.
Efeito TeclaValor(QString& celula, int codigo, bool& celulaNova);
Efeito TeclaMarca(QString& celula, int codigo, bool& celulaNova);

} // namespace TeclasGrade
