#include "shared/gauges/gauge_dialog.h"

#include "formats/numbers.h"
#include "forms/desktop.h"
#include "shared/catalogue/catalogue_lists.h"
#include "shared/suite/stored_choice.h"
#include "shared/suite/stored_text.h"

namespace korvex::gauges {
namespace {

Texts readSecondMaterials(const Installation& installation, std::string_view table) {
    Texts materials;
    installation.readTable(table, [&](ItemReader& in) {
        while (materials.size() < gaugeStandards().size()) {
            in.skip(5);
            materials.push_back(trim(in.text()));
        }
    });
    return materials;
}

void offerOnly(ComboBox& list, const std::string& item) {
    list.setItems({item});
    list.select(0);
}

void showText(ComboBox& list, const std::string& text) {
    if (!list.selectText(text)) list.setText(text);
}

} // namespace

GaugeDialog::GaugeDialog(const Installation& installation, const std::vector<Gauge>& gauges, const Form& form)
    : Dialog(form.name, form.caption), bar(*this, prompt, installation, form.bar, gauges),
      length(this, form.lengthName), secondMaterials(readSecondMaterials(installation, form.materialTable)),
      help(this, form.helpName, "帮助") {
    for (const GaugeStandard& listed : gaugeStandards()) standard.add(listed.name);
    pipeMaterial.setItems(catalogue::pipeMaterials(installation));
    pipeMaterial.select(0);
    flangeMaterial.setItems(catalogue::flangeMaterials(installation));
    flangeMaterial.select(0);
    facing.select(0);
    for (Options* options : {&structure, &material, &bottomPart}) options->select(0);

    standard.onClick = [this] { chooseStandard(); };
    length.onClick = [this] { chooseLength(); };
    dn.onClick = [this] { proposePipe(); };
    structure.onClick = bottomPart.onClick = [this] {
        if (!showing_) chosen_.style = true;
        if (length.index() >= 0) weight.setText(tableWeight().value_or(""));
    };
    facing.onClick = [this] { chosen_.facing = chosen_.facing || !showing_; };
    material.onClick = [this] { chosen_.material = chosen_.material || !showing_; };
    help.onClick = [file = installation.help(form.helpFile)] { showHelp(file); };

    bar.onShow = [this](const Gauge& gauge) { show(gauge); };
    bar.onStore = [this](Gauge& gauge) { store(gauge); };
    bar.colourWithRecord({nozzle1, nozzle2, position1, position2, pipeDiameter, pipeWall, projection, weight,
                          shellNozzlePosition, standard, length, pipeMaterial, flangeMaterial, flangeStandard,
                          pressure, dn, facing, mounting, head});
}

void GaugeDialog::start() {
    standard.select(0);
    bar.start();
}

Item GaugeDialog::gaugeFields() {
    return Column{Fields{{"液面计标准号", standard}, {"液面计长度", length}, {"液面计重量", weight}},
                  Row{Group{"液面计结构形式", structure.down()}, Group{"液面计材料", material.down()},
                      bottomFrame.holding(bottomPart.down())}};
}

Item GaugeDialog::flangeFields() {
    return Fields{{"标准号", flangeStandard},
                  {"公称压力", pressure},
                  {"公称直径", dn},
                  {"密封面形式", facing},
                  {"法兰材料", flangeMaterial}};
}

void GaugeDialog::chooseStandard() {
    const GaugeStandard& chosen = standardNamed(standard.trimmed());
    bottomFrame.setVisible(chosen.hasBottomPart());
    length.setItems(chosen.lengths);
    length.select(0);
    offerOnly(flangeStandard, chosen.flangeStandard);
    offerOnly(pressure, chosen.pressure);
    offerOnly(dn, "20");

    const std::string second = entryAt(secondMaterials, standard.index());
    if (!second.empty() && second != "0") material[1].setCaption(second);
}

void GaugeDialog::chooseLength() {
    offerShellNozzle();
    weight.setText(tableWeight().value_or(""));
}

void GaugeDialog::offerShellNozzle() {
    const bool reachesShell = singleValue(position1.text()) + singleValue(length.text()) > shellNozzleLimit;
    shellNozzlePosition.setVisible(reachesShell);
    if (!reachesShell) shellNozzlePosition.setText("0");
}

/// Every gauge has nozzles of DN 20.
void GaugeDialog::proposePipe() {
    pipeDiameter.setText("25");
    pipeWall.setText("2.5");
}

std::optional<std::string> GaugeDialog::tableWeight() const {
    return LookupWeight(standard.index(), length.index(), structure.index() == 1, bottomPart.index() == 1);
}

/// What proposes values comes first, so that the stored ones have the last word.
void GaugeDialog::show(const Gauge& gauge) {
    showing_ = true;
    showText(standard, gauge.standard);
    showText(flangeStandard, gauge.flangeStandard);
    if (!selectNumber(pressure, gauge.flangePressure)) pressure.setText(gauge.flangePressure);
    showText(dn, gauge.flangeDn);
    position1.setText(gauge.position1);
    showText(length, gauge.length);
    offerShellNozzle();

    const int style = integerPart(gauge.style);
    structure.select(style == 1 || style == 10 || style == 11 ? 0 : 1);
    bottomPart.select(style == 1 || style == 10 || style == 12 ? 0 : 1);
    material.select(integerPart(gauge.material) == 0 ? 0 : 1);
    facing.select(integerPart(gauge.facing) == 1 ? 1 : 0);
    mounting.select(integerPart(gauge.mounting) - 1);
    head.select(integerPart(gauge.head) - 1);

    nozzle1.setText(gauge.nozzle1);
    nozzle2.setText(gauge.nozzle2);
    position2.setText(gauge.position2);
    pipeDiameter.setText(gauge.pipeDiameter);
    pipeWall.setText(gauge.pipeWall);
    projection.setText(gauge.projection);
    pipeMaterial.setText(gauge.pipeMaterial);
    flangeMaterial.setText(gauge.flangeMaterial);
    weight.setText(gauge.weight);
    shellNozzlePosition.setText(gauge.shellNozzlePosition);
    showing_ = false;
    chosen_ = {};
}

// What the designer has not changed stays as stored: a text longer than its box, a code that no option stands
// for, and the pressure class of a pressure that has not been chosen again.
void GaugeDialog::store(Gauge& gauge) const {
    const Gauge stored = gauge;
    const auto shown = [](const Input& input, const std::string& before) {
        return leftAsShown(before, input.text()) ? before : trim(left(input.text(), 20));
    };
    // A number beyond a single, or one that no double holds and would be cut to another, is refused.
    const auto number = [&shown](const Input& input, const std::string& before) {
        toSingle(input.text());
        return shown(input, before);
    };
    const auto code = [](bool chosen, const std::string& before, std::string entered) {
        return chosen || isBlank(before) ? entered : before;
    };
    const bool samePressure = numberValue(pressure.text()) == numberValue(stored.flangePressure);

    gauge = {.nozzle1 = shown(nozzle1, stored.nozzle1),
             .nozzle2 = shown(nozzle2, stored.nozzle2),
             .position1 = number(position1, stored.position1),
             .position2 = number(position2, stored.position2),
             .pipeDiameter = number(pipeDiameter, stored.pipeDiameter),
             .pipeWall = number(pipeWall, stored.pipeWall),
             .projection = number(projection, stored.projection),
             .pipeMaterial = shown(pipeMaterial, stored.pipeMaterial),
             .flangeStandard = shown(flangeStandard, stored.flangeStandard),
             .flangeDn = number(dn, stored.flangeDn),
             .flangePressure = number(pressure, stored.flangePressure),
             .facing = code(chosen_.facing, stored.facing, facing.index() == 0 ? "5" : "1"),
             .standard = shown(standard, stored.standard),
             .style =
                 code(chosen_.style, stored.style, numberText(10 + 2 * structure.index() + bottomPart.index())),
             .pressureClass = code(!samePressure, stored.pressureClass, pressureClassOf(pressure.text())),
             .length = number(length, stored.length),
             .material = code(chosen_.material, stored.material, numberText(material.index())),
             .flangeMaterial = shown(flangeMaterial, stored.flangeMaterial),
             .weight = tableWeight().value_or(number(weight, stored.weight)),
             .shellNozzlePosition = number(shellNozzlePosition, stored.shellNozzlePosition),
             .mounting = code(mounting.index() >= 0, stored.mounting, numberText(mounting.index() + 1)),
             .head = code(head.index() >= 0, stored.head, numberText(head.index() + 1)),
             .spareCode = stored.spareCode};
}

} // namespace korvex::gauges
