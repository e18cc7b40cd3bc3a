// The channel, the shell and the shell cover, but for their flanges.

#include "exchangers/floating_head/dialogs/record_dialog.h"
#include "shared/suite/stored_choice.h"

namespace korvex::floating_head {
namespace {

constexpr Heading withKeys(std::string_view name, std::string_view caption,
                           std::string_view help = componentHelp) {
    return {name, caption, help, Heading::BothKeys};
}

Edited editLug(RecordDialog& d, LugSpec& lug, std::string_view explanation) {
    Label note{&d, "Note", explanation};
    note.setColour(colours::red);
    return d.edit(Column{Fields{{"吊耳安装位置mm:", d.number("Text1", lug.position)},
                                {Item{}, note},
                                {"吊耳安装角度 (度):", d.number("Text2", lug.angle)},
                                {"吊耳材料:", d.material("Combo1", lug.material)}}});
}

Edited editHead(RecordDialog& d, HeadSpec& head) {
    // The standard of a new project, which has been replaced, gives way to its successor. Any other stored
    // standard stays, and the designer may choose the successor instead.
    const std::string successor = "JB/T4746-2002", stored = trim(head.standard.text());
    PickList standard{&d, "Combo2", Texts{successor}};
    if (isBlank(stored) || stored == newProjectHeadStandard)
        standard.select(0);
    else
        showStoredChoice(standard, stored);
    standard.setEnabled(standard.count() > 1);
    d.atOk([&] { head.standard = standard.text(); });
    return d.edit(Fields{{"封头壁厚 mm:", d.number("Text1", head.thick)},
                         {"封头标准号:", standard},
                         {"封头材料:", d.material("Combo1", head.material)}});
}

template <class Plugs>
Edited editPlugs(RecordDialog& d, Plugs& plugs, std::vector<Item> furtherRow = {}) {
    std::vector<std::vector<Item>> rows{
        {Row{"项   目", "\\", "接管", stretch()}, "排气管", "排液管"},
        {"接管编号", d.text("Text1", plugs.number1), d.text("Text2", plugs.number2)},
        {"外伸长度mm", d.number("Text3", plugs.extension1), d.number("Text4", plugs.extension2)}};
    if (!furtherRow.empty()) rows.push_back(std::move(furtherRow));
    return d.edit(Column{Group{"", Table(rows)}, Fields{{"接管材料:", d.material("Combo1", plugs.material)}}});
}

} // namespace

Edited editChannel(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, withKeys("tubeBox_form1", "管箱基本参数", programHelp)};
    ChannelBase& base = d.draft.body.tubeBox.base;

    TextBox& offset = d.number("Text4", base.nozzleOffset);
    offset.setEnabled(hasEccentricNozzles(data.mainPara));
    if (!offset.enabled()) offset.setText("");

    const Edited edited = d.edit(Column{
        Group{"管箱型式", d.choice({{"type1", "平盖管箱"}, {"type2", "封头管箱"}}, base.headType).across()},
        Row{Fields{{"短节长度mm:", d.number("Text1", base.stubLen)},
                   {"短节壁厚mm:", d.number("Text2", base.stubThick)},
                   {"短节材料:", d.material("Combo1", base.stubMat)}},
            Fields{{"隔板厚度mm:", d.number("Text3", base.partitionThick)},
                   {"隔板材料:", d.material("Combo2", base.partitionMat)},
                   {"接管安装偏心距mm：", offset}}},
        d.flag("Check1", "管箱上安装吊耳", base.hasLugs)});
    return base == data.body.tubeBox.base ? std::nullopt : edited; // only a change is saved
}

Edited editChannelLug(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, withKeys("tubeBox_form3", "管箱吊耳")};
    return editLug(d, d.draft.body.tubeBox.lug, "(吊耳中心至管箱法兰密封面的距离)");
}

