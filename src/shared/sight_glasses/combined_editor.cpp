#include "shared/sight_glasses/combined_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/openings/entry_checks.h"
#include "shared/openings/row_fields.h"
#include "shared/openings/size_table.h"

namespace korvex::sight_glasses {
namespace {

using namespace openings;

constexpr int mostHandedIn = 5;
constexpr auto tooMany = "封头上组合视镜超限";

const Codes groupCodes{{{"HGJ45-91", 6},
                        {"HGJ46-91", 6},
                        {"HGJ50-91", 6},
                        {"HGJ57-91", 6},
                        {"HGJ47-91", 3},
                        {"HGJ51-91", 3},
                        {"HGJ58-91", 3}}};

const struct {
    std::string diameter, outside, wall;
} nozzles[] = {
    {"50", "57", "3.5"}, {"80", "89", "4.5"}, {"100", "108", "4"}, {"125", "133", "4"}, {"150", "159", "4.5"}};

Texts diametersFor(std::string_view pressure) {
    return numberValue(pressure) > 1 ? Texts{"50", "80", "100"} : Texts{"50", "80", "100", "125", "150"};
}

/// An entry as the designer sees it.
struct Entry {
    std::string number, standard, pressure, diameter, flangeMaterial;
    std::string pipeDiameter, pipeWall, pipeLength, pipeMaterial;
    std::string radius, angle, azimuth, location, view, seatMaterial;
    std::string padDiameter, padThickness, padMaterial, groove;
    bool live = true;
    /// What was handed in. A text that has no code keeps the one that stands here.
    ZMirrorRec stored;
    /// It stands for a slot that was handed in, not for one that the designer has added.
    bool handedIn = false;

    bool operator==(const Entry&) const = default;
};

Entry entryOf(const ZMirrorRec& glass, const CombinedOptions& options) {
    return {.number = trim(glass.Number),
            .standard = trim(glass.Standard),
            .pressure = FormatNumberDigits(glass.PN, 0),
            .diameter = numberText(glass.DN),
            .flangeMaterial = trim(glass.FlangeMat),
            .pipeDiameter = numberText(glass.PipeOD),
            .pipeWall = numberText(glass.PipeThick),
            .pipeLength = numberText(glass.PipeLength),
            .pipeMaterial = trim(glass.PipeMat),
            .radius = FormatNumberDigits(glass.Radius, 0),
            .angle = FormatNumberDigits(glass.Angle, 0),
            .azimuth = FormatNumberDigits(glass.Azimuth, 0),
            .location = locationCodes.text(glass.Location),
            .view = options.viewCodes.text(glass.View),
            .seatMaterial = materialCodes.text(glass.SeatMat),
            .padDiameter = numberText(standardPads.outsideDiameter(glass.PadOD, glass.DN)),
            .padThickness = FormatNumberDigits(glass.PadThick, 0),
            .padMaterial = trimRight(glass.PadMat),
            .groove = grooveOf(glass.PadOD),
            .stored = glass};
}

ZMirrorRec recordOf(const Entry& entry, const CombinedOptions& options) {
    const std::int16_t groove = grooveCodes.code(entry.groove);
    return {.Number = trim(entry.number),
            .Standard = entry.standard,
            .PN = singleValue(entry.pressure),
            .DN = toInt16(entry.diameter),
            .GroupCode = groupCodes.code(entry.standard, entry.stored.GroupCode),
            .FlangeMat = entry.flangeMaterial,
            .PipeOD = toInt16(entry.pipeDiameter),
            .PipeThick = toInt16(entry.pipeWall),
            .PipeLength = toInt16(entry.pipeLength),
            .PipeMat = entry.pipeMaterial,
            .Radius = singleValue(entry.radius),
            .Angle = singleValue(entry.angle),
            .Azimuth = singleValue(entry.azimuth),
            .Location = locationCodes.code(entry.location, entry.stored.Location),
            .View = options.viewCodes.code(entry.view, entry.stored.View),
            .SeatMat = materialCodes.code(entry.seatMaterial, entry.stored.SeatMat),
            .Groove = groove,
            .PadOD = toInt16(storedPadDiameter(entry.padDiameter, groove)),
            .PadThick = singleValue(entry.padThickness),
            .PadMat = entry.padMaterial};
}

class CombinedEditor : public Dialog {
public:
    CombinedEditor(const Installation& installation, const CombinedSightGlasses& glasses,
                   const CombinedOptions& options)
        : Dialog("yzmirror_form", "组合视镜输入数据"), options_(options),
          flanges_(readSizeRows(installation, "com\\yzmirror.txt", {.pressures = 3})) {
        arrange();
        for (const SizeRow& flange : flanges_) standard.add(flange.standard);
        flangeMaterial.addAll(readNames(installation, "com\\matname7.txt"));
        pipeMaterial.addAll(readNames(installation, "com\\matname2.txt"));
        padMaterial.addAll(readNames(installation, "com\\matname1.txt"));
        connectFields();
        connectCommands();

        // A slot without number is shown and kept as it is stored, in its place.
        for (int i = 0; i < mostHandedIn && i < std::ssize(glasses); ++i) {
            entries_.push_back(entryOf(glasses[i], options));
            entries_.back().handedIn = true;
        }
        for (const Entry& entry : entries_) numbers.add(entry.number);
        tabs.setEnabled(!entries_.empty());
        if (entries_.empty()) {
            changePad();
            notice.setText("没有组合视镜数据，输入数据请按  增加");
        } else {
            showEntry(0);
        }
    }

