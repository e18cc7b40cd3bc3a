#include "shared/internals/support_grids.h"

#include "shared/internals/list_editor.h"

#include <fmt/core.h>

namespace korvex::internals {
namespace {

using Rec = SupportGridRec;

constexpr DiameterRange onBeams{2600, 4600};
constexpr int largestStandardGrid = 2400;

// The index has a line for each standard grid: the shell diameter in columns 1-5, T1 in columns 7-8.

Texts ringDiameters(const Texts& index, int ShellDN) {
    if (onBeams.has(ShellDN)) return {"38", "50", "75", "80"};
    Texts rings;
    for (const std::string& line : index)
        if (integerPart(left(line, 5)) == ShellDN) rings.push_back(column(line, 7, 2));
    return rings;
}

Refusal refusalOf(const Texts& index, int ShellDN) {
    if (onBeams.has(ShellDN)) return std::nullopt;
    Texts codes;
    for (const std::string& line : index)
        if (codes.empty() || codes.back() != left(line, 5)) codes.push_back(left(line, 5));
    const DiameterSeries series{mid(join(codes, ""), 2), static_cast<int>(codes.size())};

    // A refusal drops the stored grids, so an index that is missing refuses nothing.
    if (ShellDN <= largestStandardGrid && (index.empty() || series.has(ShellDN))) return std::nullopt;
    return series.message(ShellDN, "填料栅板") + "\n\n(2600--4600任意直径)";
}

struct IBeam {
    std::string designation;
    float height = 0, width = 0, web = 0, weight = 0;
};

std::vector<IBeam> readIBeams(const Installation& installation) {
    std::vector<IBeam> beams;
    for (const std::string& line : installation.lines("Tq\\GZG.DRT")) {
        if (isBlank(left(line, 10))) break;
        const auto value = [&line](int first) { return singleValue(column(line, first, 6)); };
        beams.push_back({column(line, 11, 10), value(21), value(27), value(33), value(59)});
    }
    return beams;
}

class SupportGridEditor final : public ListEditor<Rec> {
public:
    SupportGridEditor(const Installation& installation, const Context& context, const Texts& index,
                      const std::vector<Rec>& grids)
        : ListEditor({.name = "CTlsb",
                      .caption = "填料栅板",
                      .numberLabel = "TlsbXh",
                      .listCaption = "序号 T1  H",
                      .refusal = refusalOf(index, context.ShellDN)},
                     context),
          IBeamTable(readIBeams(installation)) {
        layOut();
        ringDiameter.setItems(ringDiameters(index, context.ShellDN));
        if (ringDiameter.count() > 0)
            picture.load(
                installation.picture(context.ShellDN > largestStandardGrid ? "CLbj20-2.Bmp" : "CLbj20-1.Bmp"));
        material.setItems(filledEntries(installation, plateMaterials));
        washerMaterial.setItems(material.items());
        for (const IBeam& row : IBeamTable) beam.add(row.designation);

        setEnabled({packingDensity, liquidDensity, barHeight, barThickness, corrosion, beam}, designed());
        beam.onClick = beam.onChange = [this] { followBeam(); };
        bindInputs();
        open(grids, {height});
    }

private:
    bool designed() const { return onBeams.has(context.ShellDN); }

    void layOut() {
        const Group grid{"栅板", Fields{{"安装高度H (mm)", height},
                                        {"栅板材料", material},
                                        {"扁钢高度 (mm)", barHeight},
                                        {"扁钢厚度 (mm)", barThickness},
                                        {"腐蚀裕量 (mm)", corrosion}}};
        const Group packing{"填料", Fields{{"填料环直径T1 (mm)", ringDiameter},
                                           {"填料材料", packingMaterial},
                                           {"填料高度 (mm)", packingHeight},
                                           {"填料堆积重度 (g/cm³)", packingDensity},
                                           {"液体重度 (g/cm³)", liquidDensity}}};
        const Group beams{"工字钢", Fields{{"工字钢型号", beam},
                                           {"高度 (mm)", beamHeight},
                                           {"宽度 (mm)", beamWidth},
                                           {"腰厚 (mm)", beamWeb},
                                           {"重量 (kg/m)", beamWeight}}};
        const Group washers{"垫圈", Fields{{"垫圈材料", washerMaterial}, {"垫圈标准号", washerStandard}}};
        arrange(Table{{grid, packing}, {beams, washers}});
    }

