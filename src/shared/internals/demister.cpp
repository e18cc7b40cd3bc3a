#include "shared/internals/demister.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/internals/choices.h"
#include "shared/internals/shell_diameter.h"
#include "shared/suite/stored_choice.h"

namespace korvex::internals {
namespace {

const Texts mountings{"上装式", "下装式"};
const Texts meshTypes{"SP", "HP", "DP", "HR"};
const Texts blockMaterials{"Q235",  "20",     "304", "321", "316", "304L", "316L", "RS-2",
                           "NS-80", "NS-80A", "H62", "H65", "H68", "QSn",  "N4",   "N6",
                           "N7",    "N8",     "TA2", "TA3", "TC3", "TC4"};
const Texts frameMaterials{"Q235", "20", "304", "304L", "321", "316", "316L"};

Texts mountingsFor(int diameter) {
    if (DiameterRange{700, 4600}.has(diameter)) return mountings;
    return DiameterRange{300, 5200}.has(diameter) ? Texts{mountings[0]} : Texts{};
}

const char* pictureFor(int diameter) {
    if (DiameterRange{300, 600}.has(diameter)) return "Cmq10.Bmp";
    return DiameterRange{700, 1600}.has(diameter) ? "Cmq20.Bmp" : "Cmq30.Bmp";
}

/// A demister without this code starts with the first; a code that the list lacks joins it.
void showCode(PickList& codes, std::string_view stored) {
    if (isBlank(stored)) return codes.select(0);
    showStoredChoice(codes, trim(stored));
}

class DemisterEditor : public Dialog {
public:
    DemisterEditor(const Installation& installation, const DemisterRec& demister, int shellDN,
                   const DemisterOptions& options)
        : Dialog("CmqNew", "丝网除沫器"), installation(installation), shellDN(shellDN) {
        const Fields inputs{{"标准号", standard},
                            {"公称直径", diameter, "mm"},
                            {"安装高度", height, "mm"},
                            {"安装方式", mounting},
                            {"网层厚度", thickness, "mm"},
                            {"气液过滤网型式代号", meshType},
                            {"网块材料代号", blockMaterial},
                            {"丝网除沫器材料代号", frameMaterial}};
        layout(Column{Row{Column{Group{"", inputs, "CName"}, hint}, picture}, Buttons{ok, cancel, remove}});
        hint.showOnFocus({{height, options.heightFromTop ? "以上焊缝线或上法兰密封面为基准"
                                                         : "从裙座底或塔釜底（无裙座时）到支承件的距离"},
                          {diameter, ""},
                          {mounting, ""},
                          {thickness, ""},
                          {blockMaterial, ""},
                          {frameMaterial, ""}});

        standard.select(0);
        standard.setEnabled(false);
        remove.setEnabled(options.canDelete);
        diameter.setItems(demisterDiameters(shellDN));
        diameter.setEnabled(diameter.find(numberText(shellDN)) < 0);
        show(demister);

        diameter.onClick = [this] { followDiameter(mounting.text()); };
        remove.onClick = [this] { show({}); };
        cancel.onClick = [this] { close(); };
        ok.onClick = [this] {
            // A height typed beyond a single fails with its message before the checks read it as no number.
            toSingle(height.trimmed());
            const FaultList faults = CheckDemister(entered());
            if (!faults.empty()) return tellFaults(faults.message(FaultSpacing::Wide), caption());
            accept();
        };
    }

    DemisterRec entered() const {
        return {standard.text(),      numberText(indexOf(mountings, mounting.text()) + 1),
                height.trimmed(),     diameter.text(),
                thickness.text(),     meshType.text(),
                blockMaterial.text(), frameMaterial.text()};
    }

private:
    void show(const DemisterRec& demister) {
        showStored(diameter, diameter.enabled() ? demister.Dg1 : numberText(shellDN));
        showStored(height, demister.HT);
        const std::string storedMounting = entryAt(mountings, integerPart(demister.Locate) - 1);
        followDiameter(storedMounting);
        // A mounting that this diameter does not offer stays until the designer chooses another diameter.
        if (mounting.index() < 0 && !storedMounting.empty()) showStoredChoice(mounting, storedMounting);
        showStored(thickness, demister.H);
        showCode(meshType, demister.Xsdh);
        showCode(blockMaterial, demister.Wkdh);
        showCode(frameMaterial, demister.Cldh);
    }

    void followDiameter(const std::string& mountingToKeep) {
        const int chosen = roundedValue(diameter.text());
        mounting.setEnabled(chosen > 0);
        mounting.setItems(mountingsFor(chosen > 0 ? chosen : shellDN));
        mounting.selectText(mountingToKeep);
        picture.load(installation.picture(pictureFor(chosen)));
    }

    const Installation& installation;
    const int shellDN;
    PickList standard{this, "StandardNo", Texts{"HG/T 21618"}}, diameter{this, "Dg1"}, mounting{this, "Locate"};
    TextBox height{this, "HT"};
    PickList thickness{this, "H", Texts{"100", "150"}}, meshType{this, "Xsdh", meshTypes};
    PickList blockMaterial{this, "Wkdh", blockMaterials}, frameMaterial{this, "Cldh", frameMaterials};
    PictureBox picture{this, "CmqBmp", 300, 260};
    HintPanel hint{this, "myHelp"};
    Button ok{this, "myOk(0)", "确  认"}, cancel{this, "myOk(1)", "取  消"}, remove{this, "myOk(2)", "删  除"};
};

} // namespace

Texts demisterDiameters(int ShellDN) {
    Texts diameters;
    for (int diameter = 300; diameter <= 5200; diameter += diameter < 2000 ? 100 : 200) {
        diameters.push_back(numberText(diameter));
        if (diameter >= ShellDN) break;
    }
    return diameters;
}

FaultList CheckDemister(const DemisterRec& demister) {
    FaultList faults;
    if (numberValue(demister.Locate) == 0 && numberValue(demister.HT) == 0 && numberValue(demister.H) == 0)
        return faults;
    faults.needPositive(demister.Dg1, ". 丝网除沫器公称直径");
    faults.needPositive(demister.HT, ". 安装高度");
    faults.needPositive(demister.H, ". 丝网厚度");
    return faults;
}

std::optional<DemisterRec> editDemister(const Installation& installation, const DemisterRec& demister,
                                        int DemisterDN, const DemisterOptions& options) {
    return runEditor<DemisterEditor>(installation, demister, DemisterDN, options);
}

} // namespace korvex::internals
