#include "exchangers/frame/block_commands.h"
#include "exchangers/frame/file_commands.h"
#include "exchangers/project/project_file.h"
#include "formats/numbers.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "shared/documents/weld_details.h"
#include "shared/suite/item_marks.h"

#include <algorithm>

namespace korvex::exchangers {
namespace {

constexpr auto requirementsKey = "ghjishu_form";

Texts textsOf(std::span<const Text44> fields) {
    Texts texts;
    for (const Text44& field : fields.subspan(1)) texts.push_back(trimRight(field.padded()));
    return texts;
}

void storeTexts(std::span<Text44> fields, const Texts& texts) {
    std::copy_n(texts.begin(), std::min(texts.size(), fields.size() - 1), fields.begin() + 1);
}

/// In the order of documents::ExchangerGroup.
std::array<std::span<Text44>, 4> groupsOf(TechReqBlock& block) {
    return {block.ShellDesignTexts, block.ExtraDesignTexts, block.RequirementTexts, block.TubeDesignTexts};
}

documents::Requirements loadRequirements(MainWindow& frame) {
    TechReqBlock& block = frame.project.requirements;
    if (frame.profile.dataInput.resetsRequirementsFile)
        block.TechReqFileName = frame.profile.data.defaults.requirementsFile;

    documents::Requirements requirements;
    for (const auto group : groupsOf(block)) requirements.groups.push_back(textsOf(group));
    for (int row = 0; row < TechReqBlock::weldRodRoom; ++row) {
        requirements.weldRods.materials[row] = block.WeldRodMaterials[row + 1].text();
        for (int column = 0; column < TechReqBlock::weldRodRoom; ++column)
            requirements.weldRods.rods[row][column] = block.WeldRodTable[column + 1][row + 1].text();
    }
    return requirements;
}

void storeRequirements(TechReqBlock& block, const documents::Requirements& requirements) {
    // A run may have set the tube joint since the editor opened.
    const Text44 tubeJoint = block.ExtraDesignTexts[TechReqBlock::tubeJointEntry];
    int position = 0;
    for (const auto group : groupsOf(block)) storeTexts(group, entryAt(requirements.groups, position++));
    block.ExtraDesignTexts[TechReqBlock::tubeJointEntry] = tubeJoint;

    for (int row = 0; row < TechReqBlock::weldRodRoom; ++row) {
        block.WeldRodMaterials[row + 1] = requirements.weldRods.materials[row];
        for (int column = 0; column < TechReqBlock::weldRodRoom; ++column)
            block.WeldRodTable[column + 1][row + 1] = requirements.weldRods.rods[row][column];
    }
    block.WeldRodCount = static_cast<float>(requirements.weldRods.count());
}

documents::StoreRequirements requirementsStore(MainWindow& frame) {
    return [&frame](const documents::Requirements& requirements) {
        storeRequirements(frame.project.requirements, requirements);
        frame.DataSaved = false;
    };
}

documents::PlacedPart partOf(const BlankPartEntry& entry) {
    return {{entry.Name.text(), entry.DrawingNumber.text(), trim(entry.Material), entry.Remark.text(),
             entry.Weight, entry.Quantity},
            entry.X,
            entry.Y,
            entry.NotchWidth};
}

BlankPartEntry entryOf(const documents::PlacedPart& placed) {
    const documents::BlankPart& part = placed.part;
    return {part.name,     placed.x,      placed.y,           placed.notchWidth, part.unitWeight,
            part.quantity, part.material, part.drawingNumber, part.remark};
}

/// Every place keeps where it lies. The count is always that of the named parts among the places shown,
/// so that a stored count that took in any other part is set right by the next OK.
void storeBlankParts(Project& project, const documents::PlacedParts& parts) {
    BlankNumberBlock block = project.blankParts;
    const auto shown = std::span{block.entries}.first(
        static_cast<std::size_t>(std::clamp<int>(block.BlankPartMaxCount, 0, BlankNumberBlock::placeCount)));
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (const auto part = entryAt(parts, static_cast<int>(i)); part != partOf(shown[i]))
            shown[i] = entryOf(part);
    block.BlankPartNamedCount = toInt16(std::ranges::count_if(shown, &BlankPartEntry::isNamed));
    if (!fitsProjectFile(block)) throw Failure("空件号的材料名称太长，无法存盘，请缩短。");
    project.blankParts = block;
    project.params.BlankPartCount = block.BlankPartNamedCount;
}

} // namespace

void editTitleBlock(MainWindow& frame) {
    const DataInputOptions& options = frame.profile.dataInput;
    if (!requireProject(frame, options.titleBlockGuard)) return;

    TitleBlock& title = frame.project.title;
    documents::TitleBlock shown = documents::titleBlockOf(textsOf(title.TitleTexts));
    if (title.SheetSizeCode > 0) shown.sheetCode = title.SheetSizeCode;
    const auto form = documents::forExchangerTitle(options.titleBlock(frame.profile.editors.helpFile));
    if (const auto edited = documents::editTitleBlock(frame.installation, shown, form)) {
        storeTexts(title.TitleTexts, documents::titleFields(*edited));
        title.SheetSizeCode = toInt16(edited->sheetCode);
        title.ScaleDenominator = edited->scale;
    }
    frame.DataSaved = false;

    // A blank behind its type, 8, and its length.
    constexpr char scratchMark[] = {8, 0, 1, 0, ' '};
    if (options.titleBlockMarksScratchFile) writeBytes(ScratchFile(frame), {scratchMark, sizeof scratchMark});
}

void editRequirements(MainWindow& frame) {
    const DataInputOptions& options = frame.profile.dataInput;
    if (!requireProject(frame, options.requirementsGuard)) return;
    frame.windows.show(requirementsKey, [&] {
        return documents::makeRequirementsWindow(frame.installation, loadRequirements(frame),
                                                 options.requirements(), requirementsStore(frame));
    });
}

void confirmRequirements(MainWindow& frame) {
    const bool wasOpen = frame.windows.find(requirementsKey) != nullptr, wasSaved = frame.DataSaved;
    documents::confirmRequirements(frame.windows, requirementsKey, frame.installation, loadRequirements(frame),
                                   frame.profile.dataInput.requirements(), requirementsStore(frame));
    if (!wasOpen) frame.DataSaved = wasSaved;
}

void editWeldDetails(MainWindow& frame, WeldDrawing drawing) {
    const WeldList list{frame.project, drawing};
    documents::WeldDetails shown;
    for (const WeldDetailRec& weld : list.inUse())
        shown.push_back({weld.DetailCode.text(), weld.ShellThicknessD, weld.ThicknessT, weld.ThicknessE,
                         weld.DetailName.text()});

    const auto edited = documents::editWeldDetails(
        frame.installation, shown, {.maxItems = weldDetailRoom, .refusedMarks = std::string{endedTextMarks}});
    if (!edited) return;
    std::vector<WeldDetailRec> welds;
    for (const documents::DugEntry& entry : *edited)
        welds.push_back({entry.DugNo, entry.ThickD, entry.ThickT, entry.ThickE, entry.DugName});
    list.store(welds);
    frame.DataSaved = false;
}

void editBlankParts(MainWindow& frame) {
    documents::PlacedPartOptions options = frame.profile.dataInput.blankParts;
    options.kind =
        frame.project.isVertical() ? documents::VesselKind::Vertical : documents::VesselKind::Horizontal;
    options.helpFile = frame.profile.editors.helpFile;
    options.refusedMarks = endedTextMarks;

    BlankNumberBlock& block = frame.project.blankParts;
    block.BlankPartVesselKind = static_cast<std::int16_t>(options.kind);
    block.BlankPartMaxCount = toInt16(options.limit);
    documents::PlacedParts shown;
    for (const BlankPartEntry& entry : std::span{block.entries}.first(options.limit))
        shown.push_back(partOf(entry));

    frame.windows.show("Empty_Form", [&] {
        return documents::makePlacedPartsWindow(frame.installation, shown, options,
                                                [&frame](const auto& parts) {
                                                    storeBlankParts(frame.project, parts);
                                                    frame.DataSaved = false;
                                                });
    });
}

} // namespace korvex::exchangers
