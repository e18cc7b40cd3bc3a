#include "parts/input/components.h"

#include "parts/input/editings.h"
#include "parts/input/feed_pipe_inputs.h"
#include "parts/input/internals_editings.h"
#include "parts/input/pipe_inputs.h"

namespace korvex::parts {
namespace {

using distributors::PipeKind;
using internals::TrayFlow;
using enum CalcForm;
using enum ComponentType;

Component flanged(ComponentType type, Editing editing, CalcForm form, std::string_view generatorInput = {}) {
    return {.type = type,
            .editing = std::move(editing),
            .calculation = form,
            .view = View::Flagged,
            .flanged = true,
            .generatorInput = generatorInput};
}

Component teeWithoutDataFile(ComponentType type, int LbjKind) {
    Component tee = flanged(type, teeEditing(LbjKind), NumberedMarked);
    tee.readBack = readBackTee;
    return tee;
}

Component doublePassTray(ComponentType type, TrayFlow flow) {
    return {.type = type,
            .editing = sectionalTrayEditing(flow),
            .calculation = NumberedMarked,
            .hasFirstStage = true};
}

std::vector<Component> allComponents() {
    return {
        {.type = WeldDetail,
         .editing = weldDetailEditing(),
         .calculation = Bare,
         .view = View::Counted,
         .calculationInput = "Jdt.in"},
        flanged(BentSprayer, pipeEditing(PipeKind::BentSprayer, openSprayerInputs), NumberedMarked, "WgPlq.in"),
        flanged(NotchedSprayer, pipeEditing(PipeKind::NotchedSprayer, openSprayerInputs), Numbered, "QkPlq.in"),
        flanged(StraightSprayer, pipeEditing(PipeKind::StraightSprayer, straightSprayerInputs), NumberedMarked,
                "ZgPlq.in"),
        flanged(MultiPipeSprayer, multiPipeEditing(), Numbered),
        flanged(ShowerHead, pipeEditing(PipeKind::ShowerHead, showerHeadInputs), Numbered),
        {SupportGrid, supportGridEditing(), Numbered, View::Flagged},
        {HoldDownPlate, holdDownEditing(), Numbered, View::Flagged},
        {DistributorPlate, distributorPlateEditing(), Numbered, View::Flagged},
        {InjectionPlate, injectionPlateEditing()},
        {Skirt, skirtEditing(), Marked, View::Flagged},
        {Demister, demisterEditing(), Bare, View::Counted},
        flanged(StraightDistributor, pipeEditing(PipeKind::StraightDistributor, straightDistributorInputs),
                NumberedMarked),
        doublePassTray(SideDowncomerTray, TrayFlow::SideDowncomers),
        doublePassTray(CentreDowncomerTray, TrayFlow::CentreDowncomer),
        {SinglePassTray, sectionalTrayEditing(TrayFlow::SinglePass)},
        {OnePieceTray, onePieceTrayEditing(), NumberedMarked},
        teeWithoutDataFile(Tee1, 1),
        teeWithoutDataFile(Tee2, 2),
        teeWithoutDataFile(Tee3, 3),
        flanged(Tee4, pipeEditing(PipeKind::Tee4, centreTeeInputs), NumberedMarked),
        flanged(Tee5, pipeEditing(PipeKind::Tee5, centreTeeInputs), NumberedMarked),
        flanged(Tee6, pipeEditing(PipeKind::Tee6, centreTeeInputs), NumberedMarked),
        {SealPan, sealPanEditing()},
        {BottomPipe, pipeEditing(PipeKind::BottomPipe, bottomPipeInputs), NumberedMarked, View::Counted},
    };
}

} // namespace

std::optional<Component> componentOf(ComponentType type) {
    for (const Component& component : allComponents())
        if (component.type == type) return component;
    return std::nullopt;
}

} // namespace korvex::parts
