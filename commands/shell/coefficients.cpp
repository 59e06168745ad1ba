/*
 * Moves the coefficients between the user and the form's fields, either through three prompts or
 * from the text boxes.
 */
#include "commands/shell/coefficients.h"

#include "core/number_text.h"

namespace aw {

void enterCoefficients(Form1& f, UiPort& ui) {
    f.aText = ui.askText("a =", "1");
    f.a = readNumber(f.aText.text());
    f.bText = ui.askText("b =", "1");
    f.b = readNumber(f.bText.text());
    f.cText = ui.askText("c =", "1");  // a Latin c, unlike the label beside Text7
    f.c = readNumber(f.cText.text());
    // The boxes are written only after all three prompts, so an exception before this point leaves
    // their old contents.
    ui.setText(TextBox::Text5, numberText(f.a));
    ui.setText(TextBox::Text6, numberText(f.b));
    ui.setText(TextBox::Text7, numberText(f.c));
}

void readCoefficientBoxes(Form1& f, UiPort& ui) {
    f.a = readNumber(ui.getText(TextBox::Text5));
    f.b = readNumber(ui.getText(TextBox::Text6));
    f.c = readNumber(ui.getText(TextBox::Text7));
}

}  // namespace aw
