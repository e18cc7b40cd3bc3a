#include "vessels/stirring/devarude_editor.h"

#include "forms/desktop.h"
#include "forms/forms.h"
#include "forms/steppers.h"
#include "shared/suite/item_marks.h"
#include "vessels/editing/showing.h"
#include "vessels/stirring/reducer_editor.h"
#include "vessels/stirring/selection_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace korvex::vessels {
namespace {

class DevarudeEditor : public Dialog {
public:
    DevarudeEditor(const Installation& installation, const DevarudeVars& device, const StirredVessel& vessel,
                   int layerRoom)
        : Dialog("Devarude_Form", "搅拌装置"), installation(installation), stored(device), vessel(vessel),
          layerRoom(std::min(layerRoom, mostLayers)), LayerData(device.AgiLayers),
          ReducerModel(trim(device.AgiDrive)) {
        layout(Column{Row{impellerColumn(), shaftColumn(), mountingColumn()}, promptFrame.holding(prompt),
                      Buttons{ok, cancel, help}});
        connectImpellers();
        connectShaft();
        connectDrive();
        connectHints();
        ok.onClick = [this] { confirm(); };
        refuseMarksAt(*this, ok, endedTextMarks);
        cancel.onClick = [this] { close(); };
        help.onClick = [this] { showHelp(this->installation.help("夹套容器.HLP")); };

        showDrive();
        showShaft();
        showSeal();
        showMounting();
        showImpellers();
        promptFrame.setVisible(false);
        explainSupplier();
    }

    DevarudeVars entered() const {
        DevarudeVars device = stored;
        device.AgiMotor = motor.trimmed();
        device.AgiDrive = storedDesignation(ReducerModel, outsideCoupling.text());
        device.AgiRotation = rotation.index() < 0 ? stored.AgiRotation : toInt16(rotation.index() + 1);
        if (supplier.index() >= 0) device.AgiSupplier = chosenCode(supplier);
        device.AgiLayerCount = toInt16(layerCount.text());
        device.AgiMaterial = chosenCode(material, stored.AgiMaterial);
        device.AgiLayers = LayerData;
        device.AgiWithB = baffles.index() == 0 ? 1 : 0;
        gatherShaft(device);
        gatherMounting(device);
        return device;
    }

private:
    Item impellerColumn() {
        orderNumber.setBold(true);
        return Column{Fields{{named("Label14", "搅拌器层数 :"), layerCount},
                             {named("Label15", "搅拌器材料 :"), material}},
                      Group{"搅拌器            数据 :",
                            Column{Row{"第", orderNumber, "层", spin, stretch()},
                                   Fields{{named("Label16", "搅拌器标准号 :"), standard},
                                          {named("Label17", "搅拌器公称直径(mm) :"), diameter},
                                          {distanceLabel, distance}}},
                            "Frame1"},
                      Group{"搅拌轴旋转方向 :", rotation.across(), "Frame5"},
                      Group{"搅拌挡板 :", baffles.across(), "Frame3"}, stretch()};
    }

    Item shaftColumn() {
        driveButton.shrink();
        // The box's hint sends the designer to the button on its left.
        const Row driveLabel{named("Label2", "减速机类型 :"), stretch(), driveButton};
        return Column{
            Fields{{named("Label3", "搅拌轴公称轴径(mm) :"), shaftDiameter},
                   {named("Label4", "搅拌轴材料 :"), shaftMaterial},
                   {named("Label8", "机架型式 :"), frameType},
                   {named("Label7", "机架公称直径 (mm) :"), frameDiameter},
                   {named("Label6", "釜外联轴器型式 :"), outsideCoupling},
                   {named("Label20", "釜外联轴器材料 :"), outsideMaterial},
                   {named("Label1", "电动机型号 :"), motor},
                   {driveLabel, drive},
                   {named("Label25", "搅拌装置供应厂家 :"), supplier}},
            Group{"釜内联轴器 :",
                  Column{hasInside.across(), Fields{{named("Label19", "釜内联轴器型式 :"), insideCoupling},
                                                    {named("Label22", "釜内联轴器材料 :"), insideMaterial}}},
                  "Frame2"},
            stretch()};
    }

    Item mountingColumn() {
        return Column{Fields{{named("Label10", "安装底盖型式 :"), coverType},
                             {named("Label9", "安装底盖公称直径(mm) :"), coverDiameter},
                             {named("Label23", "安装底盖材料 :"), coverMaterial},
                             {named("Label24", "凸缘材料 :"), flangeMaterial},
                             {named("fgasketLabel", "底盖与凸缘法兰处垫片材料:"), coverGasket},
                             {named("liningLabel", "底盖衬里材料:"), lining},
                             {named("DFOLabel", "凸缘开孔直径(mm):"), flangeOpening},
                             {named("HFLabel", "凸缘高度(mm):"), flangeHeight},
                             {named("LabelSealStandard", "密封标准号 :"), sealStandard},
                             {named("LabelSealType", "机械密封型号 :"), sealType},
                             {named("LabelPackingPressure", "填料密封公称压力(MPa):"), packingPressure},
                             {named("gasketlabel", "密封处垫片材料 :"), sealGasket}},
                      stretch()};
    }

