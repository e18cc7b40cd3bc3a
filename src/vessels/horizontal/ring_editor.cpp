#include "vessels/horizontal/ring_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/record_bar/record_bar.h"
#include "shared/rings/profiles.h"
#include "vessels/horizontal/bound_boxes.h"
#include "vessels/horizontal/help.h"

#include <map>

namespace korvex::dovi {
namespace {

/// For each of rings::profiles, the kind of its sizes in the section table.
const Texts sectionKinds{"0", "1", "1", "2", "2", "5", "6"};
constexpr int sectionsOffered = 137;

/// The sizes of each kind.
std::map<std::string, Texts> readSections(const Installation& installation) {
    std::map<std::string, Texts> sizes;
    installation.readTable("Tube\\JQU.DAT", [&](ItemReader& in) {
        for (int entry = 0; entry < sectionsOffered && !in.atEnd(); ++entry) {
            const std::string kind = in.text();
            sizes[kind].push_back(in.text());
        }
    });
    return sizes;
}

/// The codes 6 and 7 are other spellings of 11 and 12.
int positionOfCode(int code) {
    return rings::profilePosition(code == 6 || code == 7 ? code + 5 : code);
}

class RingEditor : public Dialog {
public:
    RingEditor(const Installation& installation, const std::vector<Ring>& stored, int room)
        : Dialog("JQ", stored.empty() ? "输入加强圈数据" : "修改加强圈数据"),
          SectionTable(readSections(installation)),
          bar(*this, prompt, installation, {.texts = record_bar::stiffeningRingTexts, .mostRecords = room},
              stored) {
        const Fields fields{{"定位尺寸 C (mm) ", position},
                            {"型钢类型 ", profile},
                            {sizeLabel, Overlay{thickness, size}},
                            {named("Lb3", "扁钢宽度(mm) "), width},
                            {"加强圈材料 ", material}};
        layout(Column{bar.item(), Row{Column{fields, Group{"安装方式 :", mounting.across()}}, picture}, prompt,
                      Buttons{help}});
        position.setFocus();
        picture.load(installation.file("Tube\\ring1.bmp"));
        help.onClick = [&installation] { showVesselHelp(installation); };

        for (const rings::Profile& offered : rings::profiles) profile.add(offered.name);
        profile.onClick = [this] { layOutProfile(); };
        profile.select(0);
        material.select(0);
        mounting.select(0);

        bar.colourWithRecord(boxes.with({profile}));
        bar.onShow = [this](const Ring& ring) { showRing(ring); };
        bar.onStore = [this](Ring& ring) { store(ring); };
        bar.start();
    }

    std::vector<Ring> entered() const { return bar.kept(); }

private:
    void layOutProfile() {
        const bool flat = profile.index() <= 0;
        setVisible({thickness, width}, flat);
        size.setVisible(!flat);
        sizeLabel.setText(flat ? "扁钢厚度(mm) " : "型钢型号 ");
        if (flat) return;
        size.setItems(SectionTable[entryAt(sectionKinds, profile.index())]);
        size.select(0);
    }

    void showRing(const Ring& ring) {
        if (!profile.selectText(trim(ring.profile))) profile.select(positionOfCode(roundedValue(ring.profile)));
        boxes.show(ring);
        mounting.select(numberValue(ring.mounting) == 1 ? 0 : 1);
    }

    void store(Ring& ring) const {
        // A size that a single cannot hold fails with its message, and nothing is stored. The flat bar's
        // sizes are on view only for a flat bar.
        toSingle(position.text());
        if (profile.index() <= 0)
            for (const TextBox* size : {&thickness, &width}) toSingle(size->text());
        boxes.store(ring);
        ring.mounting = numberText(mounting.index() + 1);
        if (profile.index() >= 0) ring.profile = numberText(rings::profiles[profile.index()].code);
    }

    std::map<std::string, Texts> SectionTable;

    TextBox position{this, "Text1"}, thickness{this, "Text2"}, width{this, "Text3"};
    PickList profile{this, "Cmb1", 16};
    ComboBox material{this, "Cmb2", Texts{"Q235-A", "Q235-B", "Q235-C", "16Mn", "15MnV", "20", "10"}},
        size{this, "Cmb3"};
    Label sizeLabel{this, "Lb2"};
    Options mounting{this, {{"Instal1", "容器外壁"}, {"Instal2", "容器内壁"}}};
    PictureBox picture{this, "SRPicture", 340, 220};
    HintPanel prompt{this, "Prompt", 1};
    Button help{this, "HELPJQ", "帮助"};
    const BoundBoxes<Ring> boxes{{position, &Ring::position},
                                 {thickness, &Ring::thickness},
                                 {width, &Ring::width},
                                 {size, &Ring::size},
                                 {material, &Ring::material}};
    record_bar::RecordBar<Ring> bar;
};

} // namespace

std::optional<std::vector<Ring>> editRings(const Installation& installation, const std::vector<Ring>& stored,
                                           int room) {
    return runEditor<RingEditor>(installation, stored, room);
}

} // namespace korvex::dovi
