#ifndef TERVAK_WINDOW_CHARACTER_H
#define TERVAK_WINDOW_CHARACTER_H

#include <cstdint>
#include <string>

namespace tervak {

// The one-character string of a typed character's code. The code is one UTF-16 unit, so a
// negative 16-bit code is a unit with its top bit set, never a character of its own.
inline std::u16string characterOf(std::int32_t code)
{
    return std::u16string(1, static_cast<char16_t>(static_cast<std::uint16_t>(code)));
}

} // namespace tervak

#endif
