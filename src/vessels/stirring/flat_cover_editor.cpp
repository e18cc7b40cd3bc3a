#include "vessels/stirring/flat_cover_editor.h"

#include "forms/forms.h"
#include "shared/suite/item_marks.h"
#include "vessels/editing/showing.h"
#include "vessels/editing/sketching.h"

#include <cmath>

namespace korvex::vessels {
namespace {

const Texts coverFrameTypes{"型式１", "型式２", "型式３", "型式４"};
const Texts channelSizes{"5",   "6.3", "8",   "10",  "12.6", "14a", "14b", "16a", "16b", "18a", "18b", "20a",
                         "20b", "22a", "22b", "25a", "25b",  "25c", "28a", "28b", "28c", "32a", "32b", "32c"};

void drawCover(PictureBox& picture, int type, Point centre) {
    constexpr double radius = 72, mainBeam = 22, crossBeam = 22, outerBeam = 52;
    const auto at = [&](double x, double y) { return Point{centre.x + x, centre.y + y}; };
    const auto halfChord = [&](double offset) { return std::sqrt(radius * radius - offset * offset); };

    picture.circle(centre, radius);
    picture.line(at(-84, 0), at(84, 0), axisPen);
    picture.line(at(0, -84), at(0, 80), axisPen);
    picture.text(at(76, 0), "X");
    picture.text(at(4, -94), "Y");
    picture.text(at(-20, 80), coverFrameTypes.at(type - 1));
    for (const double side : {-1, 1}) {
        picture.line(at(-halfChord(mainBeam), side * mainBeam), at(halfChord(mainBeam), side * mainBeam),
                     wallPen);
        picture.line(at(side * crossBeam, -mainBeam), at(side * crossBeam, mainBeam), wallPen);
        if (type >= 2) picture.line(at(side * outerBeam, -mainBeam), at(side * outerBeam, mainBeam), wallPen);
        for (const double half : {-1, 1})
            if (type >= 3)
                picture.line(at(side * crossBeam, half * mainBeam),
                             at(side * crossBeam, half * halfChord(crossBeam)), wallPen);
        if (type == 4)
            picture.line(at(-halfChord(outerBeam), side * outerBeam),
                         at(halfChord(outerBeam), side * outerBeam), wallPen);
    }

    drawDimension(picture, at(-100, -mainBeam), at(-100, mainBeam), "F1");
    drawDimension(picture, at(-crossBeam, -28), at(crossBeam, -28), "F2");
    if (type == 1) picture.box(at(-22, 32), at(22, 60));
    if (type >= 2) drawDimension(picture, at(-outerBeam, 44), at(outerBeam, 44), "F3");
    if (type == 4) drawDimension(picture, at(90, -outerBeam), at(90, outerBeam), "F4");
}

class FlatCoverEditor : public Dialog {
public:
    explicit FlatCoverEditor(const FlatCoverVars& cover) : Dialog("FlatCover_Form", "平盖数据") {
        layout(Column{Row{Column{Fields{{named("Label1", "支架型式："), frameType},
                                        {named("Label2", "槽钢型号："), channel},
                                        {named("Label3", "主梁方位角："), beamAngle},
                                        {named("Label4", "安装尺寸F1(mm):"), f1},
                                        {named("Label5", "安装尺寸F2(mm):"), f2},
                                        {named("Label6", "安装尺寸F3(mm):"), f3},
                                        {named("Label7", "安装尺寸F4(mm):"), f4}},
                                 hasManhole,
                                 manhole.holding(Fields{{named("Label8", "宽度W(mm):"), width},
                                                        {named("Label9", "长度L(mm):"), length},
                                                        {named("Label10", "安装方位角："), manholeAngle}}),
                                 Group{"提示：", hint, "Frame2"}},
                          sketch},
                      Buttons{ok, cancel}});
        for (int type = 1; type <= 4; ++type)
            drawCover(sketch, type, {type % 2 == 1 ? 115.0 : 335.0, type <= 2 ? 105.0 : 315.0});

        hint.setWidth(28);
        fill(cover);
        hasManhole.onClick = [this] { manhole.setEnabled(hasManhole.checked()); };
        hintWhileFocused(hint, {{beamAngle, "与Ｘ轴方向的夹角"}, {manholeAngle, "北为0度，顺时针方向为正"}});
        onPointer = [this] { hint.setText(""); };
        ok.onClick = [this] {
            if (const auto fault = checkFlatCover(entered())) return tell(*fault, {"警告", Icon::Information});
            accept();
        };
        refuseMarksAt(*this, ok, endedTextMarks);
        cancel.onClick = [this] { close(); };
    }

