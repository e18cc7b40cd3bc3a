#pragma once

#include "exchangers/editors/editors.h"
#include "formats/numbers.h"
#include "forms/forms.h"

namespace korvex::exchangers {

/// The message with which OK refuses, if it does.
using Fault = std::optional<std::string>;

struct Check {
    bool failed;
    std::string message;
};

Fault lastFault(const std::vector<Check>& checks);

/// The entries of a control array whose names count from `firstIndex`.
std::vector<Options::Entry> numberedFrom(int firstIndex, std::string_view name, const Texts& captions);
/// The code of the chosen option, the first being `firstCode`. With none chosen, the stored code stays.
void storeChoice(std::int16_t& code, const Options& options, int firstCode = 0);
/// A box shows seven digits, and a tube layout may have left more. They stay unless another number is typed.
void storeIfChanged(float& field, const TextBox& box);

/// Fills a list and shows a text in it, which need not be among the items.
void offer(ComboBox& list, const Texts& items, std::string_view text);

/// What the editors of an exchanger's parts have in common: the three buttons, and the way of OK.
class ComponentDialog : public Dialog {
protected:
    struct Form {
        std::string name, caption;
        BoxStyle refusal;
        std::string okName = "cmd_ok", cancelName = "cmd_cancel", helpName = "cmd_help";
    };

    ComponentDialog(EditorHost& host, const Form& form);

    /// The input check. It may tell the designer of what it lets pass.
    virtual Fault error0() { return {}; }
    /// Sets this editor's own fields in a copy of the project, which is dropped if this fails.
    virtual void store(Project& edited) const = 0;
    /// After the fields have been stored.
    virtual void switchMenus(const Project& /*before*/) {}

    /// From here on a click on one of these boxes is the designer's choice, even one that brings it back to how
    /// it was shown.
    void watchTicks(std::initializer_list<std::reference_wrapper<CheckBox>> boxes);
    /// A stored flag that is neither 0 nor 1 stays unless the box was clicked. `shown` is how it was shown.
    void storeTick(std::int16_t& flag, const CheckBox& box, bool shown) const;

    /// For a change that makes the tube layout stale.
    void withdrawRuns() const;
    Texts table(std::string_view name) const { return host.installation.lines(name); }
    /// An empty name shows no picture.
    void showSketch(PictureBox& box, const std::string& name) const;
    Item buttons() { return Buttons{ok, cancel, help}; }

    EditorHost& host;
    const Project& project;
    std::string helpFile;
    Button ok, cancel, help;

private:
    void confirm(const BoxStyle& refusal);

    std::vector<const CheckBox*> ticked_;
};

} // namespace korvex::exchangers
