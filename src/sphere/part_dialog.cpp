#include "sphere/part_dialog.h"

#include "sphere/data_dialog.h"
#include "sphere/row_list.h"

#include <algorithm>

namespace korvex::sphere {
namespace {

class PartDialog : public DataDialog {
public:
    PartDialog(const Host& program, PartForm part)
        : DataDialog(program, part.name, part.caption), form(std::move(part)) {
        const ProjRec record = host.shown(form.record);
        for (const PartRow& row : form.rows) addRow(row, trimRight(record.padded(row.field)));

        const Item inputs = form.style == PartForm::RowList ? rowList.table() : Fields{labelled};
        layout(Column{Row{inputs, Item{picture}.onlyIf(form.sketch)}, buttons(form.hasHelp)});
        if (form.sketch) form.sketch().drawIn(picture);
    }

private:
    void addRow(const PartRow& row, const std::string& stored) {
        ComboBox* list = row.list.empty() ? nullptr : &addList(row.list);
        if (list && form.style == PartForm::Boxes) {
            list->setText(trim(stored));
            labelled.push_back({row.caption, *list});
            values.emplace_back([list] { return list->text(); });
            return;
        }
        TextBox& box = addBox(row, stored);
        if (!list) holdsANumber(box); // every box beside the materials holds a size, an angle or a count
        values.emplace_back([this, &box] { return isBlank(box.text()) ? form.blank : box.trimmed(); });
        if (form.style == PartForm::RowList)
            rowList.add(row.caption, box, list);
        else
            labelled.push_back({row.caption, box});
    }

    TextBox& addBox(const PartRow& row, const std::string& stored) {
        TextBox& box = boxes.emplace_back(this, elementName("Text", static_cast<int>(boxes.size())), 14);
        box.setText(stored);
        if (!row.hint.empty()) explain(box, row.hint);
        if (row.fetch)
            box.onDoubleClick = [this, &box, &row] {
                if (const auto fetched = row.fetch(host.records)) box.setText(*fetched);
            };
        return box;
    }

    ComboBox& addList(const std::string& file) {
        const bool isOnly =
            std::ranges::count_if(form.rows, [](const PartRow& row) { return !row.list.empty(); }) == 1;
        ComboBox& list =
            lists.emplace_back(this, isOnly ? "Combo1" : elementName("Combo", static_cast<int>(lists.size())));
        list.addAll(host.list(file));
        return list;
    }

    RecordFile::Changes entered() const override {
        ProjRec record = host.records.read(form.record);
        for (std::size_t i = 0; i < values.size(); ++i) record.set(form.rows[i].field, values[i]());
        return {{form.record, record}};
    }

    const PartForm form;
    std::deque<TextBox> boxes;
    std::deque<ComboBox> lists;
    std::vector<Field> labelled;
    RowList rowList{this};
    PictureBox picture{this, "Image1", Sketch::width, Sketch::height};
    /// What each row stores.
    std::vector<std::function<std::string()>> values;
};

} // namespace

DialogPtr makePartDialog(const Host& host, PartForm form) {
    return std::make_unique<PartDialog>(host, std::move(form));
}

} // namespace korvex::sphere
