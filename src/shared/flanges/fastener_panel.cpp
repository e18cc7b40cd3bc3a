#include "shared/flanges/fastener_panel.h"

#include "formats/numbers.h"
#include "platform/failure.h"
#include "shared/suite/item_marks.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::flanges {
namespace {

void offer(List& list, const Texts& items) {
    list.setItems(items);
    list.select(0);
}

} // namespace

FastenerPanel::FastenerPanel(Window* window, const Installation& installation)
    : boltStandard(window, "LCmd(0)", 16), nutStandard(window, "LCmd(1)", 16),
      boltMaterial(window, "LCmd(2)", 16), nutMaterial(window, "LCmd(3)", 16),
      boltKind(window, "Op1", {"六角头螺栓", "双头螺栓", "全螺纹螺栓"}), gasketStandard(window, "LCmd(4)", 16),
      gasketType(window, "LCmd(5)", 16), gasketName(window, "Text(0)", 16),
      gasketThickness(window, "Text(1)", 16), materialBox(window, "Frame3", "垫片材料"),
      materialCaptions(window, "LabCL", materialListCount), materials(window, "CmbCL", materialListCount),
      installation_(installation), tables_(readFastenerTables(installation)) {
    const char* captions[] = {"外环材料", "内环材料", "金属带材料", "非金属带材料"};
    for (int i = 0; i < materialListCount; ++i) {
        materialCaptions[i].setText(captions[i]);
        materialCaptions[i].setWidth(9);
        materials[i].setWidth(16);
    }
    boltKind.select(0);
    gasketThickness.setText("1.0");

    gasketStandard.onClick = [this] {
        if (!isCustomGasket()) ShowGasketStandard();
        if (onGasketStandard) onGasketStandard();
    };
    FillStandardLists();
}

Item FastenerPanel::boltFrame() {
    return Group{"螺栓螺母",
                 Column{Row{Fields{{"螺栓标准号", boltStandard}, {"螺栓材料", boltMaterial}},
                            Fields{{"螺母标准号", nutStandard}, {"螺母材料", nutMaterial}}},
                        boltKind.across()},
                 "Frame1"};
}

Item FastenerPanel::gasketFrame() {
    return Group{"垫片",
                 Row{Fields{{"垫片标准号", gasketStandard}, {"垫片名称", gasketName}},
                     Fields{{"垫片型式", gasketType}, {"厚度(mm)", gasketThickness}}},
                 "Frame2"};
}

Item FastenerPanel::materialFrame() {
    const auto field = [this](int list) { return Field{materialCaptions[list], materials[list]}; };
    return materialBox.holding(Row{Fields{field(0), field(2)}, Fields{field(1), field(3)}});
}

void FastenerPanel::showStoredStandard(std::string_view name, int kind) {
    if (gasketStandard.selectText(name)) return;
    storedStandard_ = {std::string{name}, std::clamp(kind, 0, materialListCount)};
    gasketStandard.add(name);
    gasketStandard.select(gasketStandard.count() - 1);
}

bool FastenerPanel::showsStoredStandard() const {
    return storedStandard_ && gasketStandard.index() == gasketStandard.count() - 1;
}

GasketStandard FastenerPanel::selectedStandard() const {
    if (showsStoredStandard()) return *storedStandard_;
    return entryAt(tables_.gasketStandards, std::max(gasketStandard.index(), 0));
}

int FastenerPanel::gasketKind() const {
    return selectedStandard().GasketKind;
}

std::string FastenerPanel::materialText(std::string_view betweenCodes) const {
    Texts parts;
    if (gasketKind() < materialListCount) {
        for (int list = 0; list < gasketKind(); ++list) parts.push_back(materials[list].trimmed());
        return join(parts, "/");
    }
    for (const int list : {0, 2, 3, 1}) {
        const MaterialList offered = entryAt(gasket_.materialLists, list);
        for (const CodedName& material : offered.materials)
            if (trim(material.name) == materials[list].trimmed()) parts.push_back(material.code);
    }
    return join(parts, betweenCodes);
}

void refuseThickness(std::string_view label, std::string_view text) {
    toInt16(text);
    if (singleValue(text) != ParseNumberText(text))
        throw Failure(fmt::format("{}应为数值型数据，请重新输入！", label));
}

void FastenerPanel::refuseMarks(std::string_view marks) const {
    const auto refuse = [marks](std::string_view label, const Input& box) {
        korvex::refuseMarks(label, box.text(), marks);
    };
    refuse("螺栓标准号", boltStandard);
    refuse("螺母标准号", nutStandard);
    refuse("螺栓材料", boltMaterial);
    refuse("螺母材料", nutMaterial);
    if (isCustomGasket()) return;
    refuse("垫片名称", gasketName);
    refuse("厚度(mm)", gasketThickness);
    // Of four lists only the codes are written.
    if (gasketKind() < materialListCount)
        for (int list = 0; list < gasketKind(); ++list) refuse(materialCaptions[list].text(), materials[list]);
}

std::string FastenerPanel::typeCode() const {
    if (!storedTypeCode_.empty() && gasketType.index() == gasketType.count() - 1) return storedTypeCode_;
    return entryAt(gasket_.typeCodes, gasketType.index());
}

void FastenerPanel::selectTypeCode(std::string_view code) {
    const int position = indexOf(gasket_.typeCodes, code);
    if (position >= 0 && position < gasketType.count()) return gasketType.select(position);
    if (isBlank(code)) return;
    storedTypeCode_ = code;
    gasketType.add(code);
    gasketType.select(gasketType.count() - 1);
}

std::string FastenerPanel::nutCode() const {
    const int position =
        nutStandard.index() >= 0 ? nutStandard.index() : nutStandard.find(nutStandard.trimmed());
    return entryAt(tables_.nutStandards, std::max(position, 0)).code;
}

void FastenerPanel::FillStandardLists() {
    for (const GasketStandard& standard : tables_.gasketStandards) gasketStandard.add(standard.name);
    gasketStandard.select(0);
    offer(boltStandard, namesOf(tables_.boltStandards));
    offer(nutStandard, namesOf(tables_.nutStandards));
    offer(boltMaterial, tables_.boltMaterials);
    offer(nutMaterial, tables_.nutMaterials);
}

void FastenerPanel::ShowGasketStandard() {
    const GasketStandard standard = selectedStandard();
    const bool offered = !showsStoredStandard();
    gasket_ = offered ? readGasketStandard(installation_, standard) : GasketStandardFile{};
    gasket_.materialLists.resize(standard.GasketKind);
    storedTypeCode_.clear();
    gasketName.setText(gasket_.gasketName);
    offer(gasketType, gasket_.typeNames);

    for (int i = 0; i < materialListCount; ++i) {
        const MaterialList list = entryAt(gasket_.materialLists, i);
        Texts names = namesOf(list.materials);
        std::erase(names, "");
        offer(materials[i], names);
        materialCaptions[i].setText(offered ? list.caption : "材料");
        setVisible({materialCaptions[i], materials[i]}, i < gasketKind());
    }
}

} // namespace korvex::flanges
