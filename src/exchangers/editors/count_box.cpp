#include "exchangers/editors/count_box.h"

#include "exchangers/project/main_data.h"
#include "formats/numbers.h"
#include "platform/failure.h"

#include <fmt/core.h>

namespace korvex::exchangers {

CountBox::CountBox(Window* window, std::string_view boxName, std::string_view arrowsName, int least,
                   int greatest)
    : box(window, boxName), arrows(window, arrowsName) {
    arrows.onDown = [this, least] {
        if (const int count = roundedValue(box.text()); count > least) box.setText(numberText(count - 1));
    };
    arrows.onUp = [this, greatest] {
        if (const int count = roundedValue(box.text()); count < greatest) box.setText(numberText(count + 1));
    };
}

WeldCountBox::WeldCountBox(Window* window, std::string_view boxName, std::string_view arrowsName)
    : CountBox(window, boxName, arrowsName, 0, weldDetailRoom) {}

std::int16_t WeldCountBox::count() const {
    toInt16(box.trimmed()); // a number beyond an int16 is refused as such, whatever it reads as
    const float typed = ParseNumberText(box.trimmed());
    for (std::int16_t count = 0; count <= weldDetailRoom; ++count)
        if (typed == static_cast<float>(count)) return count;
    throw Failure(fmt::format("焊接节点数应为 0 到 {} 的整数。", weldDetailRoom));
}

} // namespace korvex::exchangers
