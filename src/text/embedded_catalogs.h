// The catalogs of po/*.po, compiled by msgfmt and held in the program (generated at build time).
#pragma once

#include <span>
#include <string_view>

namespace text {

struct EmbeddedCatalog {
  std::string_view language;  // "en"
  std::string_view moBytes;
};

std::span<const EmbeddedCatalog> embeddedCatalogs();

}  // namespace text
