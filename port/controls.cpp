#include "port/controls.h"

#include <array>
#include <cstddef>

namespace aw {

namespace {

// The rows of the controls of one kind, indexed by their enumerator.
template <ControlKind kKind>
constexpr auto rowsOf() {
    std::array<std::size_t, countOf(kKind)> rows{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(kControlLayouts); ++i)
        if (kControlLayouts[i].kind == kKind) rows[n++] = i;
    return rows;
}

constexpr auto kLabelRows = rowsOf<ControlKind::Label>();
constexpr auto kTextBoxRows = rowsOf<ControlKind::TextBox>();

// Whether the n-th control of the kind carries enumerator n, for every n: the
// enumeration and the table list the same controls in the same order.
template <std::size_t N>
constexpr bool inEnumOrder(const std::array<std::size_t, N>& rows) {
    for (std::size_t n = 0; n < N; ++n)
        if (kControlLayouts[rows[n]].index != static_cast<int>(n)) return false;
    return true;
}

static_assert(inEnumOrder(kLabelRows), "the Label enumerators and the label rows differ in order");
static_assert(inEnumOrder(kTextBoxRows), "the TextBox enumerators and the text box rows differ in order");
// The last enumerators close the lists: one added after them needs its row.
static_assert(static_cast<int>(Label::Label14) == kLabelCount - 1, "a Label without its row");
static_assert(static_cast<int>(TextBox::Text16) == kTextBoxCount - 1, "a TextBox without its row");

}  // namespace

const ControlLayout& layoutOf(Label label) {
    return kControlLayouts[kLabelRows.at(static_cast<std::size_t>(label))];
}
const ControlLayout& layoutOf(TextBox box) {
    return kControlLayouts[kTextBoxRows.at(static_cast<std::size_t>(box))];
}
const char* name(Label label) { return layoutOf(label).name; }
const char* name(TextBox box) { return layoutOf(box).name; }

std::optional<Label> labelNamed(std::string_view n) {
    for (int i = 0; i < kLabelCount; ++i)
        if (n == name(allLabels(i))) return allLabels(i);
    return std::nullopt;
}

std::optional<TextBox> textBoxNamed(std::string_view n) {
    for (int i = 0; i < kTextBoxCount; ++i)
        if (n == name(allTextBoxes(i))) return allTextBoxes(i);
    return std::nullopt;
}

}  // namespace aw
