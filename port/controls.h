#pragma once
// The controls of the main window: names, places in twips and initial texts,
// in the order of the window's layout table. Shared by the window, the replay
// and the commands (which name labels and text boxes through the enums).

#include <optional>
#include <string_view>

#include "port/twips.h"

namespace aw {

// Labels and text boxes in the order of their rows in the layout table below;
// the static checks in controls.cpp hold the two in step.
enum class Label {
    Label10,
    Label3,
    Label15,
    Label4,
    Label1,
    Label2,
    Label12,
    Label6,
    Label17,
    Label18,
    Label5,
    Label16,
    Label21,
    Label19,
    Label22,
    Label20,
    Label8,
    Label9,
    Label7,
    Label11,
    Label13,
    Label14,
};
enum class TextBox {
    Text5,
    Text6,
    Text7,
    Text13,
    Text12,
    Text8,
    Text9,
    Text10,
    Text11,
    Text14,
    Text15,
    Text16
};

enum class ControlKind { Label, TextBox, Button, Canvas };

struct ControlLayout {
    ControlKind kind;
    int index;  // among the controls of its kind: the Label or TextBox enumerator
    const char* name;
    TwipRect rect;
    const char* initialText;
};

// The caption of the main window, which the lesson sheet carries too.
inline constexpr const char* kFormCaption = "углы треугольника";

// The designed client area; the window opens taller, down to the bottom of the
// row at top 9600, so that the triangle's sides can be seen.
inline constexpr int kClientWidthTwips = 14745;
inline constexpr int kClientHeightTwips = 8910;
inline constexpr int kShownHeightTwips = 9600 + 495;
// Line1, drawn on the window's surface under the canvas.
inline constexpr TwipRect kLine1 = {6120, 4920, 7320 - 6120, 5400 - 4920};

// A label's or text box's row: its enumerator, spelt as the control's name.
#define AW_CONTROL_ROW(kind, id, ...) \
    ControlLayout { ControlKind::kind, static_cast<int>(kind::id), #id, __VA_ARGS__ }

// Every control, in the order of the window's layout table (later ones lie on top).
inline constexpr ControlLayout kControlLayouts[] = {
    AW_CONTROL_ROW(Label, Label10, {120, 0, 6975, 255}, "Label10"),
    AW_CONTROL_ROW(Label, Label3, {120, 360, 6975, 255}, "Label3"),
    AW_CONTROL_ROW(Label, Label15, {120, 720, 6975, 255}, "Label15"),
    {ControlKind::Canvas, 0, "Picture1", {0, 1080, 9975, 7920}, ""},
    AW_CONTROL_ROW(Label, Label4, {10560, 0, 2895, 255}, "коофиценты для уравнения, функции и неравенства "),
    AW_CONTROL_ROW(Label, Label1, {9960, 360, 495, 255}, "a ="),
    AW_CONTROL_ROW(TextBox, Text5, {10440, 360, 615, 375}, "Text5"),
    AW_CONTROL_ROW(Label, Label2, {11040, 360, 495, 375}, "b ="),
    AW_CONTROL_ROW(TextBox, Text6, {11520, 360, 855, 375}, "Text6"),
    AW_CONTROL_ROW(Label, Label12, {12480, 360, 495, 255}, "с ="),  // Cyrillic es
    AW_CONTROL_ROW(TextBox, Text7, {12960, 360, 975, 375}, "Text7"),
    AW_CONTROL_ROW(Label, Label6, {12720, 840, 1335, 495}, "ординаты"),
    {ControlKind::Button, 0, "Command5", {10680, 960, 1095, 495}, "очистка экрана"},
    AW_CONTROL_ROW(Label, Label17, {12720, 1560, 1335, 255}, "Label17"),
    {ControlKind::Button, 1, "Command1", {10920, 1680, 855, 495}, "домик"},
    AW_CONTROL_ROW(Label, Label18, {12720, 2040, 1335, 255}, "Label18"),
    {ControlKind::Button, 2, "Command4", {10440, 2520, 1815, 615}, "Вторая Олимипиадная задача"},
    AW_CONTROL_ROW(Label, Label5, {12600, 3120, 735, 495}, "корни"),
    AW_CONTROL_ROW(Label, Label16, {10080, 3360, 2415, 375}, "Label16"),
    AW_CONTROL_ROW(Label, Label21, {10080, 3960, 2295, 375}, "Label21"),
    AW_CONTROL_ROW(Label, Label19, {12600, 3960, 1455, 375}, "Label19"),
    AW_CONTROL_ROW(Label, Label22, {10080, 4560, 2175, 375}, "Label22"),
    AW_CONTROL_ROW(Label, Label20, {12600, 4680, 1455, 495}, "Label20"),
    AW_CONTROL_ROW(Label, Label8, {11400, 5520, 375, 495}, "z ="),
    AW_CONTROL_ROW(TextBox, Text13, {11640, 5520, 735, 495}, "Text13"),
    AW_CONTROL_ROW(Label, Label9, {12480, 5520, 495, 495}, "q ="),
    AW_CONTROL_ROW(TextBox, Text12, {12960, 5520, 735, 495}, "Text12"),
    AW_CONTROL_ROW(Label, Label7, {11400, 6480, 2175, 615}, "корни возвратного уравнения"),
    AW_CONTROL_ROW(TextBox, Text8, {11520, 7440, 735, 495}, "Text8"),
    AW_CONTROL_ROW(TextBox, Text9, {12600, 7440, 855, 495}, "Text9"),
    AW_CONTROL_ROW(TextBox, Text10, {11520, 8160, 735, 495}, "Text10"),
    AW_CONTROL_ROW(TextBox, Text11, {12600, 8160, 855, 495}, "Text11"),
    AW_CONTROL_ROW(Label, Label11, {360, 9600, 735, 495}, "AB ="),
    AW_CONTROL_ROW(TextBox, Text14, {1080, 9600, 1095, 375}, "Text14"),
    AW_CONTROL_ROW(Label, Label13, {3120, 9600, 735, 495}, "BC ="),
    AW_CONTROL_ROW(TextBox, Text15, {3840, 9600, 1095, 375}, "Text15"),
    AW_CONTROL_ROW(Label, Label14, {6120, 9600, 735, 495}, "AC ="),
    AW_CONTROL_ROW(TextBox, Text16, {6960, 9600, 975, 495}, "Text16"),
};

#undef AW_CONTROL_ROW

constexpr int countOf(ControlKind kind) {
    int n = 0;
    for (const ControlLayout& c : kControlLayouts) n += c.kind == kind;
    return n;
}
inline constexpr int kLabelCount = countOf(ControlKind::Label);
inline constexpr int kTextBoxCount = countOf(ControlKind::TextBox);

inline constexpr const auto& controlLayouts() { return kControlLayouts; }
const ControlLayout& layoutOf(Label label);
const ControlLayout& layoutOf(TextBox box);
const char* name(Label label);
const char* name(TextBox box);
std::optional<Label> labelNamed(std::string_view name);
std::optional<TextBox> textBoxNamed(std::string_view name);

inline constexpr Label allLabels(int i) { return static_cast<Label>(i); }
inline constexpr TextBox allTextBoxes(int i) { return static_cast<TextBox>(i); }

}  // namespace aw
