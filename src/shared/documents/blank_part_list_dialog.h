#pragma once

#include "shared/documents/blank_part_boxes.h"

#include <algorithm>

namespace korvex::documents {

/// Steps through a list of entries that have one `part` each. A subclass adds the boxes of the part's place.
template <class Entry>
class BlankPartListDialog : public Dialog {
public:
    /// Whether the entries without a name are handed back in their places, or left out.
    enum class Gaps { Close, Keep };

    std::vector<Entry> entered() const {
        if (gaps_ == Gaps::Keep) return entries_;
        // An entry without a name is no entry, unless it was handed in so and has been left as it was.
        std::vector<Entry> entries;
        for (std::size_t place = 0; place < entries_.size(); ++place) {
            const Entry& entry = entries_[place];
            const bool keptAsHandedIn =
                entry != Entry{} && entry == entryAt(handedIn_, static_cast<int>(place));
            if (entry.part.isNamed() || keptAsHandedIn) entries.push_back(entry);
        }
        return entries;
    }

protected:
    BlankPartListDialog(const Installation& installation, std::string_view caption,
                        const BlankPartBoxes::Names& names, std::string_view numberName)
        : Dialog("Empty_Form", caption), boxes(this, installation, names), number(this, numberName) {
        boxes.name.onChange = [this] {
            nameList.follow(shown_);
            nameList.setItem(shown_, boxes.name.text());
        };
        nameList.onPick = [this](int line) { stepTo(line); };
        arrows.onUp = add.onClick = [this] { stepBy(1); };
        arrows.onDown = [this] { stepBy(-1); };
        remove.onClick = [this] { removeShown(); };
        ok.onClick = [this] {
            gather();
            if (std::ranges::count_if(entries_, [](const Entry& e) { return e.part.isNamed(); }) > limit_)
                return tellTooManyNumbers(limit_);
            confirm();
        };
        cancel.onClick = [this] { close(); };
    }

    virtual void showPlace(const Entry& entry) = 0;
    virtual void gatherPlace(Entry& entry) const = 0;
    virtual void confirm() { accept(); }

    /// Lays the dialog out around the fields of an entry.
    void arrange(std::string_view numberCaption, const Fields& fields, const Item& beside, const Item& help) {
        layout(Column{Row{Group{"", Row{Column{numberedCaption(numberCaption, number, arrows), fields}, beside},
                                "Frame1"},
                          nameList.withCaption()},
                      Buttons{add, remove, gap(), ok, cancel, help}});
        boxes.name.setFocus();
    }

    void open(const std::vector<Entry>& entries, int limit, bool listsEveryPlace, Gaps gaps = Gaps::Close) {
        limit_ = limit;
        listsEveryPlace_ = listsEveryPlace;
        gaps_ = gaps;
        entries_ = entries;
        if (gaps == Gaps::Close) std::erase(entries_, Entry{});
        handedIn_ = entries_;
        for (const Entry& entry : entries_) nameList.add(trimRight(entry.part.name));
        if (std::ssize(entries_) < limit) entries_.resize(limit);
        if (listsEveryPlace)
            while (nameList.count() < limit) nameList.add("");
        if (nameList.count() > 0) nameList.follow(0);
        showEntry();
    }

    /// Every place, as last gathered.
    const std::vector<Entry>& places() const { return entries_; }

    BlankPartBoxes boxes;
    PictureBox figure{this, "figure", 240, 200};
    Button add{this, "add", "增  加"}, remove{this, "cut", "删  除"};

private:
    void showEntry() {
        number.setText(std::to_string(shown_ + 1));
        boxes.show(entries_.at(shown_).part);
        showPlace(entries_.at(shown_));
    }

    void gather() {
        boxes.gather(entries_.at(shown_).part);
        gatherPlace(entries_.at(shown_));
    }

    void stepTo(int place) {
        gather();
        shown_ = place;
        nameList.follow(shown_);
        showEntry();
    }

    void stepBy(int step) {
        if (step > 0 && shown_ + step >= limit_)
            tellTooManyNumbers(limit_);
        else if (shown_ + step >= 0)
            stepTo(shown_ + step);
        boxes.name.setFocus();
    }

    void removeShown() {
        entries_.erase(entries_.begin() + shown_);
        entries_.emplace_back();
        if (shown_ < std::ssize(handedIn_)) handedIn_.erase(handedIn_.begin() + shown_);
        nameList.remove(shown_);
        if (listsEveryPlace_) nameList.add("");
        nameList.follow(shown_);
        showEntry();
    }

    std::vector<Entry> entries_;
    /// As handed in, place by place.
    std::vector<Entry> handedIn_;
    int shown_ = 0, limit_ = 0;
    bool listsEveryPlace_ = false;
    Gaps gaps_ = Gaps::Close;

    Label number;
    SpinButton arrows{this, "SpinButton1"};
    PartNameList nameList{this};
    Button ok{this, "CmOk", "确  认"}, cancel{this, "CmCancel", "取  消"};
};

} // namespace korvex::documents
