#include "exchangers/floating_head/dialogs/record_dialog.h"
#include "shared/suite/stored_choice.h"

namespace korvex::floating_head {
namespace {

struct Standard {
    std::string name;
    Texts pressures;
    bool hasOwnDimensions = false;
};

const Texts highPressures{"0.6", "1.0", "1.6", "2.5", "4.0", "6.4"};
const std::vector<Standard> bodyStandards{{"JB/T4701-2000", {"0.25", "0.6", "1.0", "1.6"}},
                                          {"JB/T4702-2000", {"0.25", "0.6", "1.0", "1.6", "2.5", "4.0"}},
                                          {"JB/T4703-2000", highPressures}};

enum class Face { Female, Male };

/// The dimensions of a non-standard flange. They lie in the draft of the flange dialog.
void editDimensions(const Installation& installation, NonStdFlange& flange, Face face) {
    using F = NonStdFlange;
    const bool male = face == Face::Male;
    const struct {
        std::int16_t F::*member;
        const char *name, *label;
        bool applies = true;
    } rows[] = {{&F::outerDiam, "Text1", "法兰外径D"},
                {&F::boltCircle, "Text2", "螺栓圆直径D1"},
                {&F::d2, "Text12", "凹面凸台D2", !male},
                {&F::d3, "Text13", "凹面直径D3", !male},
                {&F::d4, "Text3", "凸面外径D4", male},
                {&F::dn, "Text4", "法兰公称直径DN"},
                {&F::thick, "Text5", "法兰厚度 δ"},
                {&F::height, "Text6", "法兰高度 H"},
                {&F::hubHeight, "Text7", "过度段高度h"},
                {&F::grooveWidth, "Text14", "槽面宽度 a", false},
                {&F::tongueWidth, "Text15", "榫面宽度 a1", false},
                {&F::studSize, "Text16", "螺柱规格"},
                {&F::studCount, "Text17", "螺柱数量"},
                {&F::thick1, "Text8", "法兰小端厚度δ1"},
                {&F::thick2, "Text9", "法兰大端厚度δ2"},
                {&F::holeDiam, "Text10", "螺栓孔直径d"}};

    Dialog dialog{"NSsbfl_frm", male ? "非标外头盖侧法兰数据(凸面)" : "非标外头盖法兰数据(凹面)"};
    std::deque<TextBox> boxes;
    std::vector<Field> columns[2];
    for (const auto& row : rows) {
        TextBox& box = boxes.emplace_back(&dialog, row.name);
        if (flange.*row.member > 0) box.setText(numberText(flange.*row.member));
        box.setEnabled(row.applies);
        columns[boxes.size() <= std::size(rows) / 2 ? 0 : 1].push_back({row.label, box});
    }
    PictureBox sketch{&dialog, "Picture1"};
    Label hint{&dialog, "Hint"};
    Button ok{&dialog, "OK", "确认"}, cancel{&dialog, "Cancel", "取消"};
    sketch.load(FqDir(installation) + (male ? "tmfl.bmp" : "amfl.bmp"));
    dialog.layout(
        Column{Row{Fields(columns[0]), Fields(columns[1]), sketch}, Group{"提示", hint}, Buttons{ok, cancel}});

    ok.onClick = [&] {
        NonStdFlange entered;
        for (std::size_t i = 0; i < boxes.size(); ++i) entered.*rows[i].member = toInt16(boxes[i].text());
        flange = entered;
        dialog.accept();
    };
    cancel.onClick = [&] { dialog.close(); };
    dialog.run();
}

struct FlangeForm {
    std::vector<Standard> standards = bodyStandards;
    /// The other face's options show, but cannot be chosen.
    Face face = Face::Female;
    /// Where the dimensions lie, if a standard can have its own.
    NonStdFlange* dimensions = nullptr;
    const char* facingCaption = "密封面型式:";
};

Edited editFlange(const Host& host, RecordDialog& d, FlangeSpec& flange, const FlangeForm& form) {
    Texts names;
    for (const Standard& standard : form.standards) names.push_back(standard.name);

    // A stored code that no standard has shows none and stays, with its pressure, until one is chosen.
    PickList& standard = d.coded("Combo1", names, flange.standard);
    const auto chosen = [&]() -> const Standard* {
        return standard.index() >= 0 ? &form.standards[standard.index()] : nullptr;
    };
    PickList pressure{&d, "Combo2"};
    ComboBox &material = d.material("Combo3", flange.material),
             &lining = d.material("Combo4", flange.liningMat);
    Options& facing = d.choice(
        {{"type1", "凹面"}, {"type2", "凸面"}, {"type3", "衬环凹面"}, {"type4", "衬环凸面"}}, flange.facing);
    Button nextPage{&d, "NextPage", "下一页"};

    const auto offerPressures = [&] {
        pressure.setItems(chosen() ? chosen()->pressures : Texts{});
        nextPage.setEnabled(chosen() && chosen()->hasOwnDimensions);
    };
    offerPressures();
    if (flange.pressure > 0)
        showStoredChoice(pressure, numberText(flange.pressure));
    else
        pressure.select(0);
    standard.onClick = [&] {
        const float wanted = singleValue(pressure.text());
        offerPressures();
        selectValue(pressure, wanted, wanted > 0 ? pressure.count() - 1 : 0);
    };

    for (int code = 0; code < facing.count(); ++code)
        facing[code].setEnabled(code % 2 == static_cast<int>(form.face));
    follow(facing.onClick, [&] { lining.setEnabled(facing.index() != 0 && facing.index() != 1); });

    NonStdFlange dimensions = form.dimensions ? *form.dimensions : NonStdFlange{};
    nextPage.onClick = [&] { editDimensions(host.installation, dimensions, form.face); };
    d.atOk([&] {
        if (pressure.index() >= 0) flange.pressure = singleValue(pressure.text());
        if (chosen() && chosen()->hasOwnDimensions) *form.dimensions = dimensions;
    });

    return d.edit(Row{Fields{{"法兰标准:", standard},
                             {"公称压力 MPa:", pressure},
                             {"法兰材料:", material},
                             {"衬环材料:", lining}},
                      Group{form.facingCaption, facing.down()}},
                  Item{nextPage}.onlyIf(form.dimensions != nullptr));
}

} // namespace

Edited editChannelFlange(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"tubeBox_form2", "管箱法兰", componentHelp, Heading::BothKeys}};
    return editFlange(host, d, d.draft.body.tubeBox.flange, {});
}

