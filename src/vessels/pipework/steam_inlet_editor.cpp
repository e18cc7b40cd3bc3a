#include "vessels/pipework/steam_inlet_editor.h"

#include "forms/forms.h"
#include "vessels/editing/showing.h"
#include "vessels/pipework/pipe_sketches.h"
#include "vessels/pipework/small_nozzles.h"

namespace korvex::vessels {
namespace {

/// The code of a facing is its position plus 1.
const Texts SealFaceName{"突面", "凹面", "凸面", "榫面", "槽面", "全平面", "环连接面"};
const std::vector<Texts> facingsOfStandards{
    {"突面", "全平面"}, {"突面", "凹面", "凸面", "榫面", "槽面", "全平面"}, SealFaceName};

bool isComplete(const SteamInletRec& inlet) {
    return inlet.FlangePN != 0 && inlet.PipeThick != 0 && inlet.Projection != 0 && inlet.InstallHeight != 0 &&
           inlet.PipeOD != 0 && inlet.FlangeDN != 0;
}

class SteamInletEditor : public Dialog {
public:
    SteamInletEditor(const Installation& installation, const std::vector<SteamInletRec>& stored)
        : Dialog("inpipe_Form", "夹套进气管输入数据") {
        arrange();
        drawSteamInlets(sketch);
        standard.onClick = [this] { DnPn(); };
        standard.select(0);
        padMaterial.setItems(installation.lines("Com\\matname8.txt"));
        pipeMaterial.setItems(padMaterial.items());
        flangeMaterial.setItems(padMaterial.items());

        for (const SteamInletRec& inlet : stored)
            if (std::ssize(entries) < mostSteamInlets)
                entries.push_back({inlet, labelOf(inlet.PipeNo, type.item(inlet.PipeType - 1))});
        listInlets();
        if (entries.empty()) {
            entries.emplace_back();
            untouched = gathered({});
        } else {
            disp();
        }
        connect();
    }

    std::vector<SteamInletRec> entered() const {
        std::vector<SteamInletRec> kept;
        for (const Entry& entry : entries)
            if (!entry.deleted) kept.push_back(entry.inlet);
        return kept;
    }

private:
    struct Entry {
        SteamInletRec inlet;
        std::string InletLabel;
        bool deleted = false;
    };

    static std::string labelOf(std::string_view number, std::string_view type) {
        return trim(number) + " " + trim(type);
    }

    void arrange() {
        layout(Column{Row{Table{{placeFrame.holding(Fields{{"接管编号", number},
                                                           {"接管类型", type},
                                                           {"安装方位角", azimuth},
                                                           {"安装高度", height},
                                                           {"外伸长度", projection},
                                                           {"安装位置", position}}),
                                 flangeFrame.holding(Fields{{"标准", standard},
                                                            {"公称压力", pressure},
                                                            {"公称直径", dn},
                                                            {"密封面形式", facing},
                                                            {"材料", flangeMaterial}})},
                                {pipeFrame.holding(Fields{{"外径", pipeDiameter},
                                                          {"厚度", pipeWall},
                                                          {"用途", purpose},
                                                          {"材料", pipeMaterial}}),
                                 padFrame.holding(Fields{{"外径", padDiameter},
                                                         {"厚度", padThickness},
                                                         {"坡口形式", groove},
                                                         {"材料", padMaterial}})}},
                          sketch, Column{"接管选择信息", inletList, add, mark}},
                      Group{"提示", hint}, Buttons{ok, cancel}});
    }

    void connect() {
        dn.onClick = [this] { proposeSizes(); };
        type.onClick = [this] {
            entries.at(current).InletLabel = labelOf(number.text(), type.text());
            listInlets();
        };
        inletList.onClick = [this] {
            const int clicked = inletList.index();
            SavDat();
            current = clicked;
            disp();
        };
        add.onClick = [this] { addInlet(); };
        mark.onClick = [this] {
            entries.at(current).deleted = !entries.at(current).deleted;
            enableFrames();
        };
        hintWhileFocused(hint, {{azimuth, azimuthHint}, {height, "接管至筒体上环焊缝或设备法兰密封面距离"}});
        hint.showOnFocus({{position, "筒体左为1; 筒体右为2"}});
        ok.onClick = [this] {
            // An inlet that the designer has not begun is none, and what was stored stays.
            if (std::ssize(entries) == 1 && untouched && gathered(entries.front().inlet) == *untouched)
                return close();
            // What lacks data is only pointed out: the inlets are handed back as they were entered.
            SavDat();
            accept();
        };
        cancel.onClick = [this] { close(); };
    }

    /// In place, so that the list keeps its selection.
    void listInlets() {
        for (int row = 0; row < std::ssize(entries); ++row) {
            if (row == inletList.count()) inletList.add("");
            inletList.setItem(row, entries.at(row).InletLabel);
        }
    }

    void DnPn() {
        facing.setItems(entryAt(facingsOfStandards, standard.index()));
        dn.setItems(smallNozzleDns());
        pressure.clear();
        for (const float value : pressuresOf(standard.text())) pressure.add(FormatNumberDigits(value, -1));
    }

    void proposeSizes() {
        const SmallNozzle nozzle = smallNozzle(dn.index());
        pipeDiameter.setText(unlessZero(nozzle.pipeDiameter));
        padDiameter.setText(unlessZero(nozzle.padDiameter));
        padFrame.setEnabled(nozzle.padDiameter > 0);
        if (nozzle.padDiameter == 0) hint.setText("接管可不要补强");
    }

