#pragma once

#include "parts/hand_off/component_programs.h"
#include "parts/input/equipment.h"
#include "parts/input/items.h"

namespace korvex::parts {

/// How a record lies in the lines of its data file.
template <class Record>
struct DataLayout {
    std::function<Record(const Texts&)> read;
    std::function<Texts(const Record&)> write;
};

/// A member a line, in this order.
template <class Record, class Members>
DataLayout<Record> layoutOf(const Members& members) {
    return {[members](const Texts& lines) {
                Record record;
                int line = 0;
                for (const auto member : members) record.*member = entryAt(lines, line++);
                return record;
            },
            [members](const Record& record) {
                Texts lines;
                for (const auto member : members) lines.push_back(record.*member);
                return lines;
            }};
}

/// What is to be written of an item.
struct ItemFiles {
    Texts data;
    Inputs inputs;
};

/// A type's data-file layout, editor and input files, with the kind of its record hidden.
struct Editing {
    std::size_t lineCount = 0;
    /// Shows the editor on the stored item, if there is one. Nothing if it leaves no item.
    std::function<std::optional<ItemFiles>(const Installation&, const Equipment&, const std::optional<Texts>&)>
        edit;
    /// A stored item of nothing but blanks and zeros counts as none.
    bool dropsEmptyItem = false;
};

/// The input files end each text with "$". A line of the data file that holds one, and was not stored so,
/// is refused with a message.
bool holdsEndMark(const Texts& lines, const std::optional<Texts>& stored);

/// `editor(installation, equipment, entries)` takes one record or none, and hands back the same, or nothing
/// after Cancel, when the stored record stands. `inputs(equipment, record)` makes the input files. An entry
/// that is refused is shown again.
template <class Record, class Editor, class InputWriter>
Editing editingOf(DataLayout<Record> layout, Editor editor, InputWriter inputs) {
    return {layout.write({}).size(),
            [=](const Installation& installation, const Equipment& equipment,
                const std::optional<Texts>& stored) -> std::optional<ItemFiles> {
                std::vector<Record> entries;
                if (stored) entries.push_back(layout.read(*stored));
                std::vector<Record> shown = entries;
                while (const auto edited = editor(installation, equipment, shown)) {
                    if (edited->size() != 1) return std::nullopt;
                    const Texts lines = layout.write(edited->front());
                    if (!holdsEndMark(lines, stored))
                        return ItemFiles{lines, inputs(equipment, edited->front())};
                    shown = *edited;
                }
                if (entries.size() != 1) return std::nullopt;
                return ItemFiles{layout.write(entries.front()), inputs(equipment, entries.front())};
            }};
}

/// What "ViewNo.Txt" tells the caller: nothing, the number of items, or that and the view flag.
enum class View { None, Counted, Flagged };

struct Component {
    ComponentType type{};
    Editing editing;
    /// Without one, no program runs.
    std::optional<CalcForm> calculation;
    View view = View::None;
    /// It needs the bolts, nuts and gaskets of a pipe flange.
    bool flanged = false;
    /// A program runs before the calculation.
    bool hasFirstStage = false;
    /// The input files are named after their programs, unless a name is given here.
    std::string_view calculationInput, generatorInput;
    /// For a type that has no data file: finds the stored item in the calculation input.
    std::optional<Texts> (*readBack)(const Path& calculationInput) = nullptr;
};

/// Loads the stored item, shows the editor, writes the item's files and runs its calculation.
/// False, with none of these written, if the editor leaves no item.
bool editComponent(const Installation& installation, const Equipment& equipment, const Component& component);

} // namespace korvex::parts
