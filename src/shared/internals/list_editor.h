#pragma once

#include "formats/numbers.h"
#include "shared/internals/choices.h"
#include "shared/internals/list_frame.h"

#include <algorithm>
#include <utility>

namespace korvex::internals {

/// When a field makes an entry more than an empty one.
enum class Counts { IfNotZero, IfNotBlank, Never };

/// What a pick-only list shows of a stored value that it does not offer: the value, or none where only the
/// list's values can be taken.
enum class Shows { Stored, OfferedOnly };

/// A dialog that shows one entry of a short list at a time, and stores, adds, deletes and restores entries.
/// A subclass lays out its inputs, binds them to the entry's members, and calls `open` last.
template <class Entry>
class ListEditor : public ListFrame {
public:
    std::vector<Entry> entered() const {
        if (refused()) return {};
        std::vector<Entry> entries = WorkItems;
        for (Entry& entry : entries) finish(entry);
        return entries;
    }

protected:
    struct Binding {
        std::string Entry::*member;
        Input& input;
        Counts counts = Counts::IfNotZero;
        Shows shows = Shows::Stored;
    };

    using ListFrame::ListFrame;

    /// An entry is shown in this order. Members that are not bound travel along unchanged.
    void bind(const std::vector<Binding>& bindings) {
        for (const Binding& binding : bindings) bindings_.push_back(binding);
    }

    /// Every other bound input empties the panel.
    void explain(HintPanel& panel, const std::vector<HintPanel::Hint>& hints) {
        for (const Binding& binding : bindings_) panel.showOnFocus({{binding.input, ""}});
        panel.showOnFocus(hints);
    }

    /// A new entry starts as a copy of the one before, but for the inputs `emptiedByAdd`.
    void open(std::vector<Entry> entries, std::vector<std::reference_wrapper<Input>> emptiedByAdd) {
        emptiedByAdd_ = std::move(emptiedByAdd);
        WorkItems = std::move(entries);
        if (count() == 1 && !EntryHasData(WorkItems[0])) WorkItems.clear();
        for (const Entry& entry : WorkItems) list.add(firstLine(list.count() + 1, entry));
        ShowEntry(1);

        enableAddAndDelete(EntryHasData(CurEntry));
        if (count() >= capacity) add.setEnabled(false);
        restore.setEnabled(false);
        save.setEnabled(!context.singleEntry);

        save.onClick = [this] { store(); };
        add.onClick = [this] { addEntry(); };
        remove.onClick = [this] { deleteEntry(); };
        restore.onClick = [this] { restoreEntry(); };
        ok.onClick = [this] { confirm(); };
        list.onClick = [this] {
            const int clicked = list.index() + 1;
            if (clicked > 0 && store()) ShowEntry(clicked);
        };
    }

    virtual FaultList check(const Entry& entry) const = 0;
    virtual std::string line(int number, const Entry& entry) const = 0;
    /// The line of an entry that was handed in.
    virtual std::string firstLine(int number, const Entry& entry) const { return line(number, entry); }

    virtual void show(const Entry& entry) {
        for (const Binding& binding : bindings_) {
            auto* list = dynamic_cast<PickList*>(&binding.input);
            if (list && binding.shows == Shows::OfferedOnly)
                showOffered(*list, entry.*binding.member);
            else
                showStored(binding.input, entry.*binding.member);
        }
    }
    /// Sets the members that follow from what is on screen, after the bound ones have been read.
    virtual void derive(Entry&) const {}
    /// Another entry, stored or new, has come up.
    virtual void arrived() {}
    /// Makes an entry ready for the caller.
    virtual void finish(Entry&) const {}

    bool EntryHasData(const Entry& entry) const {
        return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& binding) {
            const std::string& text = entry.*binding.member;
            return binding.counts == Counts::IfNotZero ? numberValue(text) != 0
                                                       : binding.counts == Counts::IfNotBlank && !isBlank(text);
        });
    }

    int shownNumber() const { return CurNo; }
    /// While a stored entry is being shown, no handler may propose values in place of its own.
    bool showing() const { return showing_; }

