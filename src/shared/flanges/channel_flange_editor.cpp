#include "shared/flanges/channel_flange_editor.h"

#include "formats/numbers.h"
#include "shared/flanges/fastener_tables.h"
#include "shared/flanges/flange_dialog.h"
#include "shared/suite/item_marks.h"

#include <fmt/core.h>

namespace korvex::flanges {
namespace {

/// Smaller channels take pipe flanges, larger ones equipment flanges.
constexpr int leastEquipmentFlangeDN = 400;

struct PipeFlangeStandard {
    std::string name;
    std::vector<int> facingCodes;
    /// The number of the picture that a pick of the first facing shows; the others follow it. 0 for none.
    int firstPicture = 0;
};

const PipeFlangeStandard pipeFlangeStandards[] = {
    {"HG20593-97", {1}}, {"HG20594-97", {2, 3, 4}, 46}, {"HG20595-97", {5, 6, 7}, 50}};

// The code of a facing is its position plus 1. The generators expect the gaps.
const Texts pipeFacings{"突面平焊",     "突面带颈平焊", "凹面带颈平焊", "榫面带颈平焊",
                        "突面带颈对焊", "凹面带颈对焊", "榫面带颈对焊"};
const Texts equipmentFacings{"平面 PI",     "平面 PII",     "平面 PIII",     "凹面",     "", "", "榫面",
                             "衬环平面 PI", "衬环平面 PII", "衬环平面 PIII", "衬环凹面", "", "", "衬环榫面"};

const std::pair<std::string, Texts> pipeGaskets[] = {
    {"HG20606-97", {"橡胶板", "石棉橡胶板", "耐油石棉橡胶板", "石棉橡胶板", "聚四氟乙烯板"}},
    {"HG20607-97", {"聚四氟乙烯包覆垫"}},
    {"HG20608-97", {"柔性石墨复合垫"}},
    {"HG20609-97", {"金属包覆垫"}},
    {"HG20610-97", {"缠绕式垫片"}},
    {"HG20611-97", {"齿形组合垫"}},
    {"HG20612-97", {"金属环垫片"}},
    {"HGJ74-91", {"10", "0Cr13", "0Cr19Ni9", "0Cr17Ni12Mo2"}},
};

bool isEquipmentFlange(std::string_view standard) {
    return standardNumber(standard) != 0;
}

PipeFlangeStandard pipeFlangeStandard(std::string_view name) {
    for (const PipeFlangeStandard& standard : pipeFlangeStandards)
        if (standard.name == name) return standard;
    return {};
}

const Texts& facingNames(std::string_view standard) {
    return isEquipmentFlange(standard) ? equipmentFacings : pipeFacings;
}

std::vector<int> facingCodes(std::string_view standard) {
    if (standardNumber(standard) == 1) return {1, 2, 4, 8, 9, 11};
    if (isEquipmentFlange(standard)) return {1, 2, 3, 4, 7, 8, 9, 10, 11, 14};
    return pipeFlangeStandard(standard).facingCodes;
}

FlangeForm channelFlangeForm(const std::string& helpFile) {
    FlangeForm form{.caption = "管箱法兰输入数据",
                    .labels = horizontalVesselFlangeForm().labels,
                    .typed = {.standard = true, .facing = true, .fastenerStandards = true},
                    .helpFile = helpFile};
    form.labels.pressure = "公称压力(MPa) :";
    return form;
}

class ChannelFlangeEditor : public FlangeDialog {
public:
    ChannelFlangeEditor(const Installation& installation, const ChannelFlange& flange,
                        const ChannelFlangeOptions& options, std::function<void(const ChannelFlange&)> store)
        : FlangeDialog(installation, channelFlangeForm(options.helpFile), true),
          diameter(options.FlangeNominalDiameter), storedFacingCode(flange.FacingCode) {
        arrange(ratingFields(), true);
        if (diameter() >= leastEquipmentFlangeDN)
            standard->addAll(flangeStandards);
        else
            for (const PipeFlangeStandard& offered : pipeFlangeStandards) standard->add(offered.name);
        studStandard->add("HG20613-97");
        nutStandard->add("HG20613-97");
        showStored(flange);

        standard->onClick = [this] {
            PickedStandard = standard->text();
            FillPressure();
        };
        pressure->onClick = [this] {
            PickedStandard = standard->text();
            if (isEquipmentFlange(PickedStandard)) return;
            gasketStandard->setItems(gasketStandardsFor(this->installation, pressure->text()));
        };
        facing->onClick = [this] {
            const int first = pipeFlangeStandard(PickedStandard).firstPicture;
            if (first != 0 && facing->index() < 3) showPipeFlange(first + facing->index());
        };
        gasketStandard->onClick = [this] { offerGaskets(); };
        ok.onClick = [this, store = std::move(store)] {
            store(entered());
            accept();
        };
        refuseMarksAt(*this, ok, endedTextMarks); // the exchangers' input file ends its texts with it
    }

private:
    void showStored(const ChannelFlange& flange) {
        gasketStandard->setText(trim(flange.joint.GasketStd));
        offerGaskets();
        nutStandard->setText(trim(flange.joint.NutStd));

        // A stored standard or pressure that the diameter does not offer is shown, with the warning, and
        // kept unless the designer chooses another.
        const std::string name = trim(flange.FlangeStandard);
        standard->setText(name);
        FillPressure();
        if (flange.NominalPressure > 0) pressure->setText(numberText(flange.NominalPressure));

        const std::string facingName = entryAt(facingNames(name), flange.FacingCode - 1);
        if (!name.empty() && !facingName.empty()) {
            facing->setText(facingName);
            if (!isEquipmentFlange(name)) showPipeFlange(44 + flange.FacingCode);
        }

        showJoint(flange.joint);
        if (flange.joint.GasketThick == 0 && name == "JG4701-92") gasketThickness.setText("3");
    }

