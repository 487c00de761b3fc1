#pragma once

class TabelaTexto;

// What the screen puts into its grids right before the pages are made, so that the pages
// print, and the proposal file written next carries, the same texts: in the rows printed, a
// total that is no number becomes "0,000" and a blank brand "."; in the lots the lot
// document prints, a unit value that is no number becomes "0" and a zero one "0,000". A run
// of rows stops where its sum would leave the money range, as the page that stops there
// (and says so) does: the rows after it keep their texts.
namespace PreparoDocumento {

// The item grid, page by page.
void Itens(TabelaTexto& itens);
// The working copy of the lots, for the lot document.
void Lotes(TabelaTexto& copia);

} // namespace PreparoDocumento
