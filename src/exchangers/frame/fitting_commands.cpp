#include "exchangers/frame/block_commands.h"
#include "shared/flanges/channel_flange_editor.h"
#include "shared/flanges/connection_parts_editor.h"
#include "shared/nozzles/nozzle_editor.h"
#include "shared/supports/support_editor.h"

namespace korvex::exchangers {
namespace {

// Each pairing of a block's fields with an editor's is written once, and walked in either direction.

struct ToEditor {
    template <std::size_t Width>
    void operator()(const FixedText<Width>& stored, std::string& shown) const {
        shown = stored.text();
    }
    template <class Stored, class Shown>
    void operator()(const Stored& stored, Shown& shown) const {
        shown = static_cast<Shown>(stored);
    }
};

struct ToProject {
    template <class Stored, class Shown>
    void operator()(Stored& stored, const Shown& shown) const {
        stored = static_cast<Stored>(shown);
    }
};

void pairFields(NozzleRecord& stored, nozzles::Nozzle& shown, auto move) {
    move(stored.PositionCode, shown.NzPart);
    move(stored.NozzleMark, shown.NzMark);
    move(stored.FlangePairing, shown.NzPairing);
    move(stored.InstallAzimuth, shown.NzAzimuth);
    move(stored.InstallPosition, shown.NzPosition);
    move(stored.PipeOuterDiameter, shown.NzOD);
    move(stored.PipeWallThickness, shown.NzWall);
    move(stored.ProjectionLength, shown.NzHeight);
    move(stored.FlangeStandard, shown.NzStd);
    move(stored.NozzleNominalDiameter, shown.NzDN);
    move(stored.NominalPressure, shown.NzPN);
    move(stored.FacingCode, shown.NzFace);
    move(stored.PadOuterDiameter, shown.NzPad);
    move(stored.PadThickness, shown.NzPadWall);
    move(stored.PadMaterial, shown.NzPadMat);
    move(stored.PipeMaterial, shown.NzPipeMat);
    move(stored.FlangeMaterial, shown.NzFlangeMat);
    move(stored.NozzlePurpose, shown.NzPurpose);
}

void pairFields(ChannelFlangeBlock& stored, flanges::ChannelFlange& shown, auto move) {
    move(stored.FlangeStandard, shown.FlangeStandard);
    move(stored.NominalPressure, shown.NominalPressure);
    move(stored.FacingCode, shown.FacingCode);
    move(stored.FlangeMaterial, shown.joint.FlangeMat);
    move(stored.LiningRingMaterial, shown.joint.RingMat);
    move(stored.StudStandard, shown.joint.StudStd);
    move(stored.StudMaterial, shown.joint.StudMat);
    move(stored.NutStandard, shown.joint.NutStd);
    move(stored.NutMaterial, shown.joint.NutMat);
    move(stored.GasketStandard, shown.joint.GasketStd);
    move(stored.GasketMaterial, shown.joint.GasketMat);
    move(stored.GasketThickness, shown.joint.GasketThick);
}

void pairFields(SaddleBlock& stored, supports::Saddles& shown, auto move) {
    move(stored.SaddleType, shown.type);
    move(stored.SaddleMaterial, shown.material);
    move(stored.SaddleHeight, shown.height);
    move(stored.LeftSaddlePosition, shown.leftPosition);
    move(stored.SaddleSpacing, shown.spacing);
    move(stored.SaddleFixing, shown.fixed);
    move(stored.SaddleSectionView, shown.unsectioned);
    move(stored.SupportShellMaterial, shown.padMaterial);
    move(stored.SaddlePadWidth, shown.padWidth);
    move(stored.SaddlePadThickness, shown.padThickness);
}

void pairFields(LugBlock& stored, supports::SupportRec& shown, auto move) {
    move(stored.SupportKind, shown.SupportCategory);
    move(stored.SupportCount, shown.SupportCount);
    move(stored.SupportOrientation, shown.SupportAngle);
    move(stored.SupportHeight, shown.SupportHeight);
    move(stored.SupportViewSide, shown.SupportViewSide);
    move(stored.SupportModel, shown.SupportModel);
    move(stored.SupportNumber, shown.SupportNumber);
    move(stored.SupportPadThickness, shown.PadThickness);
    move(stored.SupportPadMaterial, shown.PadMaterial);
}

template <class Shown, class Block>
Shown shownAs(Block& block) {
    Shown shown;
    pairFields(block, shown, ToEditor{});
    return shown;
}

/// What an editor's OK does with its value.
template <class Block>
auto storeInto(MainWindow& frame, Block& block) {
    return [&frame, &block](auto edited) {
        pairFields(block, edited, ToProject{});
        frame.DataSaved = false;
    };
}

std::unique_ptr<Window> openSaddles(MainWindow& frame) {
    SaddleBlock& block = frame.project.saddles;
    auto shown = shownAs<supports::Saddles>(block);
    // The pad takes the shell's material until one of its own is stored.
    if (isBlank(shown.padMaterial)) shown.padMaterial = frame.project.shell.ShellMaterial.text();
    return supports::openSaddles(frame.installation, shown,
                                 {block.SupportNominalDiameter, block.SupportShellLength},
                                 frame.profile.dataInput.saddles, storeInto(frame, block));
}

std::unique_ptr<Window> openLugs(MainWindow& frame) {
    const std::string helpFile = frame.profile.dataInput.lugsHaveHelp ? frame.profile.editors.helpFile : "";
    LugBlock& block = frame.project.lugs;
    return supports::openSupport(frame.installation, shownAs<supports::SupportRec>(block),
                                 supports::exchangerSupportForm(helpFile), storeInto(frame, block));
}

} // namespace

void editNozzles(MainWindow& frame) {
    Project& project = frame.project;
    std::vector<nozzles::Nozzle> shown;
    for (NozzleRecord& record : project.nozzles) shown.push_back(shownAs<nozzles::Nozzle>(record));
    auto form = nozzles::exchangerForm(frame.profile.dataInput.nozzleForm, project.params.FeedChannelSide);
    form.caption = "输入接管数据";

    auto edited = nozzles::editNozzles(frame.installation, shown, project.pipeSeries, form);
    if (!edited) return;
    project.nozzles.resize(edited->size()); // the reserved bytes stay with their place in the table
    for (std::size_t i = 0; i < edited->size(); ++i) pairFields(project.nozzles[i], (*edited)[i], ToProject{});
    frame.DataSaved = false;
}

void editChannelFlange(MainWindow& frame) {
    ChannelFlangeBlock& block = frame.project.channelFlange;
    block.FlangeNominalDiameter = frame.project.params.NominalDiameter;
    frame.windows.show("Flange_Form", [&] {
        return flanges::openChannelFlange(
            frame.installation, shownAs<flanges::ChannelFlange>(block),
            {[&block] { return block.FlangeNominalDiameter; }, frame.profile.editors.helpFile},
            storeInto(frame, block));
    });
}

void editConnectionParts(MainWindow& frame) {
    Project& project = frame.project;
    const auto edited = flanges::editConnectionParts(
        frame.installation, {project.pipeLink, project.pipeSeries},
        {.PipeLinkLoaded = frame.PipeLinkLoaded,
         .companionFile = flanges::PipeLinkFile(frame.ProjectFileName),
         .refusedMarks = ",$", // the fastener list's and the input file's
         .writeBoltList = [&frame](const Path&, PipeLinkRec& link, PipeSeries series) {
             frame.runs.writeInputs([&](const WorkDirRuns::Stage& stage) {
                 writeBoltListWithThickness(stage.directory, link, series);
             });
         }});
    if (!edited) return;
    project.pipeLink = edited->link;
    project.pipeSeries = edited->series;
    frame.PipeLinkLoaded = true;
    frame.DataSaved = false;
}

void editSupports(MainWindow& frame) {
    Project& project = frame.project;
    if (!project.isVertical()) {
        project.saddles.SupportNominalDiameter = project.params.NominalDiameter;
        project.saddles.SupportShellLength = project.params.TubeLength;
    }
    frame.windows.show("supports", [&] { return project.isVertical() ? openLugs(frame) : openSaddles(frame); });
    frame.DataSaved = false;
}

} // namespace korvex::exchangers
