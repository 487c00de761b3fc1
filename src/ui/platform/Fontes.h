#pragma once

#include <QFont>

class QLabel;
class QWidget;

// The screens were laid out in twips for the Windows dialog font (MS Sans Serif 8.25):
// that font where the machine has it, else the closest in width.
namespace Fontes {

QFont Padrao();
// The default family at another size, bold or not.
QFont Tamanho(double pontos, bool negrito);
// Shrinks the label's font, half a point at a time, until its text fits its width, so a
// wider font than the one the screen was drawn for never cuts a caption.
void AjustaALargura(QLabel& rotulo);
// Fits again every label of the screen that AjustaALargura fitted, once the screen has been
// drawn at another scale.
void ReajustaRotulos(QWidget& tela);

} // namespace Fontes
