#include "port/controls.h"

namespace aw {

namespace {

using K = ControlKind;

const std::vector<ControlLayout> kControls = {
    {K::Label, "Label10", {120, 0, 6975, 255}, "Label10"},
    {K::Label, "Label3", {120, 360, 6975, 255}, "Label3"},
    {K::Label, "Label15", {120, 720, 6975, 255}, "Label15"},
    {K::Canvas, "Picture1", {0, 1080, 9975, 7920}, ""},
    {K::Label, "Label4", {10560, 0, 2895, 255}, "коофиценты для уравнения, функции и неравенства "},
    {K::Label, "Label1", {9960, 360, 495, 255}, "a ="},
    {K::TextBox, "Text5", {10440, 360, 615, 375}, "Text5"},
    {K::Label, "Label2", {11040, 360, 495, 375}, "b ="},
    {K::TextBox, "Text6", {11520, 360, 855, 375}, "Text6"},
    {K::Label, "Label12", {12480, 360, 495, 255}, "с ="},  // Cyrillic es
    {K::TextBox, "Text7", {12960, 360, 975, 375}, "Text7"},
    {K::Label, "Label6", {12720, 840, 1335, 495}, "ординаты"},
    {K::Button, "Command5", {10680, 960, 1095, 495}, "очистка экрана"},
    {K::Label, "Label17", {12720, 1560, 1335, 255}, "Label17"},
    {K::Button, "Command1", {10920, 1680, 855, 495}, "домик"},
    {K::Label, "Label18", {12720, 2040, 1335, 255}, "Label18"},
    {K::Button, "Command4", {10440, 2520, 1815, 615}, "Вторая Олимипиадная задача"},
    {K::Label, "Label5", {12600, 3120, 735, 495}, "корни"},
    {K::Label, "Label16", {10080, 3360, 2415, 375}, "Label16"},
    {K::Label, "Label21", {10080, 3960, 2295, 375}, "Label21"},
    {K::Label, "Label19", {12600, 3960, 1455, 375}, "Label19"},
    {K::Label, "Label22", {10080, 4560, 2175, 375}, "Label22"},
    {K::Label, "Label20", {12600, 4680, 1455, 495}, "Label20"},
    {K::Label, "Label8", {11400, 5520, 375, 495}, "z ="},
    {K::TextBox, "Text13", {11640, 5520, 735, 495}, "Text13"},
    {K::Label, "Label9", {12480, 5520, 495, 495}, "q ="},
    {K::TextBox, "Text12", {12960, 5520, 735, 495}, "Text12"},
    {K::Label, "Label7", {11400, 6480, 2175, 615}, "корни возвратного уравнения"},
    {K::TextBox, "Text8", {11520, 7440, 735, 495}, "Text8"},
    {K::TextBox, "Text9", {12600, 7440, 855, 495}, "Text9"},
    {K::TextBox, "Text10", {11520, 8160, 735, 495}, "Text10"},
    {K::TextBox, "Text11", {12600, 8160, 855, 495}, "Text11"},
    {K::Label, "Label11", {360, 9600, 735, 495}, "AB ="},
    {K::TextBox, "Text14", {1080, 9600, 1095, 375}, "Text14"},
    {K::Label, "Label13", {3120, 9600, 735, 495}, "BC ="},
    {K::TextBox, "Text15", {3840, 9600, 1095, 375}, "Text15"},
    {K::Label, "Label14", {6120, 9600, 735, 495}, "AC ="},
    {K::TextBox, "Text16", {6960, 9600, 975, 495}, "Text16"},
};

// The controls of one kind, in table order: the order of the enums.
std::vector<const ControlLayout*> ofKind(ControlKind kind) {
    std::vector<const ControlLayout*> out;
    for (const auto& c : kControls)
        if (c.kind == kind) out.push_back(&c);
    return out;
}

const std::vector<const ControlLayout*>& labelLayouts() {
    static const auto layouts = ofKind(K::Label);
    return layouts;
}
const std::vector<const ControlLayout*>& textBoxLayouts() {
    static const auto layouts = ofKind(K::TextBox);
    return layouts;
}

}  // namespace

const std::vector<ControlLayout>& controlLayouts() { return kControls; }

const ControlLayout& layoutOf(Label label) { return *labelLayouts().at(static_cast<std::size_t>(label)); }
const ControlLayout& layoutOf(TextBox box) { return *textBoxLayouts().at(static_cast<std::size_t>(box)); }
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
