#include "sphere/nozzle_dialog.h"

#include "shared/openings/size_table.h"
#include "sphere/data_dialog.h"
#include "sphere/nozzle_flange.h"
#include "sphere/nozzle_overview.h"
#include "sphere/nozzle_reinforcement.h"
#include "sphere/palette.h"

#include <fmt/core.h>

namespace korvex::sphere {
namespace {

constexpr int none = -1;
constexpr int previewPage = 3, statisticsPage = 4;
constexpr const char *upperPlate = "上极板", *lowerPlate = "下极板", *lowerManhole = "下人孔";

class NozzleDialog : public Dialog {
public:
    explicit NozzleDialog(Host program) : Dialog("FlangeTube", "接管"), host(std::move(program)) {
        arrange();
        material.addAll(host.list("matname2.txt"));
        purpose.addAll(openings::readNames(host.installation, "COM\\JGYT"));
        wireFields();
        wireBrowsing();
        wireCommands();

        seriesOptions.select(static_cast<int>(host.ImperialFlag));
        reinforcement.start();
        offerPlaces(false);
        showList();
        if (nozzles.listed().empty()) {
            list.setText("接管编号");
            counter.setText("0/0");
        } else {
            reinforcement.grooveFrame.setEnabled(false);
            pick(0);
        }
    }

private:
    void arrange() {
        const Group pipe{"接管",
                         Fields{{"编号", number},
                                {"外径mm", outsideDiameter},
                                {"厚度mm", thickness},
                                {"接管材料", material},
                                {"接管用途", purpose}},
                         "Frame2"};
        const Group position{"安装方位",
                             Fields{{"安装部位", place}, {"方位角 A(度〕", azimuth}, {"安装半径", radius}},
                             "Frame7"};
        const Item pages = tabs.holding(
            {{"法兰接管", Row{flange.frame(), pipe}},
             {"坡口形式", reinforcement.grooveButtons()},
             {"补强件尺寸及安装方位", Row{reinforcement.picture, Column{position, reinforcement.dimensions()}}},
             {"预览接管图", Row{upperPlan, lowerPlan}},
             {"接管参数统计", grid}});
        layout(Column{Row{Group{"接管类型", seriesOptions.across(), "Frame8"}, reinforcement.optionFrame()},
                      pages, Row{list, first, previous, counter, next, last},
                      Buttons{add, store, copy, remove, restore, ok, cancel, help}});

        counter.sink();
        counter.centre();
        counter.setWidth(34);
        grid.editorFor = [](Cell) { return CellEditor{CellEditor::None}; };
        grid.setColumnWidths({8, 8, 6, 8, 8, 8, 8, 11, 11, 12, 8, 8, 8, 8, 11});
        grid.setWidth(70); // the other columns scroll
        grid.setVisible(false);
        upperPlan.print("双击页签绘制上极板的接管");
        lowerPlan.print("双击页签绘制下极板的接管");
    }

    void wireFields() {
        seriesOptions.onClick = [this] { flange.FillStdCombo(series()); };
        number.onChange = [this] {
            if (!isShowing && CurrentEntry != none) current().set(nozzle::number, number.text());
        };
        flange.dn.onClick = [this] {
            if (!isShowing) proposePipe();
        };
        flange.dn.onLostFocus = [this] {
            if (CurrentEntry != none) current().set(nozzle::dn, flange.dn.text());
        };
        place.onClick = [this] {
            if (isShowing || place.text() != lowerManhole) return;
            azimuth.setText("0");
            radius.setText("0");
        };
        reinforcement.onKindChosen = [this] { offerPlaces(reinforcement.hasThickPipe()); };
        reinforcement.onHint = [this](std::string_view hint) { counter.setText(hint); };
    }

    void wireBrowsing() {
        const auto wire = [this](ToolButton& button, StandardIcon icon, auto target) {
            button.setIcon(icon);
            button.onClick = [this, target] { pick(target()); };
        };
        wire(first, StandardIcon::First, [] { return 0; });
        wire(previous, StandardIcon::Previous, [this] { return position() - 1; });
        wire(next, StandardIcon::Next, [this] { return position() + 1; });
        wire(last, StandardIcon::Last, [this] { return shownCount() - 1; });
        list.onClick = [this] {
            if (!isShowing) pick(list.index());
        };

        tabs.onDoubleClick = [this] {
            if (tabs.index() == statisticsPage) fillNozzleGrid(grid, nozzles, NozzleTotal);
            if (tabs.index() != previewPage) return;
            drawNozzlePlan(upperPlan, nozzlePlan(nozzles.live(), upperPlate));
            drawNozzlePlan(lowerPlan, nozzlePlan(nozzles.live(), lowerPlate));
        };
    }