Edited editChannelSideFlange(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"shell_form2", "管箱侧法兰"}};
    return editFlange(host, d, d.draft.body.shell.flangeTB, {});
}

Edited editCoverSideFlange(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"shell_form3", "外头盖侧法兰"}};
    return editFlange(host, d, d.draft.body.shell.flangeOC,
                      {{{"非标法兰", highPressures, true}, {"JB4721-92", highPressures}},
                       Face::Male,
                       &d.draft.shellFlangeOCSpecial});
}

Edited editShellCoverFlange(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"outCap_form2", "外头盖法兰"}};
    FlangeForm form{.dimensions = &d.draft.outCapFlangeSpecial, .facingCaption = "密封面型式"};
    for (const char* name : {"非标甲型", "非标乙型", "非标长颈"})
        form.standards.push_back({name, {"0.25", "0.6", "1.0", "1.6", "2.5", "4.0", "6.4"}, true});
    return editFlange(host, d, d.draft.body.outCap.flange, form);
}

Edited editJoint(const Host& host, const FtHrqRecord& data, Joint joint, std::string_view caption) {
    RecordDialog d{host, data, {"fJoin_form", caption, componentHelp, Heading::EscapeKey}};
    JointEntry& entry = d.draft.body.other.joints.entry[joint];

    PickList& kind = d.coded("Combo1", {"非金属垫片", "金属包垫片"}, entry.gasketKind, 1);
    ComboBox& metal = d.listed("Combo4", entry.metalMat, "dpjscl.mat");
    Label materialLabel{&d, "Label1", "垫片材料:"};
    follow(kind.onClick, [&] {
        if (kind.index() < 0) return;
        materialLabel.setText(kind.index() == 0 ? "垫片材料:" : "填料材料:");
        metal.setEnabled(kind.index() == 1);
    });

    return d.edit(
        Row{Group{"垫片", Fields{{"种类:", kind},
                                 {"宽度:", d.number("Text1", entry.gasketWidth)},
                                 {"厚度:", d.number("Text2", entry.gasketThick)},
                                 {"标准号:", d.listed("Combo2", entry.gasketStd, "dpbzh.std")},
                                 {materialLabel, d.listed("Combo3", entry.gasketMat, "dpcl.mat")},
                                 {"金属材料:", metal}}},
            Group{"紧固件", Fields{{"螺柱标准号:", d.listed("Combo5", entry.studStd, "lzbzh.std")},
                                   {"螺母标准号:", d.listed("Combo6", entry.nutStd, "lmbzh.std")},
                                   {"螺柱材料或等级:", d.listed("Combo7", entry.studMat, "lzcl.mat")},
                                   {"螺母材料或等级:", d.listed("Combo8", entry.nutMat, "lmcl.mat")}}}});
}

} // namespace korvex::floating_head
