#include "parts/input/internals_editings.h"

#include "parts/input/feed_pipe_inputs.h"
#include "parts/input/packing_inputs.h"
#include "parts/input/tray_inputs.h"
#include "shared/internals/injection_plates.h"
#include "shared/internals/seal_pan.h"

namespace korvex::parts {
namespace {

using namespace internals;

constexpr auto noInputs = [](const Equipment&, const auto&) { return Inputs{}; };

/// `editor(installation, context, entries)` is one of the shared list editors.
template <class Record, class Members, class Editor, class InputWriter>
Editing listEditing(const Members& members, Editor editor, InputWriter inputs) {
    const auto editOne = [editor](const Installation& installation, const Equipment& equipment,
                                  const std::vector<Record>& entries) {
        const Context context{.ShellDN = equipment.PubDN,
                              .ShellHeight = static_cast<float>(equipment.PubHeight),
                              .pipeSeries = equipment.pipeSeries,
                              .trayKind = trayKind,
                              .singleEntry = true};
        return editor(installation, context, entries);
    };
    Editing editing = editingOf(layoutOf<Record>(members), editOne, inputs);
    editing.dropsEmptyItem = true;
    return editing;
}

template <class Members>
auto membersWithout(const Members& members, typename Members::value_type unstored) {
    std::vector stored(members.begin(), members.end());
    std::erase(stored, unstored);
    return stored;
}

/// The data file begins with a title, which OK empties.
struct TitledDemister : DemisterRec {
    std::string DemisterTitle{};
};

} // namespace

Editing multiPipeEditing() {
    using T = MultiPipeRec;
    auto members = T::members();
    // The data file has these two pairs the other way round.
    for (const auto first : {&T::facing, &T::grooveType}) {
        const int line = indexOf(members, first);
        std::swap(members.at(line), members.at(line + 1));
    }
    return listEditing<T>(members, editMultiPipeSprayers, multiPipeInputs);
}

Editing teeEditing(int LbjKind) {
    const auto editor = [LbjKind](const Installation& installation, const Context& context,
                                  const std::vector<TeeDistributor>& tees) {
        return editTeeDistributors(installation, context, LbjKind, tees);
    };
    const auto inputs = [LbjKind](const Equipment& equipment, const TeeDistributor& tee) {
        return teeInputs(equipment, tee, LbjKind);
    };
    return listEditing<TeeDistributor>(TeeDistributor::members(), editor, inputs);
}

Editing supportGridEditing() {
    return listEditing<SupportGridRec>(
        membersWithout(SupportGridRec::members(), &SupportGridRec::beamDesignation), editSupportGrids,
        supportGridInputs);
}

Editing holdDownEditing() {
    Editing editing = listEditing<HoldDownRec>(membersWithout(HoldDownRec::members(), &HoldDownRec::reserved1),
                                               editHoldDownPlates, holdDownInputs);
    editing.dropsEmptyItem = false; // its editor is a grid, which keeps an empty row
    return editing;
}

Editing distributorPlateEditing() {
    return listEditing<DistPlateRec>(DistPlateRec::members(), editDistributorPlates, distributorPlateInputs);
}

Editing injectionPlateEditing() {
    return listEditing<InjectPlateRec>(InjectPlateRec::members(), editInjectionPlates, noInputs);
}

Editing demisterEditing() {
    using T = TitledDemister;
    const std::vector<std::string T::*> members{
        &T::DemisterTitle, &T::StandardNo, &T::Locate, &T::HT, &T::Dg1, &T::H, &T::Xsdh, &T::Wkdh, &T::Cldh};
    const auto editor = [](const Installation& installation, const Equipment& equipment,
                           const std::vector<T>& stored) {
        T demister = entryAt(stored, 0);
        if (const auto edited = editDemister(installation, demister, equipment.PubDN, {.canDelete = false}))
            demister = {*edited};
        return std::optional{std::vector<T>(numberValue(demister.Dg1) > 0 ? 1 : 0, demister)};
    };
    return editingOf(layoutOf<T>(members), editor, demisterInputs);
}

Editing sectionalTrayEditing(TrayFlow flow) {
    const auto editor = [flow](const Installation& installation, const Context& context,
                               const std::vector<SectionalTrays>& trays) {
        return editSectionalTrays(installation, context, flow, trays);
    };
    return flow == TrayFlow::SinglePass
               ? listEditing<SectionalTrays>(SectionalTrays::singlePassMembers(), editor, noInputs)
               : listEditing<SectionalTrays>(SectionalTrays::doublePassMembers(), editor, doublePassTrayInputs);
}

Editing onePieceTrayEditing() {
    return listEditing<OnePieceTrays>(OnePieceTrays::members(), editOnePieceTrays, onePieceTrayInputs);
}

Editing sealPanEditing() {
    using T = SealPanRec;
    constexpr std::array members{&T::side,  &T::height,    &T::coefficient, &T::structure,
                                 &T::depth, &T::thickness, &T::material,    &T::clampType};
    const auto editor = [](const Installation& installation, const Equipment&,
                           const std::vector<T>& stored) -> Edited<T> {
        const std::optional<T> pan = editSealPan(installation, entryAt(stored, 0), {.canDelete = false});
        if (!pan) return std::nullopt;
        return std::vector<T>(SealPanN(*pan), *pan);
    };
    return editingOf(layoutOf<T>(members), editor, noInputs);
}

} // namespace korvex::parts
