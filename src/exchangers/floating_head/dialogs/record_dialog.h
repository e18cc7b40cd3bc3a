#pragma once

#include "exchangers/floating_head/dialogs/dialogs.h"
#include "exchangers/floating_head/dialogs/list_files.h"
#include "formats/numbers.h"
#include "forms/forms.h"
#include "forms/grid.h"

#include <memory>

namespace korvex::floating_head {

inline constexpr std::string_view componentHelp = "FHELP.HLP", programHelp = "浮头.HLP", noHelp;

struct Heading {
    enum Keys { NoKeys, EnterKey, EscapeKey, BothKeys };

    std::string_view name, caption;
    std::string_view helpFile = componentHelp;
    /// Whether Enter presses OK, and Esc Cancel.
    Keys keys = NoKeys;
};

/// A dialog whose controls are bound to the fields of its own copy of the project:
///
///     RecordDialog d{host, data, {"other_form2", "钩圈"}};
///     SplitRing& ring = d.draft.body.other.splitRing;
///     return d.edit(Fields{{"钩圈厚度mm:", d.number("thick", ring.thick)}});
///
/// OK stores every control into the draft, disabled ones too, and then asks `passes`.
class RecordDialog : public Dialog {
public:
    RecordDialog(const Host& host, const FtHrqRecord& data, const Heading& heading);

    FtHrqRecord draft;
    /// Returning false keeps the dialog open.
    std::function<bool()> passes;

    TextBox& number(std::string_view name, std::int16_t& field);
    TextBox& number(std::string_view name, float& field);
    /// Any value but 0 shows as ticked, and stays until the designer clears the box.
    CheckBox& flag(std::string_view name, std::string_view caption, std::int16_t& field);
    /// The list's position is the code less `firstCode`. A code outside the list stays until one is picked.
    PickList& coded(std::string_view name, const Texts& items, std::int16_t& field, int firstCode = 0);
    /// Of two options, any code but the first's shows the second. Of more, such a code shows none. A code
    /// that no option has stays until the designer chooses one.
    template <class Code>
    Options& choice(const std::vector<Options::Entry>& entries, Code& field, int firstCode = 0) {
        Options& options = options_.emplace_back(this, entries);
        options.select(options.count() == 2 && field != firstCode ? 1 : field - firstCode);
        // A click is the designer's choice, even one that comes back to the option first shown.
        const auto picked = std::make_shared<bool>(false);
        for (Option& option : options) option.onClick = [picked] { *picked = true; };
        atOk([&options, &field, firstCode, shown = options.index(), picked] {
            if (options.index() >= 0 && (*picked || options.index() != shown))
                field = static_cast<Code>(options.index() + firstCode);
        });
        return options;
    }

    template <std::size_t Width>
    TextBox& text(std::string_view name, FixedText<Width>& field) {
        TextBox& box = boxes_.emplace_back(this, name);
        box.setText(field.text());
        atOk([&box, &field] { field = box.trimmed(); });
        return box;
    }

    /// An editable list from a table in FqDir.
    template <std::size_t Width>
    ComboBox& listed(std::string_view name, FixedText<Width>& field, std::string_view table) {
        return combo(name, field, FqDir(host_.installation) + table);
    }

    template <std::size_t Width>
    ComboBox& material(std::string_view name, FixedText<Width>& field) {
        return combo(name, field, MatNameFile(host_.installation));
    }

    /// For a control that the dialog makes itself.
    void atOk(Handler store) { stores_.push_back(std::move(store)); }

    /// Tells the host of the changes whose condition holds.
    void reportChanges(const std::vector<std::pair<bool, std::string>>& changes) const;

    /// Shows the content above the buttons, with `extra` in front of these.
    Edited edit(const Item& content, const Item& extra = {});

private:
    template <std::size_t Width>
    ComboBox& combo(std::string_view name, FixedText<Width>& field, const Path& table) {
        ComboBox& box = combos_.emplace_back(this, name, 14);
        fillCombo(box, field.text(), table, host_.installation);
        atOk([&box, &field] { field = box.trimmed(); });
        return box;
    }

    const Host& host_;
    bool hasHelp_;
    std::vector<Handler> stores_;

    std::deque<TextBox> boxes_;
    std::deque<ComboBox> combos_;
    std::deque<PickList> lists_;
    std::deque<CheckBox> flags_;
    std::deque<Options> options_;
    Button ok_{this, "OK", "确认"}, cancel_{this, "Cancel", "取消"}, help_{this, "Help", "帮助"};
};

inline double valueOf(const Input& input) {
    return numberValue(input.text());
}

/// Both ends are allowed.
inline bool outside(const Input& input, double least, double greatest) {
    return valueOf(input) < least || valueOf(input) > greatest;
}

/// Shows the message of the last condition that holds. True if none does.
bool noneOf(const std::vector<std::pair<bool, std::string>>& faults);

/// Runs `rule` now, and whenever `event` does.
void follow(Handler& event, const Handler& rule);
void enableWhileChecked(CheckBox& box, const ControlRefs& controls, bool checked = true);
/// By the place of the flow guide: 0 at the fixed end, 1 at the floating end, else at both.
void enableEnds(int place, Control& fixedEnd, Control& floatingEnd);

/// A click on a cell opens its editor, and so does Enter.
void editInPlace(Grid& grid, const std::string& editorName);

/// The first entry of this value; else the entry `otherwise`.
void selectValue(List& list, float value, int otherwise);

} // namespace korvex::floating_head
