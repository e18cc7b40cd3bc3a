#include "exchangers/floating_head/dialogs/record_dialog.h"
#include "exchangers/floating_head/record/tube_sizes.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace korvex::floating_head {
namespace {

std::string layoutFileShown(const Host& host, const FtHrqRecord& data) {
    if (layoutFile(data).empty()) return host.projectFile.withExtension(".pat").text();
    return fileExists(layoutFile(data)) ? layoutFile(data).text() : "注意：没找到布管图文件!";
}

bool wantsStandardPitch(int tubeDiameter, const std::string& pitch) {
    return ask(fmt::format(
                   "按GB151-1999规定，φ{}mm的换热管间距应为 {}mm,\n而您现在输入的换热管间距为 {}mm。\n要修改吗?",
                   tubeDiameter, tubePitch(tubeDiameter), pitch),
               Choices::YesNo, {.icon = Icon::Question}) == Answer::Yes;
}

} // namespace

Edited editTubes(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form2", "换热管"}};
    Tubes& tubes = d.draft.body.bundle.tubes;

    TextBox& count = d.number("count", tubes.count);
    d.passes = [&] {
        d.reportChanges({{valueOf(count) != data.body.bundle.tubes.count,
                          "换热管数已改变!少量修改可在[修改布管图]中进行。"}});
        return true;
    };
    return d.edit(Row{Fields{{"换热管总数:", count},
                             {"换热管壁厚mm:", d.number("thick", tubes.thick)},
                             {"标准号:", d.listed("standard", tubes.standard, "HRGBZH.STD")},
                             {"材料:", d.material("material", tubes.material)}},
                      Group{"", Fields{{"换热管长度:", numberText(data.mainPara.tubeLen) + " mm"},
                                       {"换热管外径:", "φ" + numberText(data.mainPara.tubeDiam) + " mm"}}}});
}

Edited editTubesheets(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form3", "管板"}};
    const Tubesheet& before = data.body.bundle.tubesheet;
    Tubesheet& sheet = d.draft.body.bundle.tubesheet;
    const int tubeDiameter = data.mainPara.tubeDiam;
    const bool offCentre = hasOffCentreGrooves(data.mainPara);

    sheet.pattern = std::max<std::int16_t>(sheet.pattern, 2);
    const int oldPattern = sheet.pattern;
    if (sheet.pitch == 0) sheet.pitch = tubePitch(tubeDiameter);
    // Grooves on the centre line have no position; the one stored stays for passes that have.

    TextBox &fixed = d.number("Text1", sheet.fixedThick), &floating = d.number("Text2", sheet.floatThick);
    TextBox &pitch = d.number("Text3", sheet.pitch), &grooveWidth = d.number("Text5", sheet.grooveWidth);
    TextBox& groovePosition = d.number("Text7", sheet.groovePos);
    groovePosition.setEnabled(offCentre);
    groovePosition.setVisible(offCentre);

    Label fileLabel{&d, "FileLabel", "布管数据文件名:"};
    TextBox file{&d, "Text4", 30};
    file.setText(layoutFileShown(host, data));
    file.setEnabled(false);

    HintPanel hint{&d, "SSPanel1", 1};
    hint.showOnPointer({{fileLabel, "布管图文件名(只读):" + file.text()}});
    hint.showOnFocus({{groovePosition, "隔板槽中心到管板中心的距离"}});
    d.onPointer = groovePosition.onLostFocus = [&] { hint.setText(""); };

    d.passes = [&] {
        if (!noneOf({{outside(fixed, 1, 500), "固定管板厚度不合适，请检查。"},
                     {outside(floating, 1, 500), "浮头管板厚度不合适，请检查。"},
                     {file.trimmed().empty(), "请输入一个布管数据文件名。"},
                     {offCentre && outside(groovePosition, 1, data.mainPara.diameter / 2.0),
                      "隔板槽位置不合适，请检查。"}}))
            return false;
        if (valueOf(pitch) != tubePitch(tubeDiameter) && wantsStandardPitch(tubeDiameter, pitch.trimmed()))
            return false;

        d.reportChanges({{sheet.pattern != oldPattern, "换热管排列方式已改变!"},
                         {valueOf(pitch) != before.pitch, "换热管间距已改变!"},
                         {sheet.acrossCentre != before.acrossCentre, "换热管是否跨中分布已改变!"},
                         {valueOf(grooveWidth) != before.grooveWidth, "管板隔板槽宽度已改变!"},
                         {offCentre && sheet.groovePos != before.groovePos, "管板隔板槽位置已改变!"}});
        return true;
    };

    return d.edit(Column{
        Row{Fields{{"固定管板厚度mm:", fixed},
                   {"浮头管板厚度mm:", floating},
                   {"管板材料:", d.material("Combo1", sheet.material)},
                   {"换热管与管板连接:",
                    d.coded("Combo2", {"强度胀", "强度焊", "强度胀加密封焊", "强度焊加贴胀"}, sheet.joint)},
                   {"换热管排列方式:",
                    d.coded("Combo3", {"转角正三角形", "正三角形", "正方形", "转角正方形"}, sheet.pattern, 2)},
                   {"换热管间距:", pitch}},
            Column{Group{"隔板槽", Fields{{"宽度mm:", grooveWidth},
                                          {"深度mm:", d.number("Text6", sheet.grooveDepth)},
                                          {"位置:", groovePosition}}},
                   d.flag("Check1", "换热管跨中布置", sheet.acrossCentre)}},
        Fields{{fileLabel, file}}, hint});
}

