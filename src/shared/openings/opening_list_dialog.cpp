#include "shared/openings/opening_list_dialog.h"

#include "formats/numbers.h"
#include "platform/files.h"
#include "shared/openings/size_table.h"

#include <algorithm>

namespace korvex::openings {

OpeningListDialog::OpeningListDialog(const Installation& installation, const Places& places,
                                     ListWording wording)
    : Dialog(wording.windowName, wording.caption), installation_(installation), places_(places),
      wording_(std::move(wording)) {
    addMenus();
    padMaterial.addAll(readPadMaterials(installation));
    overview.load(installation.picture(wording_.generalPicture));
    fields.bind({{number, &OpeningRow::number},
                 {standard, &OpeningRow::standard},
                 {pressure, &OpeningRow::pressure},
                 {diameter, &OpeningRow::diameter},
                 {location, &OpeningRow::location},
                 {view, &OpeningRow::view},
                 {position, &OpeningRow::position},
                 {angle, &OpeningRow::angle},
                 {azimuth, &OpeningRow::azimuth},
                 {padDiameter, &OpeningRow::padDiameter},
                 {padThickness, &OpeningRow::padThickness},
                 {padMaterial, &OpeningRow::padMaterial},
                 {groove, &OpeningRow::groove}});

    number.onLostFocus = pressure.onLostFocus = diameter.onLostFocus = [this] { gather(); };
    position.onGotFocus = angle.onGotFocus = [this] { showPlacePicture(places_.pictures.position); };
    azimuth.onGotFocus = [this] { showPlacePicture(places_.pictures.azimuth); };
    location.onClick = fields.byDesigner([this] { chooseLocation(); });
    onPointer = [this] { hint.setText(""); };

    listSwitch.onClick = [this] {
        setVisible({heading, list}, listSwitch.checked());
        overview.setVisible(!listSwitch.checked());
    };
    list.onClick = fields.byDesigner([this] { pickLine(); });
    add.onClick = [this] { addEntry(); };
    toggleDeleted.onClick = [this] {
        if (mayToggleDeleted()) setLive(!row().live);
    };
    ok.onClick = [this] { confirm(); };
    cancel.onClick = [this] { close(); };
}

void OpeningListDialog::addMenus() {
    menus.add({submenu("file", "文件",
                       {command("newfile", "新建", [this] { startAfresh(); }),
                        command("savefile", "存盘", [this] { confirm(); }),
                        command("saveoldfile", "取消", [this] { close(); }),
                        command("exitfile", "退出", [this] { confirm(); })}),
               submenu("edit", "编辑",
                       {command("insertedit", "增加", [this] { addEntry(); }),
                        command("copyedit", "复制", [this] { copy(); }),
                        command("pasteedit", "粘贴", [this] { paste(); }).disabled(),
                        command("deleedit", "删除", [this] { setLive(false); }),
                        command("recalledit", "恢复", [this] { setLive(true); })}),
               command("help", "帮助", {})});
}

Item OpeningListDialog::around(Item fieldColumns, Item extraButton) {
    return Column{Row{std::move(fieldColumns), Column{listSwitch, Overlay{Column{heading, list}, overview}},
                      Column{picture, Group{"提示", hint, "Frame2"}}},
                  commandFrame.holding(Row{add, toggleDeleted, Buttons{ok, cancel, std::move(extraButton)}})};
}

void OpeningListDialog::clearHintUnder(const ControlRefs& frames) {
    for (Control& frame : frames) frame.onPointer = [this] { hint.setText(""); };
}

void OpeningListDialog::showPlacePicture(const ByPlace<std::string>& pictures) {
    const Path file = installation_.picture(pictures.at(location.text()));
    if (fileExists(file)) picture.load(file);
}

void OpeningListDialog::load(OpeningRows rows) {
    const bool fresh = rows.empty();
    rows_ = fresh ? OpeningRows(1) : std::move(rows);
    current_ = 0;
    refused_ = false;
    show(fresh ? Stage::Fresh : Stage::Recalled);
    if (fresh) {
        setEnabled({padDiameter, padThickness, padMaterial, groove}, true);
        groove.setVisible(true);
        beginFirstEntry();
        location.select(0);
        groove.select(0);
        padMaterial.select(0);
        fields.gather(row());
    }
    refillList();
    listSwitch.setChecked(true);
    picture.load(installation_.picture(wording_.generalPicture));
}

void OpeningListDialog::show(Stage stage) {
    stage_ = stage;
    const OpeningRow shown = row();
    fields.quietly([&] {
        fields.setEnabled(true);
        setEnabled({mainFrame, padFrame, listSwitch, add}, shown.live);
        offerViews(shown.location);
        offerChoicesFor(shown);
        fields.show(shown);
        adaptToShown();
        if (!shown.live) fields.setEnabled(false);
    });
}

void OpeningListDialog::gather() {
    fields.gather(row());
    refillList();
}

void OpeningListDialog::refillList() {
    list.clear();
    for (const OpeningRow& entry : rows_)
        list.add(
            trim(join({trim(entry.number), entry.standard, entry.pressure, entry.diameter}, wording_.gap)));
}

void OpeningListDialog::offerViews(std::string_view place) {
    const bool known = location.find(place) >= 0;
    view.setItems(known ? places_.views.at(place) : Texts{});
    if (known) positionLabel.setText(isShell(place) ? places_.shellPositionCaption : "安装半径 R");
}

void OpeningListDialog::proposePad() {
    const Wall* wall = places_.walls ? &places_.walls->at(location.text()) : nullptr;
    padThickness.setText(wall ? FormatNumberDigits(wall->thickness, 0) : "");
    padMaterial.setText(wall ? wall->material : "");
}

void OpeningListDialog::chooseLocation() {
    const std::string formerView = view.text();
    offerViews(location.text());
    if (stage_ == Stage::Recalled) {
        view.selectText(formerView);
        return;
    }
    proposePad();

    fields.gather(row());
    const Tally counted = tally(false);
    if (isShell(location.text()))
        passes({{counted.shell > places_.limits.shell, crowdedMessage(true, places_.limits.shell)}});
    else if (const auto limit = counted.exceededOnHeads(places_.limits))
        passes({{true, crowdedMessage(false, *limit)}});
}

Tally OpeningListDialog::tally(bool forAdding) const {
    // Adding counts deleted rows too; those further down must not bar the last live entries.
    const int counted = forAdding ? mostOpenings : static_cast<int>(rows_.size());
    Tally found;
    for (int i = 0; i < counted && i < std::ssize(rows_); ++i) count(found, rows_[i], forAdding);
    return found;
}

OpeningRows OpeningListDialog::liveRows() const {
    OpeningRows live = rows_;
    std::erase_if(live, [](const OpeningRow& entry) { return !entry.live; });
    return live;
}

bool OpeningListDialog::passes(const std::vector<Check>& checks) {
    const bool passed = allPass(checks);
    refused_ = refused_ || !passed;
    return passed;
}

bool OpeningListDialog::passesChecks() {
    refused_ = false;
    return passes(checks());
}

void OpeningListDialog::pickLine() {
    const int picked = list.index();
    if (picked < 0 || !passesChecks()) return;
    gather();
    fields.quietly([&] { list.select(picked); });
    current_ = picked;
    show(Stage::Editing);
}

void OpeningListDialog::refuseAt(int shown) {
    gather();
    fields.quietly([&] { list.select(shown); });
    current_ = shown;
    show(Stage::Recalled);
    passesChecks();
}

void OpeningListDialog::addEntry() {
    fields.gather(row());
    const Tally counted = tally(true);
    const bool full = counted.shell + counted.heads >= places_.limits.shell + places_.limits.heads ||
                      std::ssize(liveRows()) >= mostOpenings;
    if (!passes({{full, wording_.tooMany}, {!row().live, "已删除的数据不能复制"}}) || !passesChecks()) return;

    OpeningRow added = row();
    prepareAdded(added);
    current_ = static_cast<int>(rows_.size());
    rows_.push_back(added);
    show(Stage::Editing);
    refillList();
}

void OpeningListDialog::setLive(bool live) {
    fields.gather(row());
    row().live = live;
    show(Stage::Recalled);
}

void OpeningListDialog::copy() {
    if (!passesChecks()) return;
    fields.gather(row());
    copied_ = row();
    prepareCopied(copied_);
    menus["pasteedit"].setEnabled(true);
}

void OpeningListDialog::paste() {
    row() = copied_;
    show(Stage::Recalled);
    const int selected = list.index();
    refillList();
    list.select(selected);
}

void OpeningListDialog::startAfresh() {
    if (ask(wording_.startAfresh, Choices::YesNo, {"警告信息", Icon::Critical, Answer::No}) == Answer::Yes)
        load({});
}

void OpeningListDialog::confirm() {
    fields.gather(row());
    const Tally counted = tally(false);
    const OpeningRows live = liveRows();
    const bool fits = passes({{counted.shell > places_.limits.shell, wording_.tooManyOnShell},
                              {counted.exceededOnHeads(places_.limits).has_value(), wording_.tooManyOnHeads},
                              {std::ssize(live) > mostOpenings, wording_.tooMany}});
    if (!fits || !passesChecks()) return;
    if (const auto unplaced = std::ranges::find_if(
            rows_, [this](const OpeningRow& entry) { return entry.live && !placeable(entry); });
        unplaced != rows_.end())
        return refuseAt(static_cast<int>(unplaced - rows_.begin()));
    handBack(live);
    accept();
}

} // namespace korvex::openings