    void connectImpellers() {
        material.onClick = [this] { FillAgiStandard(); };
        standard.onClick = [this] { FillAgiDiameter(); };
        spin.onDown = [this] {
            if (layer > 0) stepTo(layer - 1);
        };
        spin.onUp = [this] {
            if (layer + 1 < mostLayers && numberValue(layerCount.text()) > layer + 1) stepTo(layer + 1);
        };
    }

    void connectShaft() {
        shaftDiameter.onClick = [this] { FillFrame(); };
        frameType.onClick = [this] {
            FillFrameDiameter();
            FillCoupling();
            fillSealTypes();
        };
        outsideCoupling.onClick = [this] { FillCoupingMat(outsideCoupling, outsideMaterial); };
        insideCoupling.onClick = [this] { FillCoupingMat(insideCoupling, insideMaterial); };
        hasInside.onClick = [this] { setVisible({insideCoupling, insideMaterial}, hasInside.index() == 0); };
        sealStandard.onClick = [this] { FillSealing(); };
        coverType.onClick = [this] { enableLining(); };
    }

    void connectDrive() {
        drive.onClick = [this] {
            driveButton.setVisible(true);
            const int position = drive.index();
            const auto kind =
                position > 0 && position <= 3 ? static_cast<ReducerKind>(position) : ReducerKind::Gear;
            if (!fitsKind(ReducerModel, kind)) ReducerModel.clear();
            chooseReducer(kind);
        };
        driveButton.onClick = [this] {
            if (const auto kind = reducerKindNamed(drive.text())) chooseReducer(*kind);
        };
        onPointer = [this] { driveButton.setVisible(!drive.text().empty()); };
    }

    void connectHints() {
        explainPicks(standard, impellerHint);
        explainPicks(frameType, frameHint);
        explainPicks(outsideCoupling, couplingHint);
        explainPicks(insideCoupling, couplingHint);
        explainPicks(sealType, sealHint);
        explainPicks(coverType, bottomCoverHint);
        supplier.onClick = [this] { explainSupplier(); };
        drive.onGotFocus = [this] {
            if (!drive.text().empty()) explain("单击左边的按钮可进入减速机数据输入窗口。");
        };
        drive.onLostFocus = [this] { promptFrame.setVisible(false); };
    }

    void explainPicks(List& list, std::string (*hintFor)(std::string_view)) {
        also(list.onClick, [this, &list, hintFor] { explain(hintFor(list.text())); });
        list.onLostFocus = [this] { promptFrame.setVisible(false); };
    }

    void explain(std::string_view hint) {
        prompt.setText(hint);
        promptFrame.setVisible(true);
    }

    void explainSupplier() {
        if (const std::string hint = supplierHint(supplier.text()); !hint.empty()) explain(hint);
    }

    void showDrive() {
        motor.add("");
        motor.addAll(modelsIn(installation, "Com\\dj.dat", 10));
        showStored(motor, stored.AgiMotor);
        drive.setItems(modelsIn(installation, "Com\\drive.txt", 28));
        drive.setText(GetDriveName(ReducerModel));
        driveButton.setVisible(!drive.text().empty());
        rotation.select(stored.AgiRotation - 1);
        supplier.setItems(tableItems(installation, "Com\\supplier.txt"));
        supplier.select(stored.AgiSupplier - 1);
    }

    void showShaft() {
        shaftDiameter.setItems(tableItems(installation, "Com\\shaftd.txt"));
        showStored(shaftDiameter, ifPositive(stored.AgiShaftDiameter));
        shaftMaterial.setItems(tableItems(installation, "Com\\matname4.txt"));
        shaftMaterial.setText(trim(stored.AgiShaftMat));
        FillFrame();
        FillCoupling();
        showStored(frameType, stored.AgiFrameType);
        showStored(frameDiameter, ifPositive(stored.AgiFrameDiameter));
        showStored(outsideCoupling, stored.AgiOCoupling);
        outsideMaterial.setText(trim(stored.AgiOCMat));

        FillCoupling1();
        insideMaterial.setItems(flangeMaterials);
        showStored(insideCoupling, stored.AgiICName);
        insideMaterial.setText(trim(stored.AgiICMat));
        hasInside.select(stored.AgiWithIC == 1 ? 0 : 1);
    }