    FlatCoverVars entered() const {
        return {.CoverFrameType = chosenCode(frameType, storedFrameType),
                .CoverChannelSize = channel.text(),
                .CoverBeamAngle = toSingle(beamAngle.text()),
                .CoverF1 = toSingle(f1.text()),
                .CoverF2 = toSingle(f2.text()),
                .CoverF3 = toSingle(f3.text()),
                .CoverF4 = toSingle(f4.text()),
                .CoverManhole = hasManhole.checked(),
                .CoverManholeW = toSingle(width.text()),
                .CoverManholeL = toSingle(length.text()),
                .CoverManholeAngle = toSingle(manholeAngle.text())};
    }

private:
    void fill(const FlatCoverVars& cover) {
        const bool hasFrame = cover.CoverFrameType != 0;
        storedFrameType = cover.CoverFrameType;
        frameType.select(cover.CoverFrameType - 1);
        if (hasFrame) showStored(channel, cover.CoverChannelSize);
        beamAngle.setText(hasFrame ? numberText(cover.CoverBeamAngle) : unlessZero(cover.CoverBeamAngle));
        f1.setText(unlessZero(cover.CoverF1));
        f2.setText(unlessZero(cover.CoverF2));
        f3.setText(unlessZero(cover.CoverF3));
        f4.setText(unlessZero(cover.CoverF4));

        hasManhole.setChecked(cover.CoverManhole == 1);
        manhole.setEnabled(hasManhole.checked());
        width.setText(unlessZero(cover.CoverManholeW));
        length.setText(unlessZero(cover.CoverManholeL));
        manholeAngle.setText(cover.CoverManhole != 0 ? numberText(cover.CoverManholeAngle)
                                                     : unlessZero(cover.CoverManholeAngle));
    }

    std::int16_t storedFrameType = 0;
    PickList frameType{this, "Combo1", coverFrameTypes}, channel{this, "Combo2", channelSizes};
    TextBox beamAngle{this, "Text1"}, f1{this, "Text2"}, f2{this, "Text3"}, f3{this, "Text4"},
        f4{this, "Text5"};
    CheckBox hasManhole{this, "Check1", "有无平盖人孔"};
    Frame manhole{this, "Frame1", "平盖人孔数据："};
    TextBox width{this, "Text6"}, length{this, "Text7"}, manholeAngle{this, "Text8"};
    PictureBox sketch{this, "Picture1", 455, 425};
    HintPanel hint{this, "Label11", 1};
    Button ok{this, "Command1", "确  认"}, cancel{this, "Command2", "取  消"};
};

} // namespace

std::optional<std::string> checkFlatCover(const FlatCoverVars& cover) {
    if (cover.CoverChannelSize.empty() || cover.CoverFrameType == 0)
        return "支架型式或槽钢型号数据未选，请重新选择。";
    if (cover.CoverF1 < 100 || cover.CoverF2 < 100) return "安装尺寸F1或安装尺寸F2数据填错，请重新填写。";
    if (cover.CoverF3 < 100 && cover.CoverFrameType >= 3) return "安装尺寸F3数据填错，请重新填写。";
    if (cover.CoverF4 < 100 && cover.CoverFrameType == 4) return "安装尺寸F4数据填错，请重新填写。";
    if (cover.CoverManhole == 1 && (cover.CoverManholeW < 400 || cover.CoverManholeL < 400))
        return "平盖人孔宽度W或长度L数据填错，请重新填写。";
    return std::nullopt;
}

std::optional<FlatCoverVars> editFlatCover(const FlatCoverVars& cover) {
    return runEditor<FlatCoverEditor>(cover);
}

} // namespace korvex::vessels
