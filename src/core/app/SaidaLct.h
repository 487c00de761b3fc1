#pragma once

// The exit status of mero-lct, for every command: 0 done, 1 input refused (the message on
// standard error), 2 usage error.
namespace MeroLct {

inline constexpr int Sucesso = 0;
inline constexpr int Recusado = 1;
inline constexpr int ErroDeUso = 2;

} // namespace MeroLct
