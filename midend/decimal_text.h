#pragma once

#include <array>
#include <string>

namespace quorvel {

// `number` in decimal digits, a minus sign first below zero: what std::to_string writes, without
// the library's number formatting in the page's code.
inline std::string DecimalText(int number) {
  // Unsigned, so that the lowest int's magnitude fits.
  unsigned magnitude = number < 0 ? 0U - static_cast<unsigned>(number) : static_cast<unsigned>(number);
  std::array<char, 12> digits{};
  auto first = digits.end();
  do {
    *--first = static_cast<char>('0' + (magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (number < 0) *--first = '-';
  return {first, digits.end()};
}

}  // namespace quorvel
