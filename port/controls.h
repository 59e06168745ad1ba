#pragma once
// The controls of the main window: names, places in twips and initial texts,
// in the order of the window's layout table. Shared by the window, the replay
// and the commands (which name labels and text boxes through the enums).

#include <optional>
#include <string_view>
#include <vector>

namespace aw {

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

struct TwipRect {
    int left, top, width, height;
};

struct ControlLayout {
    ControlKind kind;
    const char* name;
    TwipRect rect;
    const char* initialText;
};

// The caption of the main window, which the lesson sheet carries too.
inline constexpr const char* kFormCaption = "углы треугольника";

inline constexpr int kTwipsPerPixel = 15;
// The designed client area; the window opens taller, down to the bottom of the
// row at top 9600, so that the triangle's sides can be seen.
inline constexpr int kClientWidthTwips = 14745;
inline constexpr int kClientHeightTwips = 8910;
inline constexpr int kShownHeightTwips = 9600 + 495;
// Line1, drawn on the window's surface under the canvas.
inline constexpr TwipRect kLine1 = {6120, 4920, 7320 - 6120, 5400 - 4920};

// Every control, in the order of the layout table (later ones lie on top).
const std::vector<ControlLayout>& controlLayouts();

const ControlLayout& layoutOf(Label label);
const ControlLayout& layoutOf(TextBox box);
const char* name(Label label);
const char* name(TextBox box);
std::optional<Label> labelNamed(std::string_view name);
std::optional<TextBox> textBoxNamed(std::string_view name);

inline constexpr int kLabelCount = 22;
inline constexpr int kTextBoxCount = 12;
inline constexpr Label allLabels(int i) { return static_cast<Label>(i); }
inline constexpr TextBox allTextBoxes(int i) { return static_cast<TextBox>(i); }

}  // namespace aw
