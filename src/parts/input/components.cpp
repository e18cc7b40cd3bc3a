#include "parts/input/components.h"

#include "parts/input/editings.h"
#include "parts/input/pipe_inputs.h"

namespace korvex::parts {
namespace {

using distributors::PipeKind;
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
        flanged(ShowerHead, pipeEditing(PipeKind::ShowerHead, showerHeadInputs), Numbered),
        {Skirt, skirtEditing(), Marked, View::Flagged},
        flanged(StraightDistributor, pipeEditing(PipeKind::StraightDistributor, straightDistributorInputs),
                NumberedMarked),
        flanged(Tee4, pipeEditing(PipeKind::Tee4, centreTeeInputs), NumberedMarked),
        flanged(Tee5, pipeEditing(PipeKind::Tee5, centreTeeInputs), NumberedMarked),
        flanged(Tee6, pipeEditing(PipeKind::Tee6, centreTeeInputs), NumberedMarked),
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