    void enableFrames() {
        setEnabled({placeFrame, pipeFrame, padFrame, flangeFrame}, !entries.at(current).deleted);
    }

    void addInlet() {
        SavDat();
        current = mostSteamInlets - 1;
        if (std::ssize(entries) == mostSteamInlets) return disp();

        // The pipe, pad and flange of the first inlet stay on show, for the second to start from.
        entries.emplace_back();
        number.setText(" ");
        type.setText(" ");
        for (TextBox* box : {&azimuth, &height, &projection, &position}) box->setText("");
        if (entries.front().deleted) enableFrames();
    }

    void disp() {
        const SteamInletRec& inlet = entries.at(current).inlet;
        enableFrames();
        number.setText(trim(inlet.PipeNo));
        type.setText("");
        type.select(inlet.PipeType - 1);
        azimuth.setText(unlessZero(inlet.Azimuth));
        height.setText(unlessZero(inlet.InstallHeight));
        projection.setText(unlessZero(inlet.Projection));
        position.setText(unlessZero(inlet.Position));

        if (!standard.selectText(trim(inlet.FlangeStd))) standard.setText(trim(inlet.FlangeStd));
        pressure.setText(ifPositive(inlet.FlangePN));
        dn.setText(ifPositive(inlet.FlangeDN));
        facing.setText(entryAt(SealFaceName, inlet.FaceCode - 1));
        flangeMaterial.setText(trim(inlet.FlangeMat));

        pipeDiameter.setText(unlessZero(inlet.PipeOD));
        pipeWall.setText(unlessZero(inlet.PipeThick));
        purpose.setText(trim(inlet.Purpose));
        pipeMaterial.setText(trim(inlet.PipeMat));
        padDiameter.setText(unlessZero(inlet.PadOD));
        padThickness.setText(unlessZero(inlet.PadThick));
        groove.select(inlet.GrooveForm - 1);
        padMaterial.setText(trim(inlet.PadMat));
    }

    void SavDat() {
        Entry& entry = entries.at(current);
        entry.inlet = gathered(entry.inlet);
        entry.InletLabel = labelOf(number.text(), type.text());
        if (!isComplete(entry.inlet)) tellIncomplete();
    }

    /// What the boxes hold, over the inlet that they show.
    SteamInletRec gathered(const SteamInletRec& shown) const {
        const int facingPosition = indexOf(SealFaceName, facing.trimmed());
        return {.PipeNo = number.text(),
                .PipeType = chosenCode(type, shown.PipeType),
                .Azimuth = toSingle(azimuth.text()),
                .InstallHeight = toSingle(height.text()),
                .PipeOD = toSingle(pipeDiameter.text()),
                .PipeThick = toSingle(pipeWall.text()),
                .Projection = toSingle(projection.text()),
                .FlangeStd = standard.text(),
                .FlangeDN = toInt16(dn.text()),
                .FlangePN = toSingle(pressure.text()),
                .FaceCode = facingPosition < 0 ? shown.FaceCode : toInt16(facingPosition + 1),
                .PadOD = toInt16(padDiameter.text()),
                .PadThick = toSingle(padThickness.text()),
                .PadMat = padMaterial.text(),
                .PipeMat = pipeMaterial.text(),
                .FlangeMat = flangeMaterial.text(),
                .Purpose = purpose.text(),
                .Position = toInt16(position.text()),
                .GrooveForm = chosenCode(groove, shown.GrooveForm)};
    }

    std::vector<Entry> entries;
    int current = 0;
    /// What the boxes gather while the only inlet is a new one that nothing has been entered in.
    std::optional<SteamInletRec> untouched;

    Frame placeFrame{this, "PlaceFrame", "接管位置"}, pipeFrame{this, "PipeFrame", "接管数据"};
    Frame padFrame{this, "PadFrame", "补强圈数据"}, flangeFrame{this, "FlangeFrame", "法兰数据"};
    TextBox number{this, "Text1"}, azimuth{this, "Text3"}, height{this, "Text4"}, projection{this, "Text7"};
    TextBox position{this, "Text10"}, pipeDiameter{this, "Text5"}, pipeWall{this, "Text2"};
    TextBox padDiameter{this, "Text8"}, padThickness{this, "Text9"};
    ComboBox type{this, "Combo10", Texts{"图a", "图b", "图c", "图d"}},
        purpose{this, "Combo8", Texts{"进气口", "进口"}};
    ComboBox standard{this, "Combo1", smallFlangeStandards}, dn{this, "Combo2"}, pressure{this, "Combo3"};
    ComboBox facing{this, "Combo4"}, padMaterial{this, "Combo5", 14}, pipeMaterial{this, "Combo6", 14};
    ComboBox flangeMaterial{this, "Combo7", 14};
    PickList groove{
        this, "Combo9",
        Texts{"坡口形式A", "坡口形式B", "坡口形式C", "坡口形式D", "坡口形式E", "坡口形式F", "用户定义"}};
    PictureBox sketch{this, "Picture1", 250, 330};
    ListBox inletList{this, "List1", 14, 4};
    HintPanel hint{this, "Label18", 1};
    Button add{this, "Command3", "增加"}, mark{this, "Command4", "删除/恢复"};
    Button ok{this, "Command1", "确认"}, cancel{this, "Command2", "取消"};
};

} // namespace

std::optional<std::vector<SteamInletRec>> editSteamInlets(const Installation& installation,
                                                          const std::vector<SteamInletRec>& inlets) {
    return runEditor<SteamInletEditor>(installation, inlets);
}

} // namespace korvex::vessels
