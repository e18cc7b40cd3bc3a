#include "shared/record_bar/bar.h"

#include "formats/numbers.h"
#include "forms/desktop.h"
#include "forms/messages.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::record_bar {
namespace {

struct ButtonLook {
    const char* caption;
    StandardIcon icon;
    const char *released, *pressed;
};

constexpr ButtonLook buttonLooks[] = {
    {"第一个", StandardIcon::First, "r10.bmp", "r20.bmp"},
    {"上一个", StandardIcon::Previous, "r11.bmp", "r21.bmp"},
    {"下一个", StandardIcon::Next, "r12.bmp", "r22.bmp"},
    {"最后", StandardIcon::Last, "r13.bmp", "r23.bmp"},
    {"取消", StandardIcon::Cancel, "redo1.bmp", "redo2.bmp"},
    {"删除/恢复", StandardIcon::Delete, "del1.bmp", "del2.bmp"},
    {"保存", StandardIcon::Save, "save1.bmp", "save2.bmp"},
};

} // namespace

Bar::Bar(Dialog& dialog, HintPanel& prompt, const Installation& installation, const BarOptions& options,
         int records)
    : dialog_(dialog), options_(options), frame_(&dialog, options.frameName), count_(&dialog, "Record"),
      series_(&dialog, "JGType", options.series == PipeSeries::Imperial ? "英制接管" : "公制接管"),
      number_(&dialog, "RecordText", 3), buttons_(&dialog, "ARW", std::size(buttonLooks)) {
    for (int row = 0; row < records; ++row) slots_.push_back({row});
    if (slots_.empty()) slots_.emplace_back();

    const Path pictures = installation.file("Tube");
    for (const Role role : {First, Previous, Next, Last, Cancel, Delete, Save}) {
        const ButtonLook& look = buttonLooks[role];
        PictureButton& button = buttons_[role];
        button.setCaption(look.caption);
        button.setIcon(look.icon);
        button.setPictures(pictures / look.released, pictures / look.pressed);
        button.onClick = [this, role] { press(role); };
    }

    count_.sink();
    count_.centre();
    count_.setWidth(3);
    count_.setBackground(colours::lightYellow);
    count_.onClick = [this] { add(); };
    count_.onRightClick = [this] { dropLast(); };
    number_.setReadOnly(true);
    number_.skipInTabOrder();
    number_.setBackground({192, 255, 255});
    series_.setColour(colours::blue);
    setHints(prompt);
    showCount();
}

void Bar::setHints(HintPanel& prompt) {
    const BarTexts& texts = options_.texts;
    const auto hint = [&](Control& control, std::string_view text) {
        if (!text.empty()) prompt.showOnPointer({{control, std::string{text}}});
    };
    hint(buttons_[First], texts.first);
    hint(buttons_[Previous], texts.previous);
    hint(buttons_[Next], texts.next);
    hint(buttons_[Last], texts.last);
    hint(buttons_[Cancel], "取消此次操作,不修改原来数据");
    hint(buttons_[Save], texts.save);
    hint(count_, texts.count);
    hint(number_, texts.number);
    prompt.showOnPointer({{frame_, ""}});
    buttons_[Delete].onPointer = [this, &prompt] {
        prompt.setText(currentIsDeleted() ? options_.texts.restore : options_.texts.remove);
    };
}

Item Bar::item() {
    return frame_.holding(
        Row{std::string{options_.countLabel}, count_,
            Toolbar{buttons_[First], buttons_[Previous], buttons_[Next], buttons_[Last], gap(6),
                    buttons_[Delete], gap(6), buttons_[Cancel], buttons_[Save]},
            stretch(), Row{named("Label11", "当前显示的是第"), number_, named("Label7", options_.texts.noun)},
            Item{series_}.onlyIf(options_.series.has_value())});
}

void Bar::browseWith(BrowsingTabs& tabs) {
    tabs.onAltArrow = [this](Key key) {
        storeCurrent();
        beep();
        beep();
        move(key == Key::Left ? First : key == Key::Up ? Previous : key == Key::Down ? Next : Last);
    };
}

std::vector<int> Bar::keptPositions() const {
    std::vector<int> positions;
    for (int position = 0; position < count(); ++position)
        if (slots_[position].row != noRow && !slots_[position].deleted) positions.push_back(position);
    return positions;
}

void Bar::removeUnkept() {
    const std::vector<int> positions = keptPositions();
    if (std::ssize(positions) == count()) return;

    std::vector<Slot> kept;
    for (const int position : positions) kept.push_back(slots_[position]);
    if (kept.empty()) kept.emplace_back();
    slots_ = std::move(kept);

    const auto before = std::ranges::count_if(positions, [this](int position) { return position < current_; });
    current_ = std::min(static_cast<int>(before), count() - 1);
    showCount();
    showCurrent();
}

void Bar::press(Role role) {
    if ((role != Cancel || options_.cancelChecks) && check && !check()) return;
    if (role == Cancel) return dialog_.close();

    storeCurrent();
    if (role == Save) {
        if (!checkAll || checkAll()) dialog_.accept();
    } else if (role == Delete) {
        if (current_ < count()) slots_[current_].deleted = !slots_[current_].deleted;
        showCurrent();
    } else {
        move(role);
    }
}

void Bar::move(Role role) {
    const int last = count() - 1;
    switch (role) {
    case Previous: current_ = current_ > 0 ? std::min(current_ - 1, last) : last; break;
    case Next: current_ = current_ < last ? current_ + 1 : 0; break;
    case Last: current_ = last; break;
    default: current_ = 0;
    }
    showCurrent();
}

void Bar::add() {
    if (count() >= options_.mostRecords)
        return tell(fmt::format("最多只能输入{}{}!", options_.mostRecords, options_.texts.noun));
    slots_.emplace_back();
    showCount();
    if (onAdded) onAdded();
}

void Bar::dropLast() {
    if (count() > 1) slots_.pop_back();
    showCount();
}

void Bar::storeCurrent() {
    if (current_ < count()) slots_[current_].row = store(slots_[current_].row);
}

void Bar::showCurrent() {
    const Colour colour = currentIsDeleted() ? options_.deleted : colours::black;
    number_.setText(numberText(current_ + 1));
    number_.setColour(colour);
    for (Control& field : coloured_) field.setColour(colour);
    if (rowAt(current_) != noRow || (options_.newRecordsStartEmpty && current_ < count()))
        show(rowAt(current_));
}

void Bar::showCount() {
    count_.setText(numberText(count()));
}

} // namespace korvex::record_bar
