#include "exchangers/floating_head/shared_editors.h"

#include "exchangers/floating_head/inputs/generator_inputs.h"
#include "formats/numbers.h"
#include "shared/documents/blank_parts.h"
#include "shared/documents/requirement_forms.h"
#include "shared/documents/title_block.h"
#include "shared/documents/weld_details.h"
#include "shared/flanges/connection_parts_editor.h"
#include "shared/nozzles/exchanger_forms.h"
#include "shared/suite/item_marks.h"
#include "shared/supports/saddle_editor.h"

namespace korvex::floating_head {
namespace {

using namespace documents;

/// Visits each design datum with its slot in the editor, and a single with the decimals that it shows.
template <class Visit>
void eachRequirement(TechDataBlock& t, Visit visit) {
    const auto run = [&](int group, int first, int decimals, auto&... fields) {
        (visit(Slot{group, first++}, fields, decimals), ...);
    };
    SideData &shell = t.shell, &tube = t.tube;
    run(ShellDesignTexts, 1, 1, shell.designPress, shell.workPress, shell.designTemp, shell.inletTemp,
        shell.outletTemp, shell.hydroPress, shell.gasPress, t.area, t.model, t.mainMaterial, t.vesselCategory,
        shell.medium, shell.mediumProps);
    run(ShellDesignTexts, 14, 0, t.weightEmpty, t.weightStainless, t.weightWater, t.weightOperating,
        t.regulation, t.designStd);
    run(TubeDesignTexts, 1, 1, tube.designPress, tube.workPress, tube.designTemp, tube.inletTemp,
        tube.outletTemp, tube.hydroPress, tube.gasPress, t.area, tube.medium, tube.mediumProps);
    run(ExtraDesignTexts, 1, 1, shell.corrosion, tube.corrosion, shell.jointEffA, tube.jointEffA,
        shell.jointEffB, tube.jointEffB, shell.passes, tube.passes);
    run(ExtraDesignTexts, 10, 0, t.insulMat, t.insulThick, t.paint, t.paintStd, t.headMinThick);
    run(RequirementTexts, 1, 0, t.codes, t.materialReq, t.materialNdt, t.weldProc, t.testPlate, shell.ndtClassA,
        shell.ndtClassB, shell.ndtStdA, shell.ndtStdB, tube.ndtClassA, tube.ndtClassB, tube.ndtStdA,
        tube.ndtStdB, t.heatTreatment, t.surfaceTreatment, t.orientation, t.packing);
}

Requirements requirementsOf(TechDataBlock tech) {
    Requirements texts;
    eachRequirement(tech, [&]<class Value>(Slot slot, const Value& value, int decimals) {
        if constexpr (std::is_arithmetic_v<Value>)
            texts[slot] = FormatNumberDigits(value, std::is_floating_point_v<Value> ? decimals : 0);
        else
            texts[slot] = value.text();
    });
    for (int row = 0; row < WeldRods::room; ++row) {
        texts.weldRods.materials[row] = tech.rodMaterials[row].text();
        for (int column = 0; column < WeldRods::room; ++column)
            texts.weldRods.rods[row][column] = tech.rods[column][row].text();
    }
    return texts;
}

/// Fails for a number that does not fit.
TechDataBlock withRequirements(TechDataBlock tech, const Requirements& texts) {
    eachRequirement(tech, [&]<class Value>(Slot slot, Value& value, int) {
        if constexpr (std::is_floating_point_v<Value>)
            value = enteredSingle(texts.text(slot), value);
        else if constexpr (std::is_integral_v<Value>)
            value = toInt16(texts.text(slot));
        else
            value = trim(texts.text(slot));
    });
    tech.rodRows = toInt16(texts.weldRods.count());
    for (int row = 0; row < WeldRods::room; ++row) {
        tech.rodMaterials[row] = trim(texts.weldRods.materials[row]);
        for (int column = 0; column < WeldRods::room; ++column)
            tech.rods[column][row] = trim(texts.weldRods.rods[row][column]);
    }
    return tech;
}

nozzles::Nozzle nozzleOf(const NozzleEntry& e) {
    return {.NzPart = e.location,
            .NzMark = e.number.text(),
            .NzPairing = e.pairing,
            .NzPosition = e.posL,
            .NzOD = e.pipeOD,
            .NzWall = e.pipeThick,
            .NzHeight = e.height,
            .NzStd = e.flangeStd.text(),
            .NzDN = e.dn,
            .NzPN = e.pressure,
            .NzFace = e.facing,
            .NzPad = e.padOD,
            .NzPadWall = e.padThick,
            .NzPadMat = e.padMat.text(),
            .NzPipeMat = e.pipeMat.text(),
            .NzFlangeMat = e.flangeMat.text(),
            .NzPurpose = e.purpose.text(),
            .NzView = e.viewPos};
}

void store(const nozzles::Nozzle& n, NozzleEntry& entry) {
    entry = {.flangeStd = trim(n.NzStd),
             .pressure = n.NzPN,
             .dn = n.NzDN,
             .facing = n.NzFace,
             .pairing = n.NzPairing,
             .flangeMat = trim(n.NzFlangeMat),
             .number = trim(n.NzMark),
             .pipeOD = n.NzOD,
             .pipeThick = n.NzWall,
             .posL = toInt16(n.NzPosition),
             .height = n.NzHeight,
             .location = n.NzPart,
             .viewPos = n.NzView,
             .pipeMat = trim(n.NzPipeMat),
             .purpose = trim(n.NzPurpose),
             .padOD = n.NzPad,
             .padThick = n.NzPadWall,
             .padMat = trim(n.NzPadMat),
             .spare1 = entry.spare1,
             .spare2 = entry.spare2};
}

/// After a switch to plugs, the stored count still includes the nozzles of the shell cover.
std::vector<nozzles::Nozzle> nozzlesOf(const FtHrqRecord& data) {
    std::vector<nozzles::Nozzle> table;
    for (const auto& entries : {bodyNozzles(data), shellCoverNozzles(data)})
        for (const NozzleEntry& entry : entries)
            if (std::ssize(table) < data.body.nozzles.count) table.push_back(nozzleOf(entry));
    return table;
}

/// The fastener list cuts every text at a double blank; the editor gets all but the bolt standard whole.
PipeLinkRec linkToEdit(const FtHrqRecord& data) {
    const JointEntry& joint = data.body.other.joints.entry[PipeFlangeJoint];
    PipeLinkRec link = pipeFlangeLink(data);
    link.NutStandard = joint.nutStd.text();
    link.GasketStandard = joint.gasketStd.text();
    link.BoltMaterial = joint.studMat.text();
    link.NutMaterial = joint.nutMat.text();
    link.GasketMaterial = joint.gasketMat.text();
    link.GasketName = joint.metalMat.text();
    return link;
}

} // namespace

void enterTitleBlock(MainWindow& frame) {
    TitleBlockData& title = frame.FtHrqData.titleBlock;
    const TitleBlock stored{
        title.equipName.text(), title.equipSpec.text(),  title.note.text(), title.projectNo.text(),
        title.drawingNo.text(), title.sheetCount.text(), title.sizeCode,    title.scale};
    if (const auto block = editTitleBlock(frame.installation, stored, floatingHeadTitleBlock()))
        title = {block->sheetCount,    block->equipmentName, block->specification,      block->note,
                 block->projectNumber, block->drawingNumber, toInt16(block->sheetCode), block->scale};
    frame.saveProject();
}

void enterRequirements(MainWindow& frame) {
    TechDataBlock& tech = frame.FtHrqData.techData;
    makeRequirementsWindow(frame.installation, requirementsOf(tech),
                           floatingHeadRequirements(frame.installation.TempDrive),
                           [&](const Requirements& texts) { tech = withRequirements(tech, texts); })
        ->showModal();
}

void enterNozzles(MainWindow& frame) {
    FtHrqRecord data = frame.FtHrqData;
    const auto rows =
        nozzles::editFloatingHeadNozzles(frame.installation, nozzles::Set_To_SData(nozzlesOf(data)),
                                         frame.ImperialFlag, data.outCapNozzlesFlanged == 1);
    if (!rows) return;

    std::size_t onBody = 0, onCover = 0;
    data.body.shell.base.nozzleCount = 0;
    for (const nozzles::Nozzle& nozzle : nozzles::Svae_To_Gpipe_Data(*rows, nozzlesOf(data))) {
        store(nozzle, nozzle.NzPart == NozzleEntry::OnShellCover ? data.outCapNozzles.at(onCover++)
                                                                 : data.body.nozzles.entry.at(onBody++));
        if (nozzle.NzPart == NozzleEntry::OnShell) ++data.body.shell.base.nozzleCount;
    }
    data.body.nozzles.count = static_cast<std::int16_t>(rows->size());
    frame.FtHrqData = data;
    frame.saveProject();
}

void enterSaddles(MainWindow& frame) {
    ShellBlock& shell = frame.FtHrqData.body.shell;
    Saddles& s = shell.saddles;
    constexpr std::int16_t leftFixed = 1, rightFixed = 2, neitherFixed = 3;
    const auto single = [](std::int16_t value) { return static_cast<float>(value); };
    const std::int16_t shownFixed = s.rightSliding == s.leftSliding  ? neitherFixed
                                    : s.rightSliding > s.leftSliding ? leftFixed
                                                                     : rightFixed;

    const auto edited = supports::editSaddles(
        frame.installation,
        {.type = static_cast<std::int16_t>(s.type + 1),
         .material = s.material.text(),
         .height = single(s.height),
         .leftPosition = single(s.leftPos),
         .spacing = single(s.spacing),
         .fixed = shownFixed,
         .unsectioned = frame.unsectionedSaddle,
         .padMaterial = (s.padMat.text().empty() ? shell.base.material : s.padMat).text(),
         .padWidth = single(s.padWidth),
         .padThickness = single(s.padThick)},
        {frame.FtHrqData.mainPara.diameter, single(shell.base.length)}, supports::floatingHeadSaddleForm());
    // A pad without a material of its own is of the shell's, also when the dialog is left unconfirmed.
    if (!edited && s.padMat.text().empty()) s.padMat = shell.base.material;
    if (!edited) return;

    // Both saddles fixed, which the dialog cannot show, stays until the designer chooses otherwise.
    const bool keepsFixing = edited->fixed == shownFixed;
    s = {.tag = s.tag,
         .type = toInt16(edited->type - 1),
         .leftPos = toInt16(edited->leftPosition),
         .spacing = toInt16(edited->spacing),
         .height = toInt16(edited->height),
         .leftSliding = keepsFixing ? s.leftSliding : std::int16_t{edited->fixed != leftFixed},
         .rightSliding = keepsFixing ? s.rightSliding : std::int16_t{edited->fixed != rightFixed},
         .material = edited->material,
         .padWidth = toInt16(edited->padWidth),
         .padThick = toInt16(edited->padThickness),
         .padMat = edited->padMaterial};
    frame.unsectionedSaddle = edited->unsectioned;
}

void enterConnectionParts(MainWindow& frame) {
    JointEntry& joint = frame.FtHrqData.body.other.joints.entry[PipeFlangeJoint];
    const PipeLinkRec stored = linkToEdit(frame.FtHrqData);
    // A new project stores nuts, materials, gasket and bolt kind but no bolt standard: they are shown as
    // stored, and what is blank is proposed.
    const auto parts = flanges::editConnectionParts(
        frame.installation, {stored, frame.ImperialFlag},
        {.PipeLinkLoaded = flanges::holdsStoredChoice(stored),
         .refusedMarks = ",$", // the fastener list's and the input files'
         .writeBoltList =
             [&frame](const Path&, PipeLinkRec& link, PipeSeries series) {
                 frame.runs.writeInputs([&](const exchangers::WorkDirRuns::Stage& stage) {
                     WriteBoltList(stage.directory, link, series, "GPLink.txt");
                 });
             },
         .blanksUnchosen = true});
    if (!parts) return;

    const PipeLinkRec& link = parts->link;
    joint = {.gasketWidth = link.BoltKind,
             .gasketThick = toSingle(link.GasketThickness),
             .gasketKind = link.GasketKind,
             .gasketMat = trim(link.GasketMaterial),
             .metalMat = trim(link.GasketName),
             .gasketStd = trim(link.GasketStandard),
             .studStd = trim(link.BoltStandard),
             .studMat = trim(link.BoltMaterial),
             .nutStd = trim(link.NutStandard),
             .nutMat = trim(link.NutMaterial)};
    frame.FtHrqData.pipeGasketCode = trim(link.GasketTypeCode);
    frame.ImperialFlag = parts->series;
}

void enterBlankParts(MainWindow& frame) {
    BlankPartBlock& b = frame.FtHrqData.body.other.blanks;
    std::int16_t& count = frame.FtHrqData.mainPara.blankCount;
    const PlacedPartOptions options = floatingHeadPlacedParts();

    const auto partAt = [&b](int i) -> PlacedPart {
        return {{b.name[i].text(), b.drawNumber[i].text(), b.material[i].text(), b.remark[i].text(),
                 b.unitWeight[i], b.quantity[i]},
                b.pos[i].x,
                b.pos[i].y};
    };
    PlacedParts stored;
    for (int i = 0; i < std::min<int>(count, b.name.size()); ++i) stored.push_back(partAt(i));

    const auto parts = editPlacedParts(frame.installation, stored, options);
    if (parts && !samePlaces(*parts, stored)) {
        // The count is the number of places in use, not of the named ones: it also says how many this
        // command shows the next time, so a place behind an unnamed one would be lost.
        const int used = std::min<int>(placesInUse(*parts), b.name.size());
        for (int i = 0; i < used; ++i) {
            const PlacedPart& placed = parts->at(i);
            if (i < std::ssize(stored) && placed == partAt(i)) continue;
            b.name[i] = placed.part.name;
            b.drawNumber[i] = placed.part.drawingNumber;
            b.material[i] = placed.part.material;
            b.remark[i] = placed.part.remark;
            b.unitWeight[i] = placed.part.unitWeight;
            b.quantity[i] = placed.part.quantity;
            b.pos[i] = {placed.x, placed.y};
        }
        count = static_cast<std::int16_t>(used);
    }
    frame.saveProject();
}

MainWindow::Command weldDetailsCommand(std::string caption, std::int16_t WeldJointBlock::*count,
                                       WeldJointEntries WeldJointBlock::*entries) {
    return [options = WeldDetailOptions{.maxItems = 5,
                                        .caption = std::move(caption),
                                        .refusedMarks = std::string{endedTextMarks}},
            count, entries](MainWindow& frame) {
        WeldJointBlock& block = frame.FtHrqData.weldJoints;
        WeldDetails stored;
        for (const WeldJointEntry& e : inUse(block.*entries, block.*count))
            stored.push_back({e.code.text(), e.thickD, e.thickT, e.thickE, e.name.text()});

        if (const auto details = editWeldDetails(frame.installation, stored, options)) {
            block.*count = 0;
            for (const DugEntry& d : *details)
                (block.*entries).at((block.*count)++) = {d.DugNo, d.ThickD, d.ThickT, d.ThickE, d.DugName};
        }
        frame.saveProject();
    };
}

} // namespace korvex::floating_head
