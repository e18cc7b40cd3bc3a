#include "vessels/stirring/reducer_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/suite/item_marks.h"

#include <algorithm>
#include <array>

namespace korvex::vessels {
namespace {

struct Wording {
    const char *window, *caption, *heading;
};

const Wording& wordingOf(ReducerKind kind) {
    static constexpr std::array<Wording, 4> wordings{{
        {"DC_Form", "圆柱齿轮减速机数据输入", "减速机形式 ：单级圆柱齿轮减速机"},
        {"LC_Form", "圆柱齿轮减速机数据输入", "减速机形式 ：两级圆柱齿轮减速机"},
        {"BLD_Form", "摆线针轮减速机数据输入", "减速机形式 ： 单级摆线针轮减速机"},
        {"DBLD_Form", "摆线针轮减速机数据输入", "减速机形式 ： 双级摆线针轮减速机"},
    }};
    return wordings.at(static_cast<std::size_t>(kind));
}

class ReducerEditor : public Dialog {
public:
    ReducerEditor(const Installation& installation, ReducerKind kind, const std::string& designation,
                  const std::string& motor)
        : Dialog(wordingOf(kind).window, wordingOf(kind).caption), installation(installation), kind(kind),
          motor(motor) {
        if (kind == ReducerKind::Gear)
            speed = std::make_unique<ComboBox>(this, "Rpm");
        else
            speed = std::make_unique<PickList>(this, "Rpm");
        if (isCycloidal(kind))
            typeList.emplace(this, "DType");
        else
            typeBox.emplace(this, "DType").onClick = [this] { FillBLDPower(); };
        arrange();

        const Reducer stored = readDesignation(kind, designation);
        series.select(stored.series == "B" ? 1 : 0);
        series.onClick = [this] { FillBLDPower(); };
        power.onClick = [this] { FillBLDRpm(); };
        speed->onClick = [this] { FillBLDType(); };
        ok.onClick = [this] { confirm(); };
        refuseMarksAt(*this, ok, endedTextMarks);
        cancel.onClick = [this] { close(); };

        FillBLDPower();
        restore(stored);
    }

    std::string entered() const { return ReducerModel; }

private:
    Input& type() { return typeList ? static_cast<Input&>(*typeList) : *typeBox; }
    std::string seriesLetter() const { return series.index() == 0 ? "X" : "B"; }

    void arrange() {
        const Field powerField{named("Label2", "电机功率 (kw) :"), power},
            speedField{named("Label3", "搅拌轴转速 (rpm) :"), *speed},
            typeField{named("Label4", "减速机型号 :"), type()};
        std::vector<Item> rows{named("Label1", wordingOf(kind).heading)};
        if (kind == ReducerKind::Cycloidal) rows.push_back(Group{"系列代号 :", series.across(), "Frame1"});

        if (isCycloidal(kind))
            rows.push_back(Fields{powerField, speedField, typeField});
        else if (kind == ReducerKind::Gear)
            rows.push_back(Fields{typeField, powerField, speedField});
        else
            rows.push_back(Column{Fields{typeField}, Group{"结构形式 :", Column{motorLink, improved}, "Frame1"},
                                  Fields{powerField, speedField}});
        rows.push_back(Buttons{ok, cancel});
        layout(Column{rows});
    }

    ReducerTable offered() const {
        ReducerTable table = loadReducers(installation, kind);
        if (kind == ReducerKind::Cycloidal)
            std::erase_if(table,
                          [this](const ReducerRow& row) { return !row.typeCode.starts_with(seriesLetter()); });
        return table;
    }

    ReducerRow firstRow(const std::function<bool(const ReducerRow&)>& wanted) const {
        const ReducerTable table = loadReducers(installation, kind);
        const auto found = std::ranges::find_if(table, wanted);
        return found == table.end() ? ReducerRow{} : *found;
    }

    void FillBLDPower() { power.setItems(reducerPowers(offered(), kind)); }
    void FillBLDRpm() { speed->setItems(reducerSpeeds(offered(), kind, power.text())); }

    void FillBLDType() {
        const Texts types = reducerTypes(offered(), power.text(), speed->text());
        if (typeList)
            typeList->setItems(types);
        else
            typeBox->setText(entryAt(types, 0));
    }

    void restore(const Reducer& stored) {
        const ReducerRow row = firstRow([&](const ReducerRow& candidate) {
            return candidate.typeCode == stored.typeCode && candidate.suffix == stored.suffix;
        });
        motorLink.setChecked(stored.motorLink);
        improved.setChecked(stored.improved);
        if (!isCycloidal(kind))
            power.selectText(row.power);
        else if (!stored.power.starts_with('.') || !power.selectText("0" + stored.power))
            power.selectText(stored.power);
        speed->setText(row.speed);
        type().setText(stored.typeCode);
    }

    void confirm() {
        Reducer reducer{seriesLetter(),      power.trimmed(),   type().trimmed(), "",
                        motorLink.checked(), improved.checked()};
        const bool hasType = charCount(reducer.typeCode) > (isCycloidal(kind) ? 1 : 0);
        if (reducer.power.empty() || !hasType || speed->trimmed().empty()) {
            if (ask("减速机数据没有输入完全，如退出将放弃已输入的数据。\n是否要退出？", Choices::YesNo,
                    {.title = "警告"}) == Answer::Yes)
                accept();
            return;
        }
        reducer.suffix = firstRow([&](const ReducerRow& row) {
                             return row.typeCode == reducer.typeCode && sameValue(row.power, reducer.power) &&
                                    row.speed == speed->trimmed();
                         }).suffix;
        ReducerModel = designationOf(kind, reducer, motor);
        accept();
    }

    const Installation& installation;
    const ReducerKind kind;
    const std::string motor;
    std::string ReducerModel;

    Options series{this, {{"Xserial", "  X系列"}, {"Bserial", "  B系列"}}};
    CheckBox motorLink{this, "MotorLink", "与电机直联"}, improved{this, "Improvement", "改 进 型"};
    PickList power{this, "Power"};
    std::unique_ptr<DropDownList> speed;
    std::optional<PickList> typeList;
    std::optional<TextBox> typeBox;
    Button ok{this, "CmOk", "确  认"}, cancel{this, "CmCancel", "取  消"};
};

} // namespace

std::optional<std::string> editReducer(const Installation& installation, ReducerKind kind,
                                       const std::string& designation, const std::string& motor) {
    return runEditor<ReducerEditor>(installation, kind, designation, motor);
}

} // namespace korvex::vessels
