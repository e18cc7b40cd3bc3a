#include "exchangers/floating_head/inputs/input_writer.h"

namespace korvex::floating_head {
namespace {

std::string decimal(float value) {
    return FormatNumberDigits(value, 1);
}

Texts conditions(const SideData& side, float area) {
    return quoteItems(decimal(side.designPress), decimal(side.workPress), side.designTemp, side.inletTemp,
                      side.outletTemp, decimal(side.hydroPress), decimal(side.gasPress), decimal(area));
}

Texts inspection(const SideData& side) {
    return quoteItems(side.ndtClassA, side.ndtClassB, side.ndtStdA, side.ndtStdB);
}

void addWeldRods(PrintFile& out, const TechDataBlock& tech) {
    for (const auto& material : inUse(tech.rodMaterials, 5)) out.add(quoteItem(material));
    out.line();

    const auto columns = inUse(tech.rods, tech.rodRows);
    for (std::size_t row = 0; row < columns.size(); ++row) {
        for (const auto& column : columns) out.add(quoteItem(column[row]));
        out.line();
    }
}

} // namespace

void InputWriter::writeTitleBlockInputs() const {
    const TitleBlockData& title = data.titleBlock;
    write("btdat0", quoteItems(title.equipName, title.equipSpec, title.note, title.projectNo, title.drawingNo,
                               title.sheetCount, title.sizeCode, title.scale));
}

void InputWriter::writeTechDataInputs() const {
    const TechDataBlock& tech = data.techData;
    write("lm.da", inUse(tech.rods, tech.rodRows).size());

    PrintFile out{Spacing::Commas};
    out.line(conditions(tech.shell, tech.area),
             quoteItems(tech.model, tech.mainMaterial, tech.vesselCategory, tech.shell.medium,
                        tech.shell.mediumProps, tech.weightEmpty, tech.weightStainless, tech.weightWater,
                        tech.weightOperating, tech.regulation, tech.designStd));
    out.line(conditions(tech.tube, tech.area), quoteItems(tech.tube.medium, tech.tube.mediumProps));

    constexpr const char* tubeJoints[] = {"'强度胀$'", "'强度焊$'", "'强度胀加密封焊$'", "'强度焊加贴胀$'"};
    for (const auto value : {&SideData::corrosion, &SideData::jointEffA, &SideData::jointEffB})
        out.add(quoteItems(decimal(tech.shell.*value), decimal(tech.tube.*value)));
    out.add(quoteItems(tech.shell.passes, tech.tube.passes));
    if (const char* joint = entryAt(tubeJoints, tubesheet.joint)) out.add(joint);
    out.line(quoteItems(tech.insulMat, tech.insulThick, tech.paint, tech.paintStd, tech.headMinThick));

    out.line(quoteItems(tech.codes, tech.materialReq, tech.materialNdt, tech.weldProc, tech.testPlate),
             inspection(tech.shell), inspection(tech.tube),
             quoteItems(tech.heatTreatment, tech.surfaceTreatment, tech.orientation, tech.packing));
    out.line(quoteItem(""));
    addWeldRods(out, tech);
    out.save(workDir / "cc");
}

void InputWriter::writeWeldDetailInputs() const {
    const auto writeDetails = [this](const char* name, std::span<const WeldJointEntry> details) {
        PrintFile out{Spacing::Commas};
        out.line(details.size());
        for (const WeldJointEntry& detail : details)
            out.line(quoteItem(detail.code), detail.thickD, detail.thickT, detail.thickE,
                     quoteItem(detail.name));
        out.save(workDir / name);
    };

    const WeldJointBlock& welds = data.weldJoints;
    writeDetails("gxjdt.in", inUse(welds.channel, welds.channelCount));
    writeDetails("ktjdt.in", inUse(welds.shell, welds.shellCount));
    writeDetails("wtgjdt.in", inUse(welds.outCap, welds.outCapCount));
}

void InputWriter::writeBlankPartInputs() const {
    const BlankPartBlock& parts = data.body.other.blanks;
    const std::size_t count = inUse(parts.name, mainPara.blankCount).size();

    PrintFile out{Spacing::Commas};
    out.line(count);
    for (std::size_t i = 0; i < count; ++i)
        out.line(parts.pos[i].x, parts.pos[i].y,
                 quoteItems(parts.drawNumber[i], parts.name[i], parts.quantity[i], parts.material[i],
                            parts.unitWeight[i], static_cast<float>(parts.quantity[i]) * parts.unitWeight[i],
                            parts.remark[i]));
    out.save(workDir / "kjh.in");
}

} // namespace korvex::floating_head