    void showSeal() {
        showStored(sealStandard, stored.AgiSealStandard);
        FillSealing();
        if (sealType.enabled()) showStored(sealType, stored.AgiSealType);
        if (packingPressure.enabled()) showStored(packingPressure, unlessZero(stored.AgiPackingPressure));
        sealGasket.setText(trim(stored.AgiGasketMat));
    }

    void showMounting() {
        coverType.select(stored.AgiBPType - 1);
        enableLining();
        lining.setText(trim(stored.AgiLiningMat));
        showStored(coverDiameter, ifPositive(stored.AgiBPDiameter));
        coverMaterial.setItems(flangeMaterials);
        coverMaterial.setText(trim(stored.AgiBPMat));
        flangeMaterial.setItems(flangeMaterials);
        flangeMaterial.setText(trim(stored.AgiFlangeMat));

        coverGasket.setEnabled(!vessel.hasFlatCover());
        setEnabled({flangeOpening, flangeHeight}, vessel.hasFlatCover());
        if (vessel.hasFlatCover()) {
            flangeOpening.setText(ifPositive(stored.AgiDFOpen));
            flangeHeight.setText(ifPositive(stored.AgiHeightF));
        } else {
            coverGasket.setText(trim(stored.AgiFGasketMat));
        }
    }

    void showImpellers() {
        layerCount.setText(ifPositive(stored.AgiLayerCount));
        material.select(stored.AgiMaterial - 1);
        baffles.select(stored.AgiWithB == 1 ? 0 : 1);
        FillDevarude();
    }

    void FillAgiStandard() { standard.setItems(impellerStandards(installation, chosenCode(material))); }
    void FillAgiDiameter() { diameter.setItems(impellerDiameters(installation, standard.text())); }
    void FillFrame() { frameType.setItems(frameTypes(numberValue(shaftDiameter.text()))); }
    void FillCoupling() { outsideCoupling.setItems(outsideCouplings(installation, frameType.text())); }
    void FillCoupling1() { insideCoupling.setItems(insideCouplings(installation)); }
    void FillFrameDiameter() {
        frameDiameter.setItems(frameDiameters(numberValue(shaftDiameter.text()), frameType.text()));
    }
    static void FillCoupingMat(const List& coupling, List& materials) {
        materials.setItems(couplingMaterials(coupling.text()));
    }
    void enableLining() { lining.setEnabled(isLinedBottomCover(chosenCode(coverType))); }

    void FillDevarude() {
        const LayerEntry& entry = LayerData.at(layer);
        FillAgiStandard();
        showStored(standard, entry.standard);
        FillAgiDiameter();
        showStored(diameter, ifPositive(entry.diameter));
        distance.setText(ifPositive(entry.distance));
        distanceLabel.setText(layer == 0 ? "搅拌器离釜底距离 (mm):" : "两搅拌器间距离 (mm):");
        orderNumber.setText(numberText(layer + 1));
    }

    void ExtractDevarude() {
        LayerData.at(layer) = {standard.trimmed(), toInt16(diameter.text()), toSingle(distance.text())};
    }

    void stepTo(int next) {
        ExtractDevarude();
        layer = next;
        FillDevarude();
    }

    void fillSealTypes() {
        if (frameType.index() < 0) return;
        const std::string earlier = sealType.text();
        sealType.setItems(sealTypes(frameType.text()));
        // Keeping the choice is no pick, so it brings no hint.
        const Handler explainPick = std::exchange(sealType.onClick, {});
        sealType.selectText(earlier);
        sealType.onClick = explainPick;
    }

    void FillSealing() {
        const int kind = sealKind(sealStandard.text());
        packingPressure.setItems(kind == packingSeal ? Texts{".6", "1.6"} : Texts{});
        packingPressure.setEnabled(kind == packingSeal);
        sealType.setEnabled(kind == mechanicalSeal);
        if (kind == mechanicalSeal)
            fillSealTypes();
        else
            sealType.clear();
        sealGasket.setEnabled(sealStandard.text() != sealStandards.front());
    }

    void chooseReducer(ReducerKind kind) {
        ReducerModel = editReducer(installation, kind, ReducerModel, motor.text()).value_or(ReducerModel);
    }

