#pragma once

class QKeyEvent;

// The character a key types, as the screens' key handlers see it: 8 Backspace, 13 Enter,
// 27 Esc, Ctrl+letter 1 to 26 (22 is Ctrl+V; Ctrl+Alt is AltGr on some keyboards and types
// its character), otherwise its Unicode value; 0 for a key that types nothing (arrows,
// Delete, ...).
int CodigoTecla(const QKeyEvent& evento);
