#pragma once

#include "forms/forms.h"
#include "sphere/host.h"

namespace korvex::sphere {

/// What the data dialogs share: Enter stores and closes, Esc discards.
class DataDialog : public Dialog {
protected:
    DataDialog(Host host, std::string_view name, std::string_view caption);

    /// The records that OK writes.
    virtual RecordFile::Changes entered() const = 0;
    Item buttons(bool withHelp) { return Buttons{ok, cancel, Item{help}.onlyIf(withHelp)}; }
    /// The main window shows the hint while the pointer is over the control.
    void explain(Control& control, const std::string& hint);
    /// A box of a number, which OK refuses beyond a single, with its message, before anything is stored.
    void holdsANumber(const Input& box) { numbers.push_back(&box); }
    /// Fails with its message where a number is beyond a single. OK stores nothing then.
    virtual void refuseBeyondRange();

    const Host host;
    Button ok{this, "Command1", "确定"}, cancel{this, "Command2", "取消"}, help{this, "Command3", "帮助"};

private:
    std::vector<const Input*> numbers;
};

void showDialogHelp();

/// The generators read a count even where its table has never been opened.
void zeroIfBlank(ProjRec& record, FieldAt count);

} // namespace korvex::sphere