    void wireCommands() {
        add.onClick = [this] { startEntry(); };
        store.onClick = [this] { storeShown(); };
        copy.onClick = [this] { copySelected(); };
        remove.onClick = [this] { removeSelected(); };
        restore.onClick = [this] { toggleRestoreMode(); };
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
        help.onClick = showDialogHelp;
    }

    PipeSeries series() const { return static_cast<PipeSeries>(seriesOptions.index()); }
    NozzleEntry& current() { return nozzles[CurrentEntry]; }
    /// The slots that the list stands for.
    const std::vector<int>& shownSlots() const { return RestoreMode ? DeletedListMap : nozzles.listed(); }
    int shownCount() const { return static_cast<int>(shownSlots().size()); }
    int selectedSlot() const {
        return list.index() >= 0 && list.index() < shownCount() ? shownSlots()[list.index()] : none;
    }

    /// An entry that the list lacks stands behind its last item.
    int position() const {
        const int found = indexOf(shownSlots(), CurrentEntry);
        return found < 0 ? shownCount() : found;
    }

    /// Changes controls without the proposals that follow the designer's own choices.
    void quietly(const Handler& change) {
        isShowing = true;
        change();
        isShowing = false;
    }

    void showList(int selected = none) {
        list.clear();
        for (const int slot : shownSlots()) list.add(nozzles.label(slot));
        quietly([&] { list.select(indexOf(shownSlots(), selected)); });
    }

    void showCounter() { counter.setText(fmt::format("{}/{}", position() + 1, NozzleTotal)); }

    void pick(int item) {
        if (item < 0 || item >= shownCount()) return;
        CurrentEntry = shownSlots()[item];
        EntrySelected = true;
        showCounter();
        quietly([&] {
            list.select(item);
            ShowEntry();
        });
    }

    void offerPlaces(bool withManhole) {
        place.setItems({upperPlate, lowerPlate});
        if (withManhole) place.add(lowerManhole);
    }

    void proposePipe() {
        const float diameter = flange.outsideDiameter();
        outsideDiameter.setText(FormatNumberDigits(diameter, 0));
        const NozzleEntry stored = CurrentEntry == none ? NozzleEntry{} : current();
        const bool keepsWall = sameValue(stored.text(nozzle::outsideDiameter), outsideDiameter.text()) &&
                               stored.single(nozzle::thickness) > 0;
        thickness.setText(keepsWall ? stored.text(nozzle::thickness)
                                    : FormatNumberDigits(pipes.GetPipeThick(diameter), 0));

        if (reinforcement.hasPad()) reinforcement.proposePad();
        flange.arrangement.select(0);
        purpose.select(0);
        material.select(0);
    }

    void ShowEntry() {
        NozzleEntry& entry = current();
        flange.show(entry);
        reinforcement.show(entry);
        offerPlaces(reinforcement.kind() == 2 || reinforcement.kind() == 3);
        for (int i = 0; i < std::ssize(boxes); ++i) boxes[i].setText(entry.text(nozzle::number + i));
        for (int i = 0; i < std::ssize(lists); ++i)
            showInList(lists[i], trimRight(entry.padded(nozzle::place + i)));
        ShowEntryState();
    }

    void ShowEntryState() {
        for (TextBox& box : boxes) box.setColour(darkBlue);
        for (ComboBox& each : lists) each.setColour(darkBlue);
        for (Control& input : flange.inputs()) input.setColour(darkBlue);
        reinforcement.showKind(darkBlue);
    }

    void StoreEntry() {
        NozzleEntry& entry = current();
        for (int i = 0; i < std::ssize(boxes); ++i) entry.set(nozzle::number + i, boxes[i].trimmed());
        for (int i = 0; i < std::ssize(lists); ++i) entry.set(nozzle::place + i, lists[i].text());
        flange.gather(entry);
        reinforcement.gather(entry);
        entry.set(nozzle::state, 1);
    }

    void emptyBoxes() {
        for (TextBox& box : boxes) box.setText("");
    }

    /// Makes a vacant slot the current one. False, after a message, if there is none.
    bool takeVacantSlot() {
        const auto slot = nozzles.firstVacant();
        if (!slot) {
            tell("接管数不能超过24!");
            return false;
        }
        CurrentEntry = *slot;
        NozzleTotal = shownCount() + 1;
        NewEntryPending = true;
        reinforcement.grooveFrame.setEnabled(true);
        return true;
    }

    void startEntry() {
        if (!takeVacantSlot()) return;
        current().set(nozzle::number, "");
        emptyBoxes();
    }

