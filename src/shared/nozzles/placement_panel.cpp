#include "shared/nozzles/placement_panel.h"

#include "formats/numbers.h"
#include "shared/nozzles/code_lists.h"
#include "shared/nozzles/nozzle_rules.h"
#include "shared/nozzles/nozzle_sketch.h"

namespace korvex::nozzles {
namespace {

constexpr std::array<std::string NozzleRow::*, BoxCount> boxCells{
    &NozzleRow::mark,  &NozzleRow::height,     &NozzleRow::position,   &NozzleRow::azimuth,
    &NozzleRow::angle, &NozzleRow::innerAngle, &NozzleRow::innerLength};

} // namespace

PlacementPanel::PlacementPanel(Window* window, HintPanel& prompt, const Installation& installation,
                               const PlacementPage& page, const record_bar::RecordBar<NozzleRow>& table)
    : installation_(installation), page_(page), table_(table), labels_(window, "GLabel", BoxCount),
      boxes_(window, "GText", BoxCount), place_(window, "GCmb(0)", 24),
      view_(makeList(window, "GCmb(1)", page.viewCanBeTyped)), purpose_(window, "GCmb(2)"),
      picture_(window, "Picture1", 420, 260) {
    for (int box = 0; box < BoxCount; ++box) {
        labels_[box].setText(page.boxes[box].label);
        boxes_[box].onPointer = [this, box, &prompt] { pointedAt(static_cast<Box>(box), prompt); };
    }
    // Not at each key: on the way to "-15" the box reads "-1".
    boxes_[Angle].onChange = [this] { angleTyped_ = true; };
    boxes_[Angle].onLostFocus = [this] { computeAngleIfAsked(); };

    purpose_.setItems(catalogue::nozzlePurposes(installation));
    purpose_.select(0);
    if (page.pictureFolder.empty()) drawNozzleSketch(picture_, page.measuredFromBelow);

    for (const Place& place : page.places) place_.add(place.name);
    if (page.startsOnFirstPlace) place_.select(0);
    placeChosen();
    place_.onClick = [this] { placeChosen(); };
}

Item PlacementPanel::item() {
    const auto box = [this](Box which) {
        return Field{labels_[which], Item{boxes_[which]}.onlyIf(!page_.boxes[which].label.empty())};
    };
    return Row{Fields{box(Mark),
                      {named("GLabel(7)", page_.placeLabel), place_},
                      {named("GLabel(8)", page_.viewLabel), Item{*view_}.onlyIf(!page_.viewLabel.empty())},
                      {named("GLabel(9)", page_.purposeLabel), purpose_},
                      box(Height),
                      box(Position),
                      box(Azimuth),
                      box(Angle),
                      box(InnerAngle),
                      box(InnerLength)},
               picture_};
}

ControlRefs PlacementPanel::fields() {
    ControlRefs controls{place_, *view_, purpose_};
    controls.insert(controls.end(), boxes_.begin(), boxes_.end());
    return controls;
}

Place PlacementPanel::currentPlace() const {
    return entryAt(page_.places, place_.index() < 0 ? page_.standIn : place_.index());
}

void PlacementPanel::placeChosen() {
    const Place place = currentPlace();
    labels_[Position].setText(place.positionLabel.value_or(page_.boxes[Position].label));
    showPicture(place.picture);
    view_->setItems(place.views);
    showCode(*view_, table_.current().view);
    if (view_->index() < 0) view_->select(0);
}

void PlacementPanel::pointedAt(Box box, HintPanel& prompt) {
    const Place place = currentPlace();
    const auto& hint = box == Position && place.positionHint ? place.positionHint : page_.boxes[box].hint;
    if (hint) prompt.setText(*hint);
    if (!page_.azimuthPicture.empty()) showPicture(box == Azimuth ? page_.azimuthPicture : place.picture);
}

void PlacementPanel::showPicture(const std::string& name) {
    if (page_.pictureFolder.empty()) return;
    picture_.load(name.empty() ? Path{} : installation_.file(page_.pictureFolder) / name);
}

void PlacementPanel::computeAngleIfAsked() {
    if (!angleTyped_ || !page_.computeAngle || numberValue(boxes_[Angle].text()) != -1) return;
    NozzleRow nozzle;
    store(nozzle);
    if (const auto angle = page_.computeAngle(nozzle)) boxes_[Angle].setText(numberText(*angle));
}

void PlacementPanel::show(const NozzleRow& nozzle) {
    for (int box = 0; box < BoxCount; ++box) boxes_[box].setText(trim(nozzle.*boxCells[box]));
    angleTyped_ = false;
    showCode(place_, nozzle.part, page_.firstCode);
    showCode(*view_, nozzle.view);
    purpose_.setText(trim(nozzle.purpose));
}

void PlacementPanel::store(NozzleRow& nozzle) const {
    for (int box = 0; box < BoxCount; ++box) storeCell(nozzle.*boxCells[box], boxes_[box].text());
    storeCode(place_, nozzle.part, page_.firstCode);
    if (!page_.viewLabel.empty()) storeCode(*view_, nozzle.view);
    storeCell(nozzle.purpose, purpose_.text());
}

Fault PlacementPanel::checkBoxes() const {
    for (int box = 0; page_.boxesRequired && box < BoxCount; ++box)
        if (isBlank(boxes_[box].text())) return mustNotBeBlank(labels_[box].text());
    return std::nullopt;
}

} // namespace korvex::nozzles
