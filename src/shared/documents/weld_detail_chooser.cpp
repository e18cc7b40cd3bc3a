#include "shared/documents/weld_detail_chooser.h"

#include "forms/forms.h"
#include "forms/steppers.h"
#include "platform/files.h"
#include "shared/documents/weld_details.h"

namespace korvex::documents {
namespace {

constexpr int inSight = 4;

class WeldDetailChooser : public Dialog {
public:
    explicit WeldDetailChooser(const Installation& installation) : Dialog("CDugBmp", "焊接节点图选择") {
        const Texts numbers = weldDetailNumbers();
        for (const std::string& number : numbers) {
            PictureBox& box = addBox(elementName("BmpButton", static_cast<int>(strip.size())));
            Path picture = weldDetailPicture(installation, number);
            if (number.starts_with("DU") && !fileExists(picture))
                picture = weldDetailPicture(installation, neutralWeldDetail);
            box.load(picture);
            box.print(number);
            box.onClick = [this, number] {
                chosen_ = number;
                accept();
            };
        }
        // Empty places, so that the last picture can stand at the left edge.
        for (int i = 1; i < inSight; ++i) addBox({}).setEnabled(false);
        layout(Column{Row{std::vector<Item>(strip.begin(), strip.end())}, scroll});

        scroll.setRange(0, static_cast<int>(numbers.size()) - 1);
        scroll.onChange = [this] { placeStrip(); };
        placeStrip();
    }

    std::string entered() const { return chosen_; }

private:
    PictureBox& addBox(std::string_view name) {
        PictureBox& box = strip.emplace_back(this, name, 180, 165);
        box.yieldRoomWhenHidden();
        return box;
    }

    /// Hides before it shows, or the window would widen for a moment.
    void placeStrip() {
        const int first = scroll.value();
        for (int i = 0; i < std::ssize(strip); ++i)
            if (i < first || i >= first + inSight) strip[i].setVisible(false);
        for (int i = first; i < first + inSight; ++i) strip[i].setVisible(true);
    }

    std::string chosen_;
    std::deque<PictureBox> strip;
    ScrollBar scroll{this, "HScroll1"};
};

} // namespace

std::optional<std::string> chooseWeldDetail(const Installation& installation) {
    return runEditor<WeldDetailChooser>(installation);
}

} // namespace korvex::documents
