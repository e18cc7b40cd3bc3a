#pragma once

#include "forms/forms.h"
#include "sphere/open_dialogs.h"

namespace korvex::sphere {

/// The list of what must be filled in before the assembly drawing.
class CheckForm : public Dialog {
public:
    /// `draw` runs when the list has been confirmed and has closed.
    CheckForm(const RecordFile& records, OpenDialogs& dialogs, const Handler& draw);

    /// Ticks what is complete; reports each blank field and opens its dialog. True if all is ticked.
    bool checkAll();
    void allowDrawing() { ok.setEnabled(true); }

private:
    bool CheckSphereData(int item);

    const RecordFile& records_;
    OpenDialogs& dialogs_;
    Controls<CheckBox> boxes;
    Button ok{this, "Command1", "确  定"};
};

} // namespace korvex::sphere
