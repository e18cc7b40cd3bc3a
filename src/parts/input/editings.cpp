#include "parts/input/editings.h"

#include "parts/input/body_inputs.h"
#include "shared/distributors/pipe_list_editor.h"

namespace korvex::parts {

using distributors::PipeEntry;

Editing pipeEditing(distributors::PipeKind kind, Inputs (*inputs)(const Equipment&, const PipeEntry&)) {
    const auto editor = [kind](const Installation& installation, const Equipment& equipment,
                               const std::vector<PipeEntry>& pipes) {
        return editPipes(installation, kind,
                         {.ShellDN = equipment.PubDN,
                          .ShellHeight = static_cast<float>(equipment.PubHeight),
                          .series = equipment.pipeSeries,
                          .singleEntry = true},
                         pipes);
    };
    return editingOf(layoutOf<PipeEntry>(membersOf(kind)), editor, inputs);
}

Editing weldDetailEditing() {
    using documents::DugEntry;
    const DataLayout<DugEntry> layout{
        [](const Texts& lines) {
            return documents::weldDetailOf({lines[0], lines[1], lines[2], lines[3], lines[4]});
        },
        [](const DugEntry& detail) {
            return PrintFile{}
                .each(detail.DugNo, detail.ThickD, detail.ThickT, detail.ThickE, detail.DugName)
                .lines();
        }};
    const auto editor = [](const Installation& installation, const Equipment&,
                           const documents::WeldDetails& details) {
        return editWeldDetails(installation, details, {.maxItems = 1, .singleEntry = true});
    };
    return editingOf(layout, editor, weldDetailInputs);
}

Editing skirtEditing() {
    using skirt::Skirt;
    static constexpr int fieldWidth = 44;
    static constexpr auto read = [](const Texts& lines) {
        Skirt skirt;
        for (int field = 0; field < Skirt::FieldCount; ++field) skirt.fields.at(field) = entryAt(lines, field);
        skirt.fields[Skirt::ConeDiameter] = numberText(numberValue(skirt.fields[Skirt::ConeDiameter]));
        return skirt;
    };
    const auto write = [](const Skirt& skirt) {
        Texts lines;
        for (const std::string& field : skirt.fields) lines.push_back(fit(field, fieldWidth));
        return lines;
    };
    const auto editor = [](const Installation& installation, const Equipment&,
                           const std::vector<Skirt>& stored) {
        const auto edited = editSkirt(installation, stored.empty() ? read({}) : stored.front());
        return edited ? std::optional{std::vector{*edited}} : std::nullopt;
    };
    return editingOf(DataLayout<Skirt>{read, write}, editor, skirtInputs);
}

} // namespace korvex::parts