    void bindInputs() {
        bind({{&Rec::height, height},
              {&Rec::ringDiameter, ringDiameter, Counts::IfNotBlank},
              {&Rec::material, material, Counts::IfNotBlank},
              {&Rec::packingMaterial, packingMaterial, Counts::IfNotBlank},
              {&Rec::packingHeight, packingHeight},
              {&Rec::packingDensity, packingDensity},
              {&Rec::liquidDensity, liquidDensity},
              {&Rec::barHeight, barHeight},
              {&Rec::barThickness, barThickness},
              {&Rec::corrosion, corrosion},
              {&Rec::beamHeight, beamHeight},
              {&Rec::beamWidth, beamWidth},
              {&Rec::beamWeb, beamWeb},
              {&Rec::beamWeight, beamWeight},
              {&Rec::washerMaterial, washerMaterial, Counts::IfNotBlank},
              {&Rec::washerStandard, washerStandard, Counts::IfNotBlank},
              {&Rec::beamDesignation, beam, Counts::IfNotBlank}});
    }

    /// A listed beam brings its own sizes; those of any other are typed.
    void followBeam() {
        setEnabled({beamHeight, beamWidth, beamWeb, beamWeight}, designed() && beam.index() < 0);
        if (beam.index() < 0 || showing()) return;
        const IBeam row = entryAt(IBeamTable, beam.index());
        beamHeight.setText(numberText(row.height));
        beamWidth.setText(numberText(row.width));
        beamWeb.setText(numberText(row.web));
        beamWeight.setText(numberText(row.weight));
    }

    void show(const Rec& grid) override {
        ListEditor::show(grid);
        if (!isBlank(grid.beamDesignation)) beam.selectText(trim(grid.beamDesignation));
        followBeam();
    }

    FaultList check(const Rec& grid) const override { return checkSupportGrid(grid, context); }
    std::string line(int number, const Rec& grid) const override {
        return fmt::format("  {}  {} {}", number, trim(grid.ringDiameter), trim(grid.height));
    }
    void finish(Rec& grid) const override { grid.materialClass = materialClass(grid.material); }

    const std::vector<IBeam> IBeamTable;
    TextBox height{this, "TlsbHT"}, packingHeight{this, "TlHeight"};
    PickList ringDiameter{this, "TlsbT1"};
    ComboBox material{this, "TlsbMat"}, packingMaterial{this, "TlMat"}, beam{this, "GzgXh"};
    ComboBox washerMaterial{this, "GzgDqMat"}, washerStandard{this, "GzgDqSt"};
    TextBox packingDensity{this, "TlsbText(0)"}, liquidDensity{this, "TlsbText(1)"},
        barHeight{this, "TlsbText(2)"}, barThickness{this, "TlsbText(3)"}, corrosion{this, "TlsbText(4)"},
        beamHeight{this, "TlsbText(5)"}, beamWidth{this, "TlsbText(6)"}, beamWeb{this, "TlsbText(7)"},
        beamWeight{this, "TlsbText(8)"};
};

} // namespace

FaultList checkSupportGrid(const SupportGridRec& grid, const Context& context) {
    FaultList faults;
    faults.needText(grid.ringDiameter, ". 填料环直径");
    faults.needPositive(grid.height, ". 安装高度");
    faults.needBelowTop(grid.height, context.ShellHeight, ". 安装高度H (超过筒体总高度<");
    faults.needNotNegative(grid.packingHeight, ". 填料高度");
    if (!onBeams.has(context.ShellDN)) return faults;

    faults.needNotNegative(grid.packingDensity, ". 填料重度");
    faults.needNotNegative(grid.liquidDensity, ". 液体重度");
    faults.needPositive(grid.barHeight, ". 扁钢高度");
    faults.needPositive(grid.barThickness, ". 扁钢厚度");
    faults.needNotNegative(grid.corrosion, ". 腐蚀裕量");
    faults.needPositive(grid.beamHeight, ". 工字钢高度");
    faults.needPositive(grid.beamWidth, ". 工字钢宽度");
    faults.needPositive(grid.beamWeb, ". 工字钢腰厚");
    faults.needNotNegative(grid.beamWeight, ". 工字钢重量");
    return faults;
}

Edited<SupportGridRec> editSupportGrids(const Installation& installation, const Context& context,
                                        const std::vector<SupportGridRec>& grids) {
    return runEditor<SupportGridEditor>(installation, context, filledLines(installation, "Tq\\Tlsb.Idx"),
                                        grids);
}

} // namespace korvex::internals
