#pragma once
// The label that names each text box of the form; a number tells apart the
// boxes under one heading. The window names the boxes by it for assistive
// technology, and the sheet says which box a value went to.

#include "port/controls.h"

namespace aw {

struct BoxName {
    TextBox box;
    Label by;
    int number;  // 0 for the only box under its label
};

inline constexpr BoxName kBoxNames[] = {
    {TextBox::Text5, Label::Label1, 0},   {TextBox::Text6, Label::Label2, 0},
    {TextBox::Text7, Label::Label12, 0},  {TextBox::Text13, Label::Label8, 0},
    {TextBox::Text12, Label::Label9, 0},  {TextBox::Text8, Label::Label7, 1},
    {TextBox::Text9, Label::Label7, 2},   {TextBox::Text10, Label::Label7, 3},
    {TextBox::Text11, Label::Label7, 4},  {TextBox::Text14, Label::Label11, 0},
    {TextBox::Text15, Label::Label13, 0}, {TextBox::Text16, Label::Label14, 0},
};

}  // namespace aw
