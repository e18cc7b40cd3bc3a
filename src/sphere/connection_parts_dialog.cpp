#include "sphere/connection_parts_dialog.h"

#include "shared/flanges/fastener_panel.h"
#include "shared/suite/item_marks.h"
#include "shared/suite/stored_choice.h"

#include <algorithm>

#include <fmt/core.h>

namespace korvex::sphere {
namespace {

using flanges::materialListCount;

constexpr int materialFields[materialListCount] = {5, 11, 12, 13};
constexpr int gasketStandardField = 6, thicknessField = 7, nameField = 8, boltKindField = 9,
              gasketTypeField = 10;
constexpr int nutCodeField = 15, materialCodesField = 16, typeCodeField = 17, gasketCodeField = 18;

/// From the record, as the project keeps it.
std::string fastenerListOf(const ProjRec& record) {
    const auto text = [&record](int field) { return record.text(field); };
    return encodeLines(
        {text(at::pipeSeries.field), fmt::format("'{}','{}','{}'", text(2), text(boltKindField), text(1)),
         fmt::format("'{}','{}','{}'", text(4), text(nutCodeField), text(3)),
         fmt::format("'{}','{}','{}','{}','{}',{}", text(6), text(nameField), text(materialCodesField),
                     text(typeCodeField), text(gasketCodeField), text(thicknessField))});
}

class ConnectionPartsDialog : public Dialog {
public:
    explicit ConnectionPartsDialog(Host program)
        : Dialog("DPlink", "连接件数据输入"), host(std::move(program)) {
        layout(Column{panel.boltFrame(), panel.gasketFrame(), panel.materialFrame(), Buttons{ok, cancel}});

        panel.onGasketStandard = [this] {
            if (!panel.isCustomGasket() && panel.gasketKind() > 0) showStoredMaterials();
        };
        ok.onClick = [this] {
            panel.refuseMarks(fastenerListMarks);
            flanges::refuseThickness("厚度(mm)", panel.gasketThickness.text());
            const ProjRec record = keptUnlessChanged(entered());
            host.fastenerList.write(fastenerListOf(record));
            host.store({{at::connectionParts, record}});
            accept();
        };
        cancel.onClick = [this] { close(); };
        if (!host.startsEmpty) showStored();
        shown_ = entered();
    }

private:
    struct ListField {
        List& list;
        int field;
    };

    void showUnlessBlank(List& list, int field) {
        if (const std::string text = stored.text(field); !text.empty()) list.setText(text);
    }

    void showStoredMaterials() {
        for (int i = 0; i < materialListCount; ++i) showUnlessBlank(panel.materials[i], materialFields[i]);
    }

    void showStored() {
        for (const auto& [list, field] : lists) showUnlessBlank(list, field);
        if (const std::string standard = stored.text(gasketStandardField); !standard.empty()) {
            const auto isStored = [&](int field) { return !stored.text(field).empty(); };
            panel.showStoredStandard(standard,
                                     static_cast<int>(std::ranges::count_if(materialFields, isStored)));
        }
        if (const std::string type = stored.text(gasketTypeField); !type.empty())
            showStoredChoice(panel.gasketType, type);
        showStoredMaterials();
        panel.gasketThickness.setText(stored.text(thicknessField));
        panel.gasketName.setText(stored.text(nameField));

        int kind = 0;
        while (kind + 1 < panel.boltKind.count() &&
               panel.boltKind[kind].caption() != stored.text(boltKindField))
            ++kind;
        panel.boltKind.select(kind);
    }

    std::string boltKind() { return panel.boltKind[panel.boltKind.index()].caption(); }
    std::string series() const { return numberText(static_cast<int>(host.ImperialFlag)); }

    /// A field that the designer has left as it was shown keeps what was stored, also where the tables
    /// offer no such choice or give another code.
    ProjRec keptUnlessChanged(ProjRec record) const {
        for (int field = 1; field <= ProjRec::fieldCount; ++field)
            if (field != at::pipeSeries.field && record.text(field) == shown_.text(field) &&
                !stored.text(field).empty())
                record.set(field, stored.padded(field));
        return record;
    }

    ProjRec entered() {
        ProjRec record = host.records.read(at::connectionParts);
        for (const auto& [list, field] : lists) record.set(field, list.text());
        for (int i = 0; i < materialListCount; ++i) record.set(materialFields[i], panel.materials[i].trimmed());
        return record.set(thicknessField, panel.gasketThickness.text())
            .set(nameField, panel.gasketName.text())
            .set(boltKindField, boltKind())
            .set(at::pipeSeries.field, series())
            .set(nutCodeField, trim(panel.nutCode()))
            .set(materialCodesField, trim(panel.materialText("/")))
            .set(typeCodeField, trim(panel.typeCode()))
            .set(gasketCodeField, trim(panel.gasketCode()));
    }

    const Host host;
    const ProjRec stored = host.shown(at::connectionParts);
    /// What the fields held once the stored choice was shown.
    ProjRec shown_;
    flanges::FastenerPanel panel{this, host.installation};
    /// The gasket standard refills the types, so it comes before them.
    const std::vector<ListField> lists{{panel.boltMaterial, 1},
                                       {panel.boltStandard, 2},
                                       {panel.nutMaterial, 3},
                                       {panel.nutStandard, 4},
                                       {panel.gasketStandard, gasketStandardField},
                                       {panel.gasketType, gasketTypeField}};
    Button ok{this, "SSCommand1", "确  定"}, cancel{this, "SSCommand2", "取  消"};
};

} // namespace

DialogPtr makeConnectionPartsDialog(const Host& host) {
    return std::make_unique<ConnectionPartsDialog>(host);
}

std::string storedFastenerList(const RecordFile& records) {
    const ProjRec record = records.read(at::connectionParts);
    const bool stored = records.text(at::hasConnectionParts) == "1" && !record.text(boltKindField).empty();
    return stored ? fastenerListOf(record) : std::string{};
}

} // namespace korvex::sphere
