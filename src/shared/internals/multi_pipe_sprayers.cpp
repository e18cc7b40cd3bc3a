#include "shared/internals/multi_pipe_sprayers.h"

#include "shared/distributors/size_tables.h"
#include "shared/internals/feed_pipe_editor.h"

#include <fmt/core.h>

#include <cmath>

namespace korvex::internals {
namespace {

using Rec = MultiPipeRec;

constexpr DiameterRange diameters{400, 3000};
constexpr int smallestPaddedDn = 50;

/// The rows must leave at least a rounded millimetre of the shell diameter less 150 mm.
bool branchesFit(const Rec& sprayer, int ShellDN) {
    const float spare = static_cast<float>(ShellDN - 150) - ParseNumberText(sprayer.branchDiameter) -
                        (ParseNumberText(sprayer.rows) - 1) * ParseNumberText(sprayer.rowSpacing);
    return spare > 0.5F;
}

class MultiPipeEditor final : public FeedPipeEditor<Rec> {
public:
    MultiPipeEditor(const Installation& installation, const Context& context, const std::vector<Rec>& sprayers)
        : FeedPipeEditor(installation,
                         {.name = "CDgPlq",
                          .caption = "多管喷淋器",
                          .numberLabel = "DgplqXh",
                          .numberPrefix = "当前序号：",
                          .spacing = FaultSpacing::Close,
                          .refusal = diameters.refusal(context.ShellDN, "多管喷淋器")},
                         context, Counts::IfNotBlank) {
        layOut();
        if (diameters.has(context.ShellDN)) picture.load(installation.picture("CLbj16.Bmp"));
        bind({{&Rec::rows, rows},
              {&Rec::rowSpacing, rowSpacing},
              {&Rec::holeDiameter, holeDiameter},
              {&Rec::holeSpacing, holeSpacing},
              {&Rec::branchDn, branchDn, Counts::IfNotBlank},
              {&Rec::branchDiameter, branchDiameter},
              {&Rec::branchWall, branchWall}});

        dn.onClick = byDesigner([this] { followDn(); });
        branchDn.onClick = byDesigner([this] { proposePipe(branchDn, branchDiameter, branchWall); });
        padDiameter.onClick = padDiameter.onChange = byDesigner([this] { followPad(); });

        open(withPadDiameters(sprayers), {height, mark});
        also(list.onClick, [this] { grooveType.setEnabled(hasPad()); });
    }

private:
    void layOut() {
        const Group placing{"安装尺寸", Fields{{"安装高度HT", height, "mm"}, {"安装方位角", azimuth, "度"}}};
        const Group flange{
            "管法兰", Column{Fields{{"标准号", standard}, {"公称压力", pressure}, {"材料", flangeMaterial}},
                             Group{"密封面型式", facing}}};
        const Group mainPipe{"总管", Fields{{"编号", mark},
                                            {"用途", purpose},
                                            {"公称直径", dn},
                                            {"外径", pipeDiameter, "mm"},
                                            {"壁厚", pipeWall, "mm"},
                                            {"材料", pipeMaterial},
                                            {"伸出筒体长度HL", projection, "mm"}}};
        const Group branches{"支管", Fields{{"支管法兰公称直径", branchDn},
                                            {"外径", branchDiameter, "mm"},
                                            {"壁厚", branchWall, "mm"},
                                            {"管子排数N", rows},
                                            {"管子排列间距A", rowSpacing, "mm"}}};
        const Group holes{"喷淋孔", Fields{{"直径", holeDiameter, "mm"}, {"间距", holeSpacing, "mm"}}};
        layout(Column{Group{"", Row{Column{placing, flange}, mainPipe, Column{branches, holes}, padGroup()},
                            "DgplqFrame"},
                      Row{picture, listPanel()}, buttonRow()});
    }

    void offerDiameters() override {
        catalogue::Creat_DGCmd(flanges, pressure, dn, facing);
        catalogue::Creat_DGCmd(flanges, pressure, branchDn, facing);
    }

    std::string standardPad(std::string_view nozzleDn) const override {
        return numberValue(nozzleDn) < smallestPaddedDn ? "" : flanges.padDiameter(nozzleDn).value_or("");
    }

    void followDn() {
        proposePipe(dn, pipeDiameter, pipeWall);
        const std::string pad = standardPad(dn.text()), earlier = padDiameter.text();
        if (!pad.empty() || numberValue(dn.text()) < smallestPaddedDn) {
            offerPad(padDiameter, pad);
            if (sameValue(earlier, pad)) padDiameter.select(0);
        }
        followPad();
    }

    bool hasPad() const { return numberValue(padDiameter.text()) > 0; }

    void followPad() {
        grooveType.setEnabled(hasPad());
        // A number beyond a double is no pad, but it stays for OK to refuse.
        if (hasPad() || beyondADouble(padDiameter.text())) return;
        padDiameter.setText("");
        padThickness.setText("");
        padMaterial.setText("");
        grooveType.select(-1);
    }

    void derive(Rec& sprayer) const override { sprayer.facingCode = facingCodeOf(facing, sprayer.facingCode); }
    FaultList check(const Rec& sprayer) const override { return checkMultiPipeSprayer(sprayer, context); }
    std::string line(int number, const Rec& sprayer) const override {
        return fmt::format("{}  {}  {}  {}", number, fit(sprayer.mark, 4), fit(sprayer.dn, 4),
                           trim(sprayer.height));
    }

    ComboBox rows{this, "N", counts(2, 8)};
    TextBox rowSpacing{this, "A"}, holeDiameter{this, "Phi"}, holeSpacing{this, "Dist"};
    PickList branchDn{this, "Dg2"};
    TextBox branchDiameter{this, "Dh2"}, branchWall{this, "S2"};
};

} // namespace

FaultList checkMultiPipeSprayer(const MultiPipeRec& sprayer, const Context& context) {
    const bool fits = branchesFit(sprayer, context.ShellDN);
    const float rows = ParseNumberText(sprayer.rows);

    FaultList faults;
    faults.needText(sprayer.mark, ". 接管编号");
    faults.needHeight(sprayer.height, context.ShellHeight);
    faults.needNumber(sprayer.azimuth, ". 安装方位角");
    faults.needText(sprayer.standard, ". 管法兰标准号");
    faults.needPositive(sprayer.pressure, ". 管法兰公称压力");
    faults.needPositive(sprayer.dn, ". 总管法兰公称直径");
    faults.needPositive(sprayer.pipeDiameter, ". 总管外径");
    faults.needPositive(sprayer.pipeWall, ". 总管壁厚");
    faults.needPositive(sprayer.projection, ". 接管伸出筒体长度");
    faults.needPositive(sprayer.branchDn, ". 支管法兰公称直径");
    faults.needPositive(sprayer.branchDiameter, ". 支管外径");
    faults.needPositive(sprayer.branchWall, ". 支管壁厚");
    faults.addIf(ParseNumberText(sprayer.rowSpacing) <= 0 || !fits, ". 管子排列间距");
    faults.addIf(rows <= 0 || rows != std::floor(rows) || !fits, ". 管子排数");
    faults.needPositive(sprayer.holeDiameter, ". 喷淋孔直径");
    faults.needPositive(sprayer.holeSpacing, ". 喷淋孔间距");
    faults.needWholePad(sprayer.padDiameter, sprayer.padThickness);
    return faults;
}

Edited<MultiPipeRec> editMultiPipeSprayers(const Installation& installation, const Context& context,
                                           const std::vector<MultiPipeRec>& sprayers) {
    return runEditor<MultiPipeEditor>(installation, context, sprayers);
}

} // namespace korvex::internals