    CombinedSightGlasses entered() const { return entered_; }

private:
    void arrange() {
        const Fields flange{{"法兰标准号", standard},
                            {"法兰公称压力", pressure},
                            {"法兰公称直径", diameter},
                            {"法兰材料", flangeMaterial}};
        const Row glass{
            Fields{{"视镜编号", number}, {"安装半径", radius}, {"安装角度", angle}, {"安装方位角", azimuth}},
            Fields{{"安装部位", location}, {"视图方式", view}, {"视镜座材料", seatMaterial}}};
        const Fields pipe{{"接管外径", pipeDiameter},
                          {"接管壁厚", pipeWall},
                          {"伸出长度", pipeLength},
                          {"接管材料", pipeMaterial}};
        const Fields pad{{"外    径", padDiameter},
                         {"厚    度", padThickness},
                         {"材    料", padMaterial},
                         {named("Label16", "坡口形式"), groove}};
        const Item pages =
            tabs.holding({{"组合视镜数据一", Row{glassFrame.holding(glass), flangeFrame.holding(flange)}},
                          {"组合视镜数据二", Row{pipeFrame.holding(pipe), padFrame.holding(pad)}}});
        layout(Column{Row{Column{"视镜编号:", numbers}, pages}, Group{"提示", notice},
                      Buttons{add, toggleDeleted, ok, cancel}});
    }

    void connectFields() {
        fields.bind({{number, &Entry::number},
                     {standard, &Entry::standard},
                     {pressure, &Entry::pressure},
                     {diameter, &Entry::diameter},
                     {flangeMaterial, &Entry::flangeMaterial},
                     {pipeDiameter, &Entry::pipeDiameter},
                     {pipeWall, &Entry::pipeWall},
                     {pipeLength, &Entry::pipeLength},
                     {pipeMaterial, &Entry::pipeMaterial},
                     {radius, &Entry::radius},
                     {angle, &Entry::angle},
                     {azimuth, &Entry::azimuth},
                     {location, &Entry::location},
                     {view, &Entry::view},
                     {seatMaterial, &Entry::seatMaterial},
                     {padDiameter, &Entry::padDiameter},
                     {padThickness, &Entry::padThickness},
                     {padMaterial, &Entry::padMaterial},
                     {groove, &Entry::groove}});

        number.onChange = fields.byDesigner([this] { numbers.setItem(current_, number.trimmed()); });
        standard.onClick = fields.byDesigner([this] { offerPressures(standard.text()); });
        pressure.onClick = fields.byDesigner([this] { diameter.setItems(diametersFor(pressure.text())); });
        diameter.onClick = fields.byDesigner([this] { chooseDiameter(); });
        padDiameter.onChange = fields.byDesigner([this] { changePad(); });
        location.onClick = fields.byDesigner([this] {
            view.setItems(options_.views.at(location.text()));
            padThickness.setText("");
            padMaterial.setText("");
        });
    }

