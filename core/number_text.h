#pragma once
// Numbers read from texts and written as texts. Numbers are written with the
// point, whatever the locale, so every number shown reads back as itself; the
// decimal comma that pupils type is read too.

#include <optional>
#include <string>
#include <string_view>

#include "core/value.h"

namespace aw {

// The leading number of a text, as a double cell: blanks, tabs and line feeds
// anywhere are ignored; "&H" and "&O" start hexadecimal and octal integers;
// otherwise a sign, digits with at most one point and an exponent (E or D,
// with digits: "1e" is 1). A comma between two digits is the point as well
// ("1,5" is 1.5, "1,5,7" is 1.5). No number gives 0. A number beyond the
// double-precision range is a failure. The cell's bound is the conversion's
// error: 0 when the number typed is exactly a double (whole numbers below
// 2^53, 0.5, 0.25), else half the spacing of the doubles there.
Value readNumber(std::string_view text);

// A text as one number, the way arithmetic and comparisons read a text cell:
// blanks and tabs around it allowed, the whole rest must be one decimal number
// (sign, digits with at most one point, which may be a comma between two
// digits as for readNumber, an exponent with its digits); no "&H" or "&O"
// forms and no blanks inside. Nothing when it is not ("1e", "2.5abc").
// Stricter than readNumber, which reads the leading number of an answer and
// gives 0 when there is none: a text computed with must be wholly a number,
// or the computation fails. The bound is readNumber's.
std::optional<Value> textToNumber(std::string_view text);

// A cell as the program shows it when no pattern is given (labels, text boxes,
// printed lines, joined texts): 15 significant digits for doubles, 7 for
// singles, exponent form for very large and very small magnitudes; an empty
// cell gives the empty text and a text is given unchanged.
std::string numberText(const Value& v);

// The two patterns in which roots, ranges and ordinates are shown.
enum class Decimals {
    OneOrTwo,   // "#0.0#": one decimal always, the second when it is not 0
    AtMostOne,  // "#0.#": at most one decimal; a whole number keeps the point
};

// Formatting by a pattern. The decimal rounded, halves away from 0, is the one
// numberText writes (15 significant digits of a double, 7 of a single), not
// the binary value below it. An empty cell counts as 0; a text that is a
// number is formatted as that number, any other text is given unchanged.
std::string formatNumber(const Value& v, Decimals pattern);

}  // namespace aw
