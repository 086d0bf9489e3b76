#pragma once
// A fault in the authored content: says which file and which field.
#include <stdexcept>
#include <string>

namespace hl {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& field, const std::string& what)
      : std::runtime_error(file + (field.empty() ? "" : ": " + field) + ": " + what) {}
};

}  // namespace hl