Edited editTieRods(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form5", "拉杆、定距管"}};
    const TieRods& before = data.body.bundle.tieRods;
    const Tubes& tubes = data.body.bundle.tubes;
    TieRods& rods = d.draft.body.bundle.tieRods;

    if (rods.diam == 0) rods.diam = tieRodDiameter(data.mainPara.tubeDiam);
    if (rods.spacerOD == 0) rods.spacerOD = data.mainPara.tubeDiam;
    if (rods.spacerMat.text().empty()) rods.spacerMat = tubes.material;
    TextBox &count = d.number("Text1", rods.count), &diameter = d.number("Text2", rods.diam);
    TextBox &spacerDiameter = d.number("Text3", rods.spacerOD),
            &spacerWall = d.number("Text4", rods.spacerThick);
    ComboBox& spacerMaterial = d.material("Combo4", rods.spacerMat);
    if (rods.spacerThick == 0) spacerWall.setText(numberText(tubes.thick));

    Frame nuts{&d, "Frame2", "拉杆上螺母"}, spacers{&d, "Frame3", "定距管"};
    Options& form = d.choice({{"Option1", "拉杆定距管结构"}, {"Option2", "点焊结构"}}, rods.type);
    CheckBox& sameAsTubes = d.flag("Check1", "定距管与换热管相同", rods.spacerSameAsTubes);
    follow(form.onClick, [&] { nuts.setEnabled(form.index() == 0); });
    follow(sameAsTubes.onClick, [&] {
        spacers.setEnabled(!sameAsTubes.checked());
        if (!sameAsTubes.checked()) return;
        spacerDiameter.setText(numberText(data.mainPara.tubeDiam));
        spacerWall.setText(numberText(tubes.thick));
        spacerMaterial.setText(tubes.material.text());
    });

    d.passes = [&] {
        if (valueOf(count) > mostTieRods) {
            rods.count = mostTieRods;
            count.setText(numberText(mostTieRods));
            if (ask(fmt::format("拉杆数超界。拉杆数最多{0}根。拉杆数已经改为{0}根。要修改吗?\n", mostTieRods),
                    Choices::YesNo) == Answer::Yes)
                return false;
        }
        d.reportChanges({{valueOf(count) != before.count, "拉杆数量已改变!"},
                         {valueOf(diameter) != before.diam, "拉杆直径已改变!"}});
        return true;
    };

    return d.edit(
        Row{Column{Fields{{"拉杆总数:", count},
                          {"拉杆直径mm:", diameter},
                          {"材料:", d.material("Combo1", rods.material)}},
                   Group{"拉杆形式", form.down()}},
            Column{nuts.holding(Fields{{"标准号:", d.listed("Combo2", rods.nutStd, "lmbzh.std")},
                                       {"材料或等级:", d.listed("Combo3", rods.nutGrade, "lmcl.mat")}}),
                   sameAsTubes,
                   spacers.holding(Fields{
                       {"外径mm:", spacerDiameter}, {"壁厚mm:", spacerWall}, {"材料:", spacerMaterial}})}});
}

} // namespace korvex::floating_head
