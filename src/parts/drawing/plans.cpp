#include "parts/drawing/plans.h"

#include "formats/numbers.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace korvex::parts {
namespace {

void drawAssembly(const DrawingRun& run) {
    run.drawAll({{{"Assembly"}, "01"}});
}

void drawCalculated(const DrawingRun& run, bool withParts) {
    run.calculate();
    if (withParts)
        run.drawAll({{{"Assembly"}, "01"}, {{"Parts"}, "02"}});
    else
        drawAssembly(run);
}

bool shellWithin(const DrawingRun& run, int least, int greatest) {
    return least <= run.ShellDN && run.ShellDN <= greatest;
}

void drawSupportGrid(const DrawingRun& run) {
    const bool onBeams = shellWithin(run, 2600, 4600);
    if (onBeams || shellWithin(run, 200, widestStandardGrid)) drawCalculated(run, onBeams);
}

/// The generators tell by two marker files whether another tray follows, and of which kind.
void drawDistributorPlate(const DrawingRun& run) {
    const auto marked = [&](const char* marker) { return fileExists(run.programs.fileOf("Assembly", marker)); };
    int DrawingNo = 1;
    const auto draw = [&](const char* generator, Closing closing) {
        run.draw({{generator}, fmt::format("0{}", DrawingNo++)}, closing);
    };

    run.calculate();
    draw("Assembly", Closing::EndAndEmptyLine);
    draw("Tray1", Closing::EndAndEmptyLine);
    while (marked(".Lin")) draw(marked(".Tp3") ? "Tray3" : "Tray2", Closing::End);
    draw("Parts", Closing::Nothing);
}

void drawSkirt(const DrawingRun& run) {
    constexpr std::size_t boltPlacementLine = 11, coverTypeLine = 22;
    const std::optional<Texts> skirt = readComponentData(run.installation.WorkDir, run.type, coverTypeLine);
    const auto variant = [&](std::size_t line) {
        return std::string{!skirt || skirt->at(line - 1).starts_with('1') ? "1" : "2"};
    };

    run.drawAll({{{"Assembly"}, "01"},
                 {{"BaseRing" + variant(boltPlacementLine)}, "02"},
                 {{"CoverPlate" + variant(coverTypeLine)}, "03"},
                 {{"BoltPad"}, "04"}});
}

/// The generators of the plates that the tray's first stage has found.
Texts trayPlateGenerators(const Path& trayValues) {
    ItemReader values{trayValues};
    const bool TrayPlate1Flag = values.number() == 1;
    const bool TrayPlate2Flag = values.number() == 1;
    const int ChamferedPlateCount = values.integer();

    const std::pair<bool, const char*> plates[] = {
        {TrayPlate1Flag, "Plate1"},
        {TrayPlate2Flag, "Plate2"},
        {ChamferedPlateCount >= 1, "ChamferedPlateA"},
        {ChamferedPlateCount >= 2, ChamferedPlateCount == 2 ? "ChamferedPlateA" : "ChamferedPlateB"},
        {ChamferedPlateCount >= 3, "ChamferedPlateB"},
        {ChamferedPlateCount >= 4, "ChamferedPlateA"}};
    Texts generators;
    for (const auto& [present, generator] : plates)
        if (present) generators.emplace_back(generator);
    return generators;
}

void drawDoublePassTray(const DrawingRun& run, std::string_view trayValues) {
    std::vector<Drawing> drawings{{{"Assembly1", "Assembly2"}, "01"},
                                  {{"Support"}, "02"},
                                  {{"ReceivingPan"}, "03"},
                                  {{"Weir"}, "04"},
                                  {{"UpperDowncomer"}, "05"},
                                  {{"LowerDowncomer"}, "06"},
                                  {{"EdgePlate"}, "07"},
                                  {{"EdgePlate"}, "08"},
                                  {{"ManwayPlate"}, "09"}};
    run.programs.run("FirstStage");
    int DrawingNo = 9;
    for (const std::string& generator : trayPlateGenerators(run.installation.WorkDir / trayValues))
        drawings.push_back({{generator}, numberText(++DrawingNo)});

    run.calculate();
    run.drawAll(drawings);
}

} // namespace

void followPlan(const DrawingRun& run) {
    using enum ComponentType;
    switch (run.type) {
    case BentSprayer:
    case NotchedSprayer:
    case StraightSprayer:
    case ShowerHead:
    case StraightDistributor:
    case Tee1:
    case Tee2:
    case Tee3:
    case Tee4:
    case Tee5:
    case Tee6: return drawAssembly(run);
    case MultiPipeSprayer:
    case OnePieceTray: return drawCalculated(run, true);
    case SupportGrid: return drawSupportGrid(run);
    case HoldDownPlate: return drawCalculated(run, shellWithin(run, 2200, 4600));
    case DistributorPlate: return drawDistributorPlate(run);
    case Skirt: return drawSkirt(run);
    case SideDowncomerTray: return drawDoublePassTray(run, "Lbj47.Qzl");
    case CentreDowncomerTray: return drawDoublePassTray(run, "Lbj48.Qzl");
    default: return;
    }
}

} // namespace korvex::parts