Edited editFlatCover(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, withKeys("tubeBox_form4", "管箱平盖")};
    ChannelCover& cover = d.draft.body.tubeBox.cover;

    CheckBox &lugs = d.flag("Check1", "平盖上安装吊耳", cover.hasLugs),
             &bolts = d.flag("Check2", "平盖上带顶启螺栓", cover.hasJackBolts);
    ComboBox& lugMaterial = d.material("Combo2", cover.lugMat);
    Frame boltData{&d, "Frame1", "顶启螺栓数据"};
    enableWhileChecked(lugs, {lugMaterial});
    enableWhileChecked(bolts, {boltData});

    return d.edit(Row{Fields{{"平盖厚度mm:", d.number("Text1", cover.thick)},
                             {"平盖材料:", d.material("Combo1", cover.material)},
                             {Item{}, lugs},
                             {"吊耳材料:", lugMaterial},
                             {Item{}, bolts}},
                      boltData.holding(Fields{{"数量:", d.number("Text2", cover.jackCount)},
                                              {"直径mm:", d.number("Text3", cover.jackDiam)},
                                              {"长度mm:", d.number("Text4", cover.jackLen)},
                                              {"材料:", d.listed("Combo3", cover.jackMat, "lscl.mat")}})});
}

Edited editChannelHead(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, withKeys("tubeBox_form5", "管箱封头")};
    return editHead(d, d.draft.body.tubeBox.head);
}

Edited editChannelPlugs(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, withKeys("tubeBox_form6", "管箱管塞")};
    ChannelPlugs& plugs = d.draft.body.tubeBox.plugs;
    return editPlugs(d, plugs,
                     {"安装偏心距mm", d.number("Text5", plugs.offset1), d.number("Text6", plugs.offset2)});
}

Edited editShell(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"shell_form1", "壳体基本参数", programHelp}};
    ShellBase& base = d.draft.body.shell.base;
    TextBox& nozzles = d.number("nozzleCount", base.nozzleCount);
    nozzles.setEnabled(false);
    return d.edit(Fields{{"壳体接管总数:", nozzles},
                         {"壳体长度mm:", d.number("length", base.length)},
                         {Item{}, "(两设备法兰密封面间的距离)"},
                         {"壳体壁厚mm:", d.number("thick", base.thick)},
                         {"壳体材料:", d.material("material", base.material)}});
}

Edited editShellCover(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"outCap_form1", "外头盖基本参数"}};
    OutCapBase& base = d.draft.body.outCap.base;
    Options& nozzles = d.choice({{"plugged", "管塞式"}, {"flanged", "带法兰式"}}, d.draft.outCapNozzlesFlanged);
    return d.edit(Column{Row{Fields{{"短节长度mm:", d.number("stubLen", base.stubLen)},
                                    {"短节壁厚mm:", d.number("stubThick", base.stubThick)},
                                    {"短节材料:", d.material("stubMat", base.stubMat)}},
                             Group{"接管型式", nozzles.down()}},
                         Row{d.flag("hasLugs", "外头盖上安装吊耳", base.hasLugs),
                             d.flag("hasJackBolts", "外头盖上设置顶启螺栓", base.hasJackBolts)}});
}

Edited editShellCoverHead(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"outCap_form3", "外头盖封头"}};
    return editHead(d, d.draft.body.outCap.head);
}

Edited editShellCoverLug(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, withKeys("outCap_form4", "外头盖吊耳")};
    return editLug(d, d.draft.body.outCap.lug, "(吊耳中心至外头盖法兰密封面的距离)");
}

Edited editShellCoverPlugs(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"outCap_form5", "外头盖管塞"}};
    return editPlugs(d, d.draft.body.outCap.plugs);
}

Edited editJackBolts(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"outCap_form6", "外头盖顶启螺栓", noHelp}};
    JackBolts& bolts = d.draft.body.outCap.jackBolts;
    return d.edit(Fields{{"顶启螺栓数量:", d.number("count", bolts.count)},
                         {"顶启螺栓直径mm:", d.number("diam", bolts.diam)},
                         {"顶启螺栓长度mm:", d.number("length", bolts.length)},
                         {"材料:", d.material("material", bolts.material)}});
}

} // namespace korvex::floating_head
