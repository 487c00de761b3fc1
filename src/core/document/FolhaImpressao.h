#pragma once

#include <QString>

// Our own rules for paper, added to the printed copy only (never to the pages or the
// stylesheet on disk): A4 portrait, the items' header repeated on every sheet, no row cut
// across sheets, a lot's heading kept with its rows, the declaration and the signature
// kept together and with the last rows, each page of a split proposal on fresh sheets.
QString FolhaImpressao();

// The margins of the sheet, in millimetres, for the engine's page setup.
struct MargensFolha {
    double esquerda, topo, direita, base;
};
inline constexpr MargensFolha MargensA4{12.0, 15.0, 12.0, 15.0};
