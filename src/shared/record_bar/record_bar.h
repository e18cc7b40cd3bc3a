#pragma once

#include "shared/record_bar/bar.h"

namespace korvex::record_bar {

/// The bar of a dialog that edits a list one record at a time. It moves between the records, adds, drops and
/// marks them, and is the dialog's only OK and Cancel. An empty list opens on one new record.
///
///     HintPanel prompt{this, "Prompt", 1};
///     RecordBar<Ring> bar;    // bar(*this, prompt, installation, {stiffeningRingTexts}, rings)
///
///     layout(Column{bar.item(), fields, prompt});
///     bar.onShow = [this](const Ring& ring) { height.setText(ring.height); };
///     bar.onStore = [this](Ring& ring) { ring.height = height.trimmed(); };
///     bar.start();
///
///     std::vector<Ring> entered() const { return bar.kept(); }
template <class Record>
class RecordBar : public Bar {
public:
    RecordBar(Dialog& dialog, HintPanel& prompt, const Installation& installation, const BarOptions& options,
              std::vector<Record> records)
        : Bar(dialog, prompt, installation, options, static_cast<int>(records.size())),
          rows_(std::move(records)) {}

    /// Fills the fields. It does not run for a new record, which so starts as a copy of the one before.
    std::function<void(const Record&)> onShow;
    /// Copies the fields into the record; what it leaves alone stays as it was handed in.
    std::function<void(Record&)> onStore;

    /// As last stored; empty for a new record.
    Record storedAt(int position) const { return entryAt(rows_, rowAt(position)); }
    Record current() const { return storedAt(position()); }

    /// What Save hands back, in order.
    std::vector<Record> kept() const {
        std::vector<Record> records;
        for (const int position : keptPositions()) records.push_back(storedAt(position));
        return records;
    }

private:
    void show(int row) override { onShow(entryAt(rows_, row)); }

    int store(int row) override {
        Record record = entryAt(rows_, row);
        onStore(record); // may refuse a number, and then nothing is stored
        if (row == noRow) {
            row = static_cast<int>(rows_.size());
            rows_.emplace_back();
        }
        rows_[row] = std::move(record);
        return row;
    }

    std::vector<Record> rows_;
};

} // namespace korvex::record_bar
