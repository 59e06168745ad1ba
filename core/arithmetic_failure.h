#pragma once
// The one error of the value cell's operations (core/value.h) and of reading
// numbers: arithmetic that cannot go on. A command
// that meets it stops there; the dispatch reports the reason to the user.

#include <stdexcept>
#include <string>

namespace aw {

// Reasons, in the words the user reads after "Ошибка вычисления: ".
namespace reason {
inline constexpr const char* kDivisionByZero = "деление на ноль";
inline constexpr const char* kNegativeRoot = "корень из отрицательного числа";
inline constexpr const char* kNegativePower = "отрицательное число в дробной степени";
inline constexpr const char* kOutOfRange = "число вне допустимого диапазона";
inline constexpr const char* kSingleRange = "число слишком велико";
inline constexpr const char* kNotANumber = "текст не является числом";
inline constexpr const char* kRangeTooWide = "диапазон слишком широк для построения";
inline constexpr const char* kTooManyTerms = "слишком много членов последовательности";
}  // namespace reason

class ArithmeticFailure : public std::runtime_error {
public:
    explicit ArithmeticFailure(const std::string& why) : std::runtime_error(why) {}
    std::string reason() const { return what(); }
};

}  // namespace aw