    void FillPressure() {
        const std::string name = standard->trimmed();
        facing->clear();
        for (const int code : facingCodes(name)) facing->add(facingNames(name)[code - 1]);

        const bool equipment = isEquipmentFlange(name);
        const PressureTable pressures =
            equipment ? readEquipmentPressures(installation) : readPipeFlangePressures(installation);
        offerPressures(pressuresFor(pressures, name, diameter()));
        offerJointsOf(name);

        const bool unlined = !pipeFlangeStandard(name).name.empty();
        ringMaterial.setVisible(!unlined);
        if (unlined) ringMaterial.setText("");
        if (equipment) return;

        flangeMaterial.setItems(readItems(installation, "com\\MATNAME1.TXT"));
        flangeMaterial.addAll(readItems(installation, "com\\MATNAME8.TXT"));
        if (name == "HG20593-97") showPipeFlange(45);
    }

    void offerGaskets() {
        for (const auto& [name, materials] : pipeGaskets) {
            if (name != gasketStandard->trimmed()) continue;
            gasketMaterial.setItems(materials);
            gasketMaterial.select(0);
        }
    }

    void showPipeFlange(int number) { picture.load(installation.picture(fmt::format("hgj{}.bmp", number))); }

    std::int16_t enteredFacingCode() const {
        const std::string name = standard->trimmed(), shown = facing->trimmed();
        const int position = shown.empty() ? -1 : indexOf(facingNames(name), shown);
        return position < 0 && !isEquipmentFlange(name) ? storedFacingCode : toInt16(position + 1);
    }

    ChannelFlange entered() const {
        return {standard->text(), toSingle(pressure->text()), enteredFacingCode(), enteredJoint()};
    }

    const std::function<int()> diameter;
    const std::int16_t storedFacingCode;
    std::string PickedStandard;
};

} // namespace

std::unique_ptr<Window> openChannelFlange(const Installation& installation, const ChannelFlange& flange,
                                          const ChannelFlangeOptions& options,
                                          std::function<void(const ChannelFlange&)> store) {
    return std::make_unique<ChannelFlangeEditor>(installation, flange, options, std::move(store));
}

} // namespace korvex::flanges
