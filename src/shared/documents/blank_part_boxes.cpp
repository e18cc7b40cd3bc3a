#include "shared/documents/blank_part_boxes.h"

#include "formats/numbers.h"

#include <fmt/core.h>

namespace korvex::documents {

std::string positiveText(float value) {
    return value > 0 ? FormatNumberText(value) : "";
}

float positiveValue(const Input& box, float stored) {
    return box.text() == positiveText(stored) ? stored : toSingle(box.text());
}

Item numberedCaption(std::string_view caption, Label& number, SpinButton& arrows) {
    number.sink();
    number.centre();
    number.setWidth(2);
    const std::size_t blanks = caption.find(' ');
    return Row{std::string{caption.substr(0, blanks)}, number, arrows, trimLeft(caption.substr(blanks)),
               stretch()};
}

void tellLimit(std::string_view text) {
    tell(text, {.title = "注意！"});
}

void tellTooManyNumbers(int limit) {
    tellLimit(fmt::format("本设备所允许的最多空件号数为 {}。", limit));
}

BlankPartBoxes::BlankPartBoxes(Window* window, const Installation& installation, const Names& names)
    : name(window, names.name, 22), drawingNumber(window, "drawNumber"), remark(window, "notice"),
      weight(window, names.weight), quantity(window, names.quantity), material(window, names.material) {
    installation.readRows("Com\\MatName1.Txt", [this](ItemReader& reader) { material.add(reader.text()); });
}

void BlankPartBoxes::show(const BlankPart& part) {
    name.setText(trimRight(part.name));
    drawingNumber.setText(trimRight(part.drawingNumber));
    material.setText(trimRight(part.material));
    remark.setText(trimRight(part.remark));
    weight.setText(positiveText(part.unitWeight));
    quantity.setText(positiveText(part.quantity));
}

void BlankPartBoxes::gather(BlankPart& part) const {
    part = {.name = name.text(),
            .drawingNumber = drawingNumber.text(),
            .material = material.text(),
            .remark = remark.text(),
            .unitWeight = positiveValue(weight, part.unitWeight),
            .quantity = toInt16(positiveValue(quantity, part.quantity))};
}

PartNameList::PartNameList(Window* window) : ListBox(window, "NameList", 22, 10) {
    onClick = [this] {
        const int picked = index();
        if (picked == followed_) return;
        select(followed_); // in case the part on show cannot be stored
        onPick(picked);
    };
}

void PartNameList::follow(int line) {
    while (count() <= line) add("");
    followed_ = line;
    select(line);
}

Item PartNameList::withCaption() {
    return Column{named("Label1", "已输入的空件号零件名:"), *this};
}

} // namespace korvex::documents