    void gatherShaft(DevarudeVars& device) const {
        device.AgiShaftDiameter = toInt16(shaftDiameter.text());
        device.AgiShaftMat = shaftMaterial.trimmed();
        device.AgiFrameType = frameType.trimmed();
        device.AgiFrameDiameter = toInt16(frameDiameter.text());
        device.AgiOCoupling = outsideCoupling.trimmed();
        device.AgiOCMat = outsideMaterial.trimmed();
        device.AgiWithIC = hasInside.index() == 0 ? 1 : 0;
        device.AgiICName = insideCoupling.trimmed();
        device.AgiICMat = insideMaterial.trimmed();
        device.AgiSealStandard = sealStandard.trimmed();
        device.AgiSealKind = sealKind(device.AgiSealStandard);
        if (device.AgiSealKind == mechanicalSeal) device.AgiSealType = sealType.trimmed();
        if (device.AgiSealKind == packingSeal)
            device.AgiPackingPressure = enteredSingle(packingPressure.text(), device.AgiPackingPressure);
        device.AgiGasketMat = sealGasket.trimmed();
    }

    void gatherMounting(DevarudeVars& device) const {
        device.AgiBPType = chosenCode(coverType, stored.AgiBPType);
        device.AgiBPDiameter = toInt16(coverDiameter.text());
        device.AgiBPMat = coverMaterial.trimmed();
        device.AgiFlangeMat = flangeMaterial.trimmed();
        device.AgiLiningMat = lining.trimmed();
        // A flat cover has no bottom-cover gasket: the empty box it shows then leaves the stored one alone.
        if (!vessel.hasFlatCover()) {
            device.AgiFGasketMat = coverGasket.trimmed();
            return;
        }
        device.AgiDFOpen = toInt16(flangeOpening.text());
        device.AgiHeightF = toInt16(flangeHeight.text());
    }

    void confirm() {
        ExtractDevarude();
        const DevarudeVars device = entered();
        if (device.AgiLayerCount > layerRoom)
            return warn(fmt::format("{}搅拌器层数不能超过{}层！",
                                    layerRoom < mostLayers ? "已有焊接节点图数据，" : "", layerRoom));
        writeEditedDevarude(installation.WorkDir, device, vessel);
        accept();
    }

    const Installation& installation;
    const DevarudeVars stored;
    const StirredVessel vessel;
    const int layerRoom;
    const Texts flangeMaterials = tableItems(installation, "Com\\matname7.txt");
    std::array<LayerEntry, mostLayers> LayerData;
    /// The one on show, from 0.
    int layer = 0;
    std::string ReducerModel;

    TextBox layerCount{this, "DevarudeLayer"}, distance{this, "DevarudeDist"};
    PickList material{this, "DevarudeMat", Texts{"碳钢", "不锈钢"}};
    Label orderNumber{this, "OrderNumber"}, distanceLabel{this, "Label18"};
    SpinButton spin{this, "SpinButton3"};
    PickList standard{this, "DevarudeStandard", 15}, diameter{this, "DevarudeDiameter"};
    Options rotation{this, {{"Rotat1", "   顺时针"}, {"Rotat2", "  逆时针"}}};
    Options baffles{this, {{"WithB", " 有"}, {"WithoutB", " 无"}}};

    PickList shaftDiameter{this, "ShaftDiameter"}, frameType{this, "FrameType"},
        frameDiameter{this, "FrameDiameter"};
    PickList outsideCoupling{this, "OCoupling"}, insideCoupling{this, "ICName"};
    ComboBox shaftMaterial{this, "ShaftMat"}, outsideMaterial{this, "OCMat"}, insideMaterial{this, "ICMat"};
    Options hasInside{this, {{"WithIC", " 有"}, {"WithoutIC", " 无"}}};
    PickList motor{this, "Motor"}, supplier{this, "Supplier"};
    ComboBox drive{this, "Drive", 24};
    Button driveButton{this, "DriveButton", "..."};

    PickList coverType{this, "BPType", bottomCoverTypes()};
    PickList coverDiameter{this, "BPDiameter", Texts{"200", "250", "300", "400", "500", "700", "900"}};
    ComboBox coverMaterial{this, "BPMat", 15}, flangeMaterial{this, "FlangeMat"};
    TextBox coverGasket{this, "fgasketm"}, lining{this, "liningm"}, sealGasket{this, "gasketm"};
    TextBox flangeOpening{this, "DFOpen"}, flangeHeight{this, "HeightF"};
    PickList sealStandard{this, "SealStandard", sealStandards}, sealType{this, "SealType"};
    PickList packingPressure{this, "PackingPressure"};

    Frame promptFrame{this, "PromptFrame", "提示"};
    HintPanel prompt{this, "Prompt", 3};
    Button ok{this, "CmOk", "确 认"}, cancel{this, "CmCancel", "取 消"}, help{this, "HelpButton", "帮助"};
};

} // namespace

std::optional<DevarudeVars> editDevarude(const Installation& installation, const DevarudeVars& device,
                                         const StirredVessel& vessel, int layerRoom) {
    return runEditor<DevarudeEditor>(installation, device, vessel, layerRoom);
}

} // namespace korvex::vessels
