#pragma once

// What the lookups hand to the decoding rules: the first characters of a text box, as UTF-8.
//
// Both window systems keep typed text as UTF-16. The rules read a fixed number of leading
// characters (17 of a VIN, 11 of a model number) and nothing after them, so that is all the
// lookups convert: a lookup costs the same whether the box holds 17 characters or a megabyte.

#include <cstddef>
#include <string>
#include <string_view>

namespace platewise {

// The first `count` characters (code points) of `text`, encoded as UTF-8; all of it when
// it is shorter. Reads at most 2 * count UTF-16 units. A surrogate without its partner,
// which has no UTF-8 form, becomes U+FFFD REPLACEMENT CHARACTER: still one character, in
// its place, and never a character the user could have typed.
std::string leading_characters(std::u16string_view text, std::size_t count);

} // namespace platewise
