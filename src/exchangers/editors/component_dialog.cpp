#include "exchangers/editors/component_dialog.h"

#include "forms/desktop.h"
#include "shared/suite/item_marks.h"

#include <utility>

namespace korvex::exchangers {

Fault lastFault(const std::vector<Check>& checks) {
    Fault fault;
    for (const Check& check : checks)
        if (check.failed) fault = check.message;
    return fault;
}

std::vector<Options::Entry> numberedFrom(int firstIndex, std::string_view name, const Texts& captions) {
    std::vector<Options::Entry> entries;
    for (const std::string& caption : captions) entries.push_back({elementName(name, firstIndex++), caption});
    return entries;
}

void storeChoice(std::int16_t& code, const Options& options, int firstCode) {
    if (options.index() >= 0) code = toInt16(firstCode + options.index());
}

void storeIfChanged(float& field, const TextBox& box) {
    field = enteredSingle(box.text(), field);
}

void offer(ComboBox& list, const Texts& items, std::string_view text) {
    list.setItems(items);
    list.setText(text);
}

ComponentDialog::ComponentDialog(EditorHost& host, const Form& form)
    : Dialog(form.name, form.caption), host(host), project(host.project), helpFile(host.options.helpFile),
      ok(this, form.okName, "确  认"), cancel(this, form.cancelName, "取  消"),
      help(this, form.helpName, "帮  助") {
    ok.onClick = [this, refusal = form.refusal] { confirm(refusal); };
    refuseMarksAt(*this, ok, endedTextMarks);
    cancel.onClick = [this] { close(); };
    help.onClick = [this] {
        if (!helpFile.empty()) showHelp(this->host.installation.help(helpFile));
    };
}

void ComponentDialog::confirm(const BoxStyle& refusal) {
    if (const Fault fault = error0()) return tell(*fault, refusal);
    Project edited = project;
    store(edited);

    const Project before = std::exchange(host.project, std::move(edited));
    host.markChanged();
    switchMenus(before);
    accept();
}

void ComponentDialog::withdrawRuns() const {
    if (!host.options.withdrawsRuns) return;
    for (const char* item : {"Asemble", "lbjsj", "Component"}) host.enableItem(item, false);
}

void ComponentDialog::showSketch(PictureBox& box, const std::string& name) const {
    box.load(name.empty() ? Path{} : host.installation.picture(name));
}

void ComponentDialog::watchTicks(std::initializer_list<std::reference_wrapper<CheckBox>> boxes) {
    for (CheckBox& box : boxes)
        box.onClick = [this, &box, then = box.onClick] {
            if (indexOf(ticked_, &box) < 0) ticked_.push_back(&box);
            if (then) then();
        };
}

void ComponentDialog::storeTick(std::int16_t& flag, const CheckBox& box, bool shown) const {
    if (box.checked() != shown || indexOf(ticked_, &box) >= 0) flag = box.checked() ? 1 : 0;
}

} // namespace korvex::exchangers
