// The quotation builder of the screen model's tests, built into the widget tests as well.
#include "../../core/proposal/CotacaoProposta.cpp"