    void connectCommands() {
        numbers.onClick = [this] {
            if (numbers.index() < 0) return;
            gather();
            showEntry(numbers.index());
        };
        add.onClick = [this] { addEntry(); };
        toggleDeleted.onClick = [this] {
            if (entries_.empty()) return;
            gather();
            entries_[current_].live = !entries_[current_].live;
            showEntry(current_);
        };
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
    }

    void offerPressures(std::string_view chosen) {
        pressure.clear();
        for (const std::string& item : entryAt(flanges_, standard.find(chosen)).pressures)
            if (numberValue(item) != 0) pressure.add(item);
    }

    void chooseDiameter() {
        for (const auto& nozzle : nozzles) {
            if (nozzle.diameter != diameter.text()) continue;
            pipeDiameter.setText(nozzle.outside);
            pipeWall.setText(nozzle.wall);
        }
        padDiameter.setText(standardPads.padFor(diameter.text()).value_or(""));
        groove.setVisible(true);
    }

    bool hasPad() const { return numberValue(padDiameter.text()) > 0; }

    void adaptToPad() {
        groove.setVisible(standardPads.padFor(diameter.text()) == padDiameter.trimmed());
        setEnabled({padThickness, padMaterial, groove}, hasPad());
    }

    void changePad() {
        adaptToPad();
        if (!groove.visible()) groove.setText("");
        if (hasPad()) return;
        padThickness.setText("0");
        padMaterial.setText("");
    }

    /// An entry can be left unchecked, so a size that the flange table lacks must survive being looked at.
    void gather() {
        Entry& entry = entries_.at(current_);
        const Entry before = entry;
        fields.gather(entry);
        for (const auto size : {&Entry::standard, &Entry::pressure, &Entry::diameter})
            if ((entry.*size).empty()) entry.*size = before.*size;
    }

    void showEntry(int position) {
        current_ = position;
        Entry shown = entries_.at(position);
        offerPressures(shown.standard);
        shown.pressure = pressure.item(findPressure(pressure.items(), shown.pressure));
        diameter.setItems(shown.pressure.empty() ? Texts{} : diametersFor(shown.pressure));
        view.setItems(options_.views.at(shown.location));
        // A material that the office's list no longer has must survive being looked at.
        if (!shown.flangeMaterial.empty() && flangeMaterial.find(shown.flangeMaterial) < 0)
            flangeMaterial.add(shown.flangeMaterial);

        fields.quietly([&] { fields.show(shown); });
        adaptToPad();
        setEnabled({flangeFrame, glassFrame, padFrame, pipeFrame}, shown.live);
        notice.setText(shown.live ? "" : "该组合视镜已被删除");
    }

    bool passesChecks() const {
        return allPass({{isBlank(number.text()), "请您正确输入编号"},
                        {isBlank(radius.text()), "请您正确输入安装位置"},
                        {isBlank(standard.text()), "请您正确输入标准号"},
                        {isBlank(pressure.text()), "请您正确输入公称压力"},
                        {isBlank(diameter.text()), "请您正确输入公称直径"},
                        {isBlank(pipeMaterial.text()), "请您正确输入接管材料"},
                        {isBlank(flangeMaterial.text()), "请您正确输入法兰材料"},
                        {isBlank(location.text()), "请您正确安装部位"},
                        {isBlank(view.text()), "请您正确输入视图方式"},
                        {isBlank(seatMaterial.text()), "请您正确输入视镜座材料"},
                        {hasPad() && isBlank(padMaterial.text()), "请您正确输入补强圈材料"},
                        {std::ssize(entries_) > options_.limit, tooMany}});
    }