private:
    int count() const { return static_cast<int>(WorkItems.size()); }

    void ExtractEntry() {
        for (const Binding& binding : bindings_) CurEntry.*binding.member = binding.input.trimmed();
        derive(CurEntry);
    }

    void ShowEntry(int number) {
        if (WorkItems.empty()) WorkItems.emplace_back();
        goTo(std::min(number, count()));
        CurEntry = WorkItems[CurNo - 1];
        showing_ = true;
        show(CurEntry);
        showing_ = false;
    }

    void goTo(int number) {
        CurNo = number;
        showNumber(number);
        arrived();
    }

    /// A number typed beyond a single fails here with its message, before the entry's own checks, which
    /// would read it as no number or as 0. What a pick-only list offers is not typed.
    void narrowTypedNumbers() const {
        for (const Binding& binding : bindings_)
            if (binding.counts == Counts::IfNotZero && !dynamic_cast<const PickList*>(&binding.input))
                toSingle(binding.input.trimmed());
    }

    /// Checks the entry on screen and, if it is sound, puts it into the list.
    FaultList takeShown() {
        narrowTypedNumbers();
        ExtractEntry();
        FaultList faults = check(CurEntry);
        if (!faults.empty()) return faults;
        WorkItems[CurNo - 1] = CurEntry;
        setLine(CurNo, line(CurNo, CurEntry));
        if (count() < capacity) enableAddAndDelete(true);
        return faults;
    }

    bool store() {
        if (closeIfRefused()) return false;
        const FaultList faults = takeShown();
        if (!faults.empty()) report(faults, CurNo);
        return faults.empty();
    }

    /// Stores the entry shown, and tells whether another one may follow.
    bool storeBeforeAnother() {
        if (count() < capacity) return store();
        if (closeIfRefused()) return false;
        takeShown();
        reportLimit();
        return false;
    }

    void addEntry() {
        if (storeBeforeAnother()) {
            for (Input& input : emptiedByAdd_) showStored(input, "");
            WorkItems.emplace_back();
            goTo(count());
        }
        if (count() >= capacity) setEnabled({add, restore}, false);
    }

    void deleteEntry() {
        ExtractEntry();
        UndoEntry = CurEntry;
        WorkItems.erase(WorkItems.begin() + CurNo - 1);
        ShowEntry(CurNo);
        list.clear();
        for (const Entry& entry : WorkItems) list.add(line(list.count() + 1, entry));

        enableAddAndDelete(EntryHasData(CurEntry));
        restore.setEnabled(EntryHasData(UndoEntry));
        closeIfRefused();
    }

    /// The entry comes back as the last one, or in the place of an empty one on screen.
    void restoreEntry() {
        ExtractEntry();
        int number = CurNo;
        if (EntryHasData(CurEntry)) {
            if (!storeBeforeAnother()) return;
            WorkItems.emplace_back();
            number = count();
        }
        WorkItems[number - 1] = std::exchange(UndoEntry, {});
        ShowEntry(number);
        setLine(number, line(number, CurEntry));

        restore.setEnabled(false);
        enableAddAndDelete(EntryHasData(CurEntry));
    }

    void confirm() {
        if (closeIfRefused()) return;
        narrowTypedNumbers(); // even in an entry that holds nothing else
        ExtractEntry();
        if (!EntryHasData(CurEntry))
            WorkItems.erase(WorkItems.begin() + CurNo - 1);
        else if (!store())
            return;
        accept();
    }

    std::vector<Binding> bindings_;
    std::vector<std::reference_wrapper<Input>> emptiedByAdd_;
    /// Never empty while the editor is open. A new entry has its place here before it is stored.
    std::vector<Entry> WorkItems;
    Entry CurEntry, UndoEntry;
    int CurNo = 1;
    bool showing_ = false;
};

} // namespace korvex::internals
