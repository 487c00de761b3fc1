#pragma once

#include <span>
#include <string_view>

// The proposal stylesheet's segments, each already padded to its width, in order.
// Defined by the source that tools/GeraFolhaEstilo.mjs writes at build time.
std::span<const std::string_view> SegmentosFolhaEstilo();