    void addEntry() {
        if (std::ssize(entries_) >= options_.limit) return refuse(tooMany);
        if (entries_.empty()) {
            entries_.emplace_back();
            numbers.add("");
            return tabs.setEnabled(true);
        }
        if (!passesChecks()) return;

        gather();
        Entry added = entries_.back();
        added.number.clear();
        added.live = true;
        added.handedIn = false;
        entries_.push_back(added);
        numbers.add("");
        numbers.select(numbers.count() - 1);
    }

    void confirm() {
        if (!passesChecks()) return;
        gather();
        entered_.clear();
        for (const Entry& entry : entries_) {
            if (!entry.live) continue;
            if (isUnchanged(entry))
                entered_.push_back(entry.stored);
            else if (!isBlank(entry.number) || (entry.handedIn && isBlank(entry.stored.Number)))
                entered_.push_back(recordOf(entry, options_));
        }
        accept();
    }

    bool isUnchanged(const Entry& entry) const {
        Entry shown = entryOf(entry.stored, options_);
        shown.handedIn = true;
        return entry == shown;
    }

    const CombinedOptions& options_;
    const SizeRows flanges_;
    std::vector<Entry> entries_;
    int current_ = 0;
    CombinedSightGlasses entered_;
    RowFields<Entry> fields;

    ListBox numbers{this, "List1", 10, 5};
    Tabs tabs{this, "SSTab1"};
    Frame flangeFrame{this, "flangeFrame", "法兰"}, glassFrame{this, "glassFrame", "组合视镜"};
    Frame padFrame{this, "padFrame", "补强圈"}, pipeFrame{this, "pipeFrame", "接管"};
    TextBox number{this, "Text1"}, radius{this, "Text2"}, angle{this, "Text8"}, azimuth{this, "Text9"};
    TextBox pipeDiameter{this, "Text3"}, pipeWall{this, "Text4"}, pipeLength{this, "Text7"};
    TextBox padDiameter{this, "Text5"}, padThickness{this, "Text6"};
    PickList standard{this, "Combo1"}, pressure{this, "Combo2"}, diameter{this, "Combo3"},
        flangeMaterial{this, "Combo5"};
    ComboBox location{this, "Combo6", options_.locations}, view{this, "Combo7"};
    ComboBox seatMaterial{this, "Combo8", materialCodes.texts()}, pipeMaterial{this, "Combo4"};
    ComboBox padMaterial{this, "Combo9"}, groove{this, "Combo10", grooveCodes.texts()};
    HintPanel notice{this, "notice", 1};
    Button add{this, "Command1", "增    加"}, toggleDeleted{this, "Command2", "删    除"};
    Button ok{this, "Command3", "确    定"}, cancel{this, "Command4", "取    消"};
};

} // namespace

CombinedOptions agitatedVesselCombined() {
    return {.locations = {"封头"}};
}

CombinedOptions horizontalVesselCombined() {
    return {.limit = 4,
            .locations = horizontalLocations,
            .viewCodes = horizontalViews,
            .views = {{"筒体上面", "筒体下面", "画节点图"}, {"封头上面", "封头下面", "画节点图"}}};
}

std::optional<CombinedSightGlasses> editCombinedSightGlasses(const Installation& installation,
                                                             const CombinedSightGlasses& glasses,
                                                             const CombinedOptions& options) {
    return runEditor<CombinedEditor>(installation, glasses, options);
}

} // namespace korvex::sight_glasses