    void storeShown() {
        if (isBlank(number.text())) return tell("必须先输入接管编号！");
        if (isBlank(flange.dn.text())) return tell("请输入接管公称直径");
        if (reinforcement.lacksPadData())
            return tell("请输入补强圈的正确数据", {"缺少补强圈数据", Icon::Information});
        reinforcement.refuseBeyondRange();
        if (reinforcement.kind() == 0) tell("请选择坡口形式", {"缺少坡口形式", Icon::Information});
        if (CurrentEntry == none && !takeVacantSlot()) return;

        StoreEntry();
        nozzles.list(CurrentEntry);
        showList(CurrentEntry);
        if (EntrySelected && !NewEntryPending)
            reinforcement.grooveFrame.setEnabled(false);
        else
            ShowEntryState();
        showCounter();
    }

    void copySelected() {
        const int source = selectedSlot();
        if (source == none) return;
        const auto slot = nozzles.firstVacant(CurrentEntry);
        if (!slot) return tell("接管数不超过24! 取消操作");
        nozzles[*slot] = nozzles[source];
        nozzles.list(*slot);
        list.add(list.text());
    }

    void removeSelected() {
        if (const int slot = selectedSlot(); slot != none) {
            const int item = list.index();
            nozzles.remove(slot);
            NozzleTotal = shownCount();
            CurrentEntry = none;
            showList();
            pick(std::min(item, NozzleTotal - 1));
            if (NozzleTotal == 0) {
                emptyBoxes();
                reinforcement.returnToPad();
                counter.setText("");
            }
        }
        if (list.count() == 0) list.add("");
    }

    /// The first press lists the deleted nozzles, the second brings back the one that has been picked.
    void toggleRestoreMode() {
        if (!RestoreMode) {
            DeletedListMap = nozzles.deleted();
        } else {
            if (nozzles.isFull()) tell("接管数不超过24! 取消操作");
            nozzles.restore(selectedSlot());
        }
        RestoreMode = !RestoreMode;
        setEnabled({add, store, copy, remove}, !RestoreMode);
        showList(RestoreMode ? none : CurrentEntry);
        if (RestoreMode) list.setText("被删除接管编号");
    }

    void confirm() {
        RecordFile::Changes changes = nozzles.records();
        ProjRec shared = host.records.read(at::pipeSeries.record);
        changes.emplace_back(at::pipeSeries.record,
                             shared.set(at::pipeSeries.field, BasicNumberText(seriesOptions.index())));
        host.store(changes);
        host.ImperialFlag = series();
        accept();
    }

    const Host host;
    const PipeTables pipes = LoadPipeTables(host.installation, host.ImperialFlag);
    NozzleSlots nozzles = host.startsEmpty ? NozzleSlots{} : NozzleSlots{host.records};
    std::vector<int> DeletedListMap;
    /// The slot that the fields work on; none after the last nozzle has been deleted.
    int CurrentEntry = 0;
    /// For the counter. It counts a nozzle that is being entered, but no copy and no restored one.
    int NozzleTotal = std::max(static_cast<int>(nozzles.listed().size()), 1);
    bool RestoreMode = false, NewEntryPending = false, EntrySelected = false;
    bool isShowing = false;

    Options seriesOptions{this, {{"Option1", "公制"}, {"Option2", "英制"}}};
    Tabs tabs{this, "TubeTab"};
    NozzleFlange flange{this, host.installation};
    NozzleReinforcement reinforcement{this, host.installation, flange.dn};
    // Both arrays are in the order of their fields.
    Controls<TextBox> boxes{this, "Text", 5};
    TextBox &number = boxes[0], &azimuth = boxes[1], &radius = boxes[2], &outsideDiameter = boxes[3],
            &thickness = boxes[4];
    Controls<ComboBox> lists{this, "Combo", 3};
    ComboBox &place = lists[0], &material = lists[1], &purpose = lists[2];
    PictureBox upperPlan{this, "PosNozzle(0)", 312, 288}, lowerPlan{this, "PosNozzle(1)", 312, 288};
    Grid grid{this, "NozzleGrid", 2, nozzle::flangeMaterial + 1, 8};

    ComboBox list{this, "List1", 22};
    Label counter{this, "Lab_err"};
    ToolButton first{this, "BackBottom", "首个"}, previous{this, "Back", "上一个"},
        next{this, "Forword", "下一个"}, last{this, "Forwordtop", "末个"};
    Button add{this, "Command4", "新   增"}, store{this, "Cmd3", "存   入"}, copy{this, "Command3", "拷   贝"},
        remove{this, "Cmd2", "删   除"}, restore{this, "Command1", "恢   复"}, ok{this, "cmd4", "确   认"},
        cancel{this, "Cmd5", "取   消"}, help{this, "Command2", "帮  助"};
};

} // namespace

DialogPtr makeNozzleDialog(const Host& host) {
    return std::make_unique<NozzleDialog>(host);
}

} // namespace korvex::sphere
