#pragma once

#include "forms/forms.h"
#include "forms/steppers.h"
#include "shared/documents/blank_parts.h"

// What the editors of blank part numbers are made of.

namespace korvex::documents {

/// Empty unless the value is above 0.
std::string positiveText(float value);
/// The number in a box that was filled by positiveText. A stored value that it does not show stays.
float positiveValue(const Input& box, float stored);

/// Puts a number and its arrows into the run of blanks in the middle of a caption.
Item numberedCaption(std::string_view caption, Label& number, SpinButton& arrows);

void tellLimit(std::string_view text);
void tellTooManyNumbers(int limit);

/// The boxes of one part.
struct BlankPartBoxes {
    struct Names {
        std::string name = "comName", weight = "weight", quantity = "number", material = "material";
    };

    BlankPartBoxes(Window* window, const Installation& installation, const Names& names);

    void show(const BlankPart& part);
    /// Fails, before it has changed anything, if the quantity does not fit.
    void gather(BlankPart& part) const;

    TextBox name, drawingNumber, remark, weight, quantity;
    ComboBox material;
};

/// The list of the part names, whose selected line is always that of the part on show.
class PartNameList : public ListBox {
public:
    explicit PartNameList(Window* window);

    /// The designer has clicked another line. It is not selected until follow is called.
    std::function<void(int line)> onPick;

    /// Selects a line, adding empty ones up to it.
    void follow(int line);
    Item withCaption();

private:
    int followed_ = -1;
};

} // namespace korvex::documents
