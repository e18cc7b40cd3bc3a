#pragma once

#include "forms/browsing.h"
#include "forms/texts.h"
#include "forms/window.h"
#include "shared/pipes/pipe_tables.h"
#include "shared/record_bar/bar_texts.h"

namespace korvex::record_bar {

constexpr Colour darkRed{128, 0, 0}, brightRed{255, 0, 0};

struct BarOptions {
    BarTexts texts;
    /// Shown at the right end, for records that have pipes.
    std::optional<PipeSeries> series;
    std::string_view frameName = "Frame7", countLabel = "总数";
    /// Of a record that is marked for deletion.
    Colour deleted = darkRed;
    /// No record can be added beyond this number.
    int mostRecords = 31;
    bool cancelChecks = false;
    /// A new record starts empty, not as a copy of the one shown before it.
    bool newRecordsStartEmpty = false;
};

/// The controls and the behaviour of a RecordBar, whatever its records hold. Positions count from 0.
class Bar {
public:
    Bar(const Bar&) = delete;
    Bar& operator=(const Bar&) = delete;

    /// Tests what is on screen before each button but Cancel. To refuse, it says why and returns false.
    std::function<bool()> check;
    /// Tests all the records before Save closes the dialog. To refuse, it says why and returns false, or
    /// throws.
    std::function<bool()> checkAll;
    /// A record has been added; the one shown stays.
    Handler onAdded;

    /// For the top of the layout.
    Item item();
    /// These take the colour of the record shown.
    void colourWithRecord(ControlRefs fields) { coloured_ = std::move(fields); }
    /// Alt and the arrow keys on these tabs move between the records, without the check.
    void browseWith(BrowsingTabs& tabs);
    /// Shows the first record. Call it once the handlers are set and the lists are filled.
    void start() { showCurrent(); }

    /// With those that are marked and those that are new; at least 1.
    int count() const { return static_cast<int>(slots_.size()); }
    /// Of the record shown. It lies past the end once that record has been dropped.
    int position() const { return current_; }
    /// Of the records that Save hands back: not those marked, nor those added and never shown.
    std::vector<int> keptPositions() const;
    /// Takes the others out of the list at once, and shows the record that is then current.
    void removeUnkept();

protected:
    static constexpr int noRow = -1;

    Bar(Dialog& dialog, HintPanel& prompt, const Installation& installation, const BarOptions& options,
        int records);
    virtual ~Bar() = default;

    /// Where the record at a position is kept; noRow until it has first been stored.
    int rowAt(int position) const { return entryAt(slots_, position).row; }
    virtual void show(int row) = 0;
    /// Returns the row, which is a new one for noRow.
    virtual int store(int row) = 0;

private:
    struct Slot {
        int row = noRow;
        bool deleted = false;
    };
    enum Role { First, Previous, Next, Last, Cancel, Delete, Save };

    void setHints(HintPanel& prompt);
    void press(Role role);
    void move(Role role);
    void add();
    void dropLast();
    void storeCurrent();
    void showCurrent();
    void showCount();
    bool currentIsDeleted() const { return entryAt(slots_, current_).deleted; }

    Dialog& dialog_;
    BarOptions options_;
    std::vector<Slot> slots_;
    int current_ = 0;
    ControlRefs coloured_;

    Frame frame_;
    Label count_, series_;
    TextBox number_;
    Controls<PictureButton> buttons_;
};

} // namespace korvex::record_bar
