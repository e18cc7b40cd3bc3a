#include "formats/numbers.h"
#include "forms/desktop.h"
#include "shared/documents/blank_part_boxes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace korvex::documents {
namespace {

using BlankNumbers = std::vector<BlankNumber>;

/// 0 shell, 1 upper head, 2 lower head. A number without a region counts with the shell.
int zoneOf(int region) {
    return std::clamp(region - 1, 0, 5) / 2;
}

int countInZone(const BlankNumbers& numbers, int among, int zone) {
    return static_cast<int>(
        std::count_if(numbers.begin(), numbers.begin() + among,
                      [&](const BlankNumber& number) { return zoneOf(number.region) == zone; }));
}

/// A part without a name is no part, unless it was handed in so and has been left as it was.
BlankNumbers withoutGaps(BlankNumbers numbers, const BlankNumbers& handedIn) {
    for (std::size_t number = 0; number < numbers.size(); ++number) {
        std::vector<BlankPart>& parts = numbers[number].parts;
        const std::vector<BlankPart> before = entryAt(handedIn, static_cast<int>(number)).parts;
        for (std::size_t part = parts.size(); part-- > 0;) {
            const bool kept = !parts[part].isEmpty() && parts[part] == entryAt(before, static_cast<int>(part));
            if (!parts[part].isNamed() && !kept) parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(part));
        }
    }
    std::erase_if(numbers, [](const BlankNumber& number) { return number.parts.empty(); });
    return numbers;
}

void tellZoneFull(int limit) {
    tellLimit(fmt::format("本部位所允许的最多空件号数为 {}。", limit));
}

void tellTooManyParts(double limit) {
    tellLimit("本件号所允许包括的最多零件数为" + BasicNumberText(limit) + " 。");
}

class BlankNumbersEditor : public Dialog {
public:
    BlankNumbersEditor(const Installation& installation, const BlankNumbers& numbers,
                       const BlankNumberOptions& options)
        : Dialog("VEmpty_Form", "空 件 号 数 据 输 入"),
          installation_(installation), limits_{options.shellLimit, options.upperHeadLimit,
                                               options.lowerHeadLimit},
          boxes(this, installation, {}) {
        arrange(options);
        for (const DrawingRegion& choice : regions_) region.add(choice.name);

        region.onClick = [this] {
            // A pick is the designer's choice, even of the region that a kept side code showed.
            if (!showingNumber_) shownNumber().keptSide.reset();
            regionChosen();
        };
        boxes.name.onChange = [this] {
            followShown();
            nameList.setItem(nameList.index(), boxes.name.text());
        };
        nameList.onPick = [this](int line) { stepTo(lines_.at(line)); };
        numberArrows.onUp = [this] { stepNumber(1); };
        numberArrows.onDown = [this] { stepNumber(-1); };
        partArrows.onUp = add.onClick = [this] { stepPart(1); };
        partArrows.onDown = [this] { stepPart(-1); };
        remove.onClick = removeSmall.onClick = [this] { removeShownPart(); };
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
        help.onClick = [file = installation.help(options.helpFile)] { showHelp(file); };
        open(numbers);
    }

    BlankNumbers entered() const { return withoutGaps(numbers_, handedIn_); }

private:
    struct Place {
        int number = 0, part = 0;
        bool operator==(const Place&) const = default;
    };

    void arrange(const BlankNumberOptions& options) {
        removeSmall.setIcon(StandardIcon::Delete);
        removeSmall.shrink();
        const Column place{
            numberedCaption("第       个空件号数据 ：", orderNumber, numberArrows),
            Fields{{"该空件号图面布置部位 :", region},
                   {options.distanceLabel, distance},
                   {options.notchLabel, notchWidth},
                   {"零件数目 :", partCount}},
            rule(), Row{numberedCaption("零件       名称 :", partNumber, partArrows), boxes.name, removeSmall},
            Fields{{"图号 :", boxes.drawingNumber},
                   {"材料 :", boxes.material},
                   {"单重 (kg) :", boxes.weight},
                   {"数量 :", boxes.quantity},
                   {"备注 :", boxes.remark}}};
        layout(Column{Row{Group{"", Row{place, figure}}, nameList.withCaption()},
                      Buttons{add, remove, gap(), ok, cancel, help}});
    }

    int numberLimit() const { return limits_[0] + limits_[1] + limits_[2]; }
    BlankNumber& shownNumber() { return numbers_.at(shown_.number); }

    void open(const BlankNumbers& numbers) {
        numbers_ = handedIn_ = withoutGaps(numbers, numbers);
        if (std::ssize(numbers_) < numberLimit()) numbers_.resize(numberLimit());
        for (int number = 0; number < std::ssize(numbers_); ++number) {
            std::vector<BlankPart>& parts = numbers_[number].parts;
            partCounts_.push_back(static_cast<int>(parts.size()));
            for (int part = 0; part < std::ssize(parts); ++part) {
                lines_.push_back({number, part});
                nameList.add(trimRight(parts[part].name));
            }
            if (parts.size() < BlankNumber::partRoom) parts.resize(BlankNumber::partRoom);
        }
        if (!lines_.empty()) followShown();
        showNumber();
        showPart();
    }

