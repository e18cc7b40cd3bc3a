#include "sphere/data_dialog.h"

#include "formats/numbers.h"
#include "forms/desktop.h"
#include "platform/processes.h"

namespace korvex::sphere {

DataDialog::DataDialog(Host program, std::string_view name, std::string_view caption)
    : Dialog(name, caption), host(std::move(program)) {
    setDefaultButton(ok);
    setCancelButton(cancel);
    ok.onClick = [this] {
        refuseBeyondRange();
        host.store(entered());
        accept();
    };
    cancel.onClick = [this] { close(); };
    help.onClick = showDialogHelp;
}

void DataDialog::refuseBeyondRange() {
    for (const Input* number : numbers) toSingle(number->text());
}

void DataDialog::explain(Control& control, const std::string& hint) {
    control.onPointer = [this, hint] { host.showHint(hint); };
    onPointer = [this] { host.showHint(""); };
}

void showDialogHelp() {
    showHelp(programDirectory() / "ZUVUZ.HLP");
}

void zeroIfBlank(ProjRec& record, FieldAt count) {
    if (record.text(count.field).empty()) record.set(count.field, 0);
}

} // namespace korvex::sphere
