#pragma once

#include <cstddef>
#include <string>

#include "lib/concat.hpp"

namespace rummy {

/// The first fault in a saved text. Columns count bytes.
struct ReaderError {
  std::string message;
  std::size_t line;
  std::size_t column;
};

inline std::string to_string(const ReaderError& error) {
  return concat(error.message, " at line ", error.line, " column ", error.column);
}

}  // namespace rummy
