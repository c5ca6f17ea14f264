// NameNumber: parsing the digits that follow a mark; trailing text after them is ignored.
#include "scripts/narrative/NameNumber.h"

#include <charconv>
#include <cmath>

namespace {

template <class T>
std::optional<T> NumberAt(const std::string& name, size_t mark) {
  if (mark == std::string::npos || mark + 1 >= name.size()) return std::nullopt;
  const char* first = name.data() + mark + 1;
  const char* last = name.data() + name.size();
  T value{};
  const std::from_chars_result r = std::from_chars(first, last, value);
  if (r.ec != std::errc() || r.ptr == first) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> NameNumber::IntAfterLast(const std::string& name, char mark) {
  return NumberAt<int>(name, name.rfind(mark));
}

std::optional<int> NameNumber::IntAt(const std::string& name, size_t position) {
  // A sign is no digit: "Switch-1" names no key.
  if (position >= name.size() || name[position] < '0' || name[position] > '9') return std::nullopt;
  int value = 0;
  const std::from_chars_result r =
      std::from_chars(name.data() + position, name.data() + name.size(), value);
  if (r.ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<float> NameNumber::FloatAfterFirst(const std::string& name, char mark) {
  // "inf" and "nan" parse as numbers but are no distance.
  std::optional<float> value = NumberAt<float>(name, name.find(mark));
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}