    void showNumber() {
        const BlankNumber& number = shownNumber();
        orderNumber.setText(numberText(shown_.number + 1));
        distance.setText(positiveText(number.distance));
        notchWidth.setText(positiveText(number.notchWidth));
        partCount.setText(numberText(std::max(partCounts_[shown_.number], 1)));
        showingNumber_ = true;
        region.select(-1); // so that the rule of the region runs even if it is the same one
        region.select(shownIndex(number));
        showingNumber_ = false;
    }

    /// A kept side code names the region that lies that many halves on from the first half of its zone, as
    /// the list counts them, if there is one; the code itself stays until the designer chooses another.
    int shownIndex(const BlankNumber& number) const {
        const int shown = number.keptSide ? *number.keptSide + number.region - 1 : number.region;
        return shown >= 1 && shown <= region.count() ? shown - 1 : -1;
    }

    void showPart() {
        partNumber.setText(numberText(shown_.part + 1));
        boxes.show(shownNumber().parts.at(shown_.part));
    }

    void gather() {
        BlankNumber& number = shownNumber();
        boxes.gather(number.parts.at(shown_.part));
        if (!number.keptSide || region.index() != shownIndex(number)) {
            number.region = region.index() + 1;
            number.keptSide.reset();
        }
        number.distance = positiveValue(distance, number.distance);
        number.notchWidth = positiveValue(notchWidth, number.notchWidth);
        partCounts_[shown_.number] = roundedValue(partCount.text());
    }

    /// A part gets its line when it is first stepped to.
    void followShown() {
        if (indexOf(lines_, shown_) < 0) lines_.push_back(shown_);
        nameList.follow(indexOf(lines_, shown_));
    }

    void regionChosen() {
        if (region.index() < 0) return;
        const int zone = zoneOf(region.index() + 1);
        const bool fits = countInZone(numbers_, shown_.number, zone) < limits_.at(zone);
        setEnabled({distance, notchWidth, partCount, boxes.name}, fits);
        if (!fits) return tellZoneFull(limits_.at(zone));
        figure.load(installation_.picture(regions_.at(region.index()).picture));
    }

    void stepTo(Place place) {
        gather();
        const bool sameNumber = std::exchange(shown_, place).number == place.number;
        followShown();
        showPart();
        if (!sameNumber) showNumber();
    }

    void stepNumber(int step) {
        const int next = shown_.number + step;
        if (step > 0 && next >= numberLimit())
            tellTooManyNumbers(numberLimit());
        else if (next >= 0)
            stepTo({next, 0});
        region.setFocus();
    }

    void stepPart(int step) {
        const double limit = std::min<double>(numberValue(partCount.text()), BlankNumber::partRoom);
        const int next = shown_.part + step;
        if (step > 0 && next >= limit)
            tellTooManyParts(limit);
        else if (next >= 0)
            stepTo({shown_.number, next});
        boxes.name.setFocus();
    }

    void removeShownPart() {
        for (BlankNumbers* numbers : {&numbers_, &handedIn_}) {
            if (shown_.number >= std::ssize(*numbers)) continue;
            std::vector<BlankPart>& parts = (*numbers)[shown_.number].parts;
            if (shown_.part >= std::ssize(parts)) continue;
            parts.erase(parts.begin() + shown_.part);
            parts.emplace_back();
        }

        nameList.remove(indexOf(lines_, shown_));
        std::erase(lines_, shown_);
        for (Place& line : lines_)
            if (line.number == shown_.number && line.part > shown_.part) --line.part;
        followShown();
        showPart();
    }

    void confirm() {
        gather();
        if (const auto fault = checkBlankNumbers(numbers_)) return tell(*fault, {.title = "警告"});

        const BlankNumbers numbers = entered();
        for (int zone = 0; zone < std::ssize(limits_); ++zone)
            if (countInZone(numbers, static_cast<int>(numbers.size()), zone) > limits_.at(zone))
                return tellZoneFull(limits_.at(zone));
        for (const BlankNumber& number : numbers)
            if (number.parts.size() > BlankNumber::partRoom) return tellTooManyParts(BlankNumber::partRoom);
        accept();
    }

    const Installation& installation_;
    const std::array<int, 3> limits_;
    const std::vector<DrawingRegion> regions_ = drawingRegions(VesselKind::Vertical);
    BlankNumbers numbers_;
    /// As handed in, place by place, so that a part without a name that the designer leaves alone stays.
    BlankNumbers handedIn_;
    /// How many parts the designer has announced for each number.
    std::vector<int> partCounts_;
    /// The part that each line of the list stands for.
    std::vector<Place> lines_;
    Place shown_;

    Label orderNumber{this, "orderNumber"}, partNumber{this, "ComNum"};
    SpinButton numberArrows{this, "SpinMain"}, partArrows{this, "SpinButton2"};
    PickList region{this, "layout"};
    bool showingNumber_ = false;
    TextBox distance{this, "distc"}, notchWidth{this, "width1"}, partCount{this, "NumberC"};
    BlankPartBoxes boxes;
    PictureBox figure{this, "figure", 240, 200};
    PartNameList nameList{this};
    Button removeSmall{this, "delete"}, add{this, "add", "增  加"}, remove{this, "cut", "删  除"},
        ok{this, "CmOk", "确  认"}, cancel{this, "CmCancel", "取  消"}, help{this, "CmHelp", "帮  助"};
};

} // namespace

std::optional<BlankNumbers> editBlankNumbers(const Installation& installation, const BlankNumbers& numbers,
                                             const BlankNumberOptions& options) {
    return runEditor<BlankNumbersEditor>(installation, numbers, options);
}

} // namespace korvex::documents
