#include "sphere/data_check.h"

#include <algorithm>
#include <numeric>

namespace korvex::sphere {
namespace {

std::vector<int> from(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

struct CheckItem {
    std::string caption;
    Subject subject;
    int record;
    std::vector<int> fields;
    /// The check does not go on before this item is complete.
    bool insists = false;
};

std::vector<CheckItem> checkItems(const RecordFile& records) {
    const auto is = [&](FieldAt type, std::string_view code) { return records.text(type) == code; };
    return {
        {"主体参数", Subject::Shell, at::shell, from(1, 10)},
        {"零部件参数", Subject::ComponentTypes, at::componentTypes, {1, 2, 3, 4, 6, 7}},
        {"筋板", Subject::RibPlate, at::plates, from(1, 6)},
        {"下支耳", Subject::LowerLug, at::lugs, {3, 5, 9, 10, 11}, true},
        {"上支耳", Subject::UpperLug, at::lugs, {1, 2, 4, 6, 7, 8, 12}, true},
        {"底板", Subject::BasePlate, at::plates, from(7, 11)},
        {"支柱", Subject::Column, at::columns, from(1, is(at::columnType, "1") ? 4 : 12)},
        {"盖板", Subject::Cover, at::plates, from(12, is(at::coverType, "1") ? 14 : 15)},
        {"托板", Subject::SupportPlate, at::lugs, from(13, 20)},
        {"拉杆", Subject::TieRods, at::tieRods, from(1, 7)},
        {"翼板", Subject::WingPlate, at::turnbuckle, from(1, 6)},
        {"销轴", Subject::Pin, at::tieRods, from(8, 14)},
        {"松紧节", Subject::Turnbuckle, at::turnbuckle, from(1, is(at::turnbuckleType, "1") ? 14 : 17)},
        {"人孔", Subject::Manholes, at::manholes, from(1, is(at::manholeReinforcement, "0") ? 17 : 13)},
    };
}

constexpr int itemCount = 14;

} // namespace

CheckForm::CheckForm(const RecordFile& records, OpenDialogs& dialogs, const Handler& draw)
    : Dialog("CheckForm", "数据检查"), records_(records), dialogs_(dialogs), boxes(this, "Check", itemCount) {
    const std::vector<CheckItem> items = checkItems(records);
    for (int i = 0; i < itemCount; ++i) {
        boxes[i].setCaption(items[i].caption);
        boxes[i].setWidth(14);
    }
    const auto middle = boxes.begin() + itemCount / 2;
    layout(Column{Group{"",
                        Row{Column{std::vector<Item>(boxes.begin(), middle)},
                            Column{std::vector<Item>(middle, boxes.end())}},
                        "Picture1"},
                  Buttons{ok}});

    setDefaultButton(ok);
    ok.setEnabled(false);
    ok.onClick = [this, draw] {
        accept();
        draw();
    };
}

bool CheckForm::checkAll() {
    for (int item = 0; item < itemCount; ++item) boxes[item].setChecked(CheckSphereData(item));
    return std::ranges::all_of(boxes, &CheckBox::checked);
}

bool CheckForm::CheckSphereData(int index) {
    const CheckItem item = checkItems(records_)[index];
    const auto blanks = [&] {
        return std::ranges::count_if(item.fields, [&](int field) {
            return records_.text({item.record, field}).empty();
        });
    };
    const auto report = [&] { tell(item.caption + "出错", {"警告", Icon::Question}); };

    // A dialog that is open already may hold typing, so it is raised and not shown a second time.
    if (item.insists && !dialogs_.isOpen(item.subject)) {
        while (blanks() > 0) {
            report();
            dialogs_.showModal(item.subject);
        }
    }
    for (auto left = blanks(); left > 0; --left) {
        report();
        dialogs_.show(item.subject);
    }
    return blanks() == 0;
}

} // namespace korvex::sphere
