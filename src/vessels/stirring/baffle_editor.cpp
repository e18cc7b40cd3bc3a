#include "vessels/stirring/baffle_editor.h"

#include "forms/forms.h"
#include "vessels/editing/showing.h"
#include "vessels/editing/sketching.h"

#include <cmath>

namespace korvex::vessels {
namespace {

/// The stored code of each item of the view list. The last also shows any other code.
constexpr std::array<std::int16_t, 3> viewCodes{-1, 1, 0};

/// The last check: the pitch is at most the even pitch of the ribs, to the nearest whole number. Fewer than
/// two ribs have no pitch, and the check before it refuses them.
bool ribPitchFits(const BaffleVars& baffles) {
    if (baffles.RibCount < 2) return true;
    const float evenPitch =
        (baffles.BaffleLength - 2 * baffles.RibHeight) / static_cast<float>(baffles.RibCount - 1);
    return baffles.RibPitch <= static_cast<float>(roundedValue(evenPitch));
}

void drawBaffle(PictureBox& picture) {
    picture.box({32, 15}, {40, 330}, wallPen);
    picture.line({20, 30}, {205, 30}, axisPen);
    picture.box({70, 90}, {130, 300}, wallPen);
    for (const double y : {125, 195, 265}) picture.box({40, y - 10}, {90, y + 10});
    drawDimension(picture, {190, 30}, {190, 90}, "H");
    drawDimension(picture, {190, 90}, {190, 300}, "L");
    drawDimension(picture, {150, 90}, {150, 125}, "h");
    drawDimension(picture, {150, 125}, {150, 195}, "g");
    drawDimension(picture, {100, 255}, {100, 275}, "w");
    drawDimension(picture, {40, 78}, {70, 78}, "G");
    drawDimension(picture, {70, 78}, {130, 78}, "W");
}

class BaffleEditor : public Dialog {
public:
    BaffleEditor(const Installation& installation, const BaffleVars& baffles, const StirredVessel& vessel)
        : Dialog("JBaffle_Form", "搅拌挡板数据") {
        layout(Column{Row{Group{"挡板数据：",
                                Fields{{named("Label1", "挡板数量:"), count},
                                       {named("Label2", "挡板长度L(mm):"), length},
                                       {named("Label3", "挡板宽度W(mm):"), width},
                                       {named("Label4", "挡板厚度T(mm):"), thickness},
                                       {named("Label5", "安装高度H(mm):"), height},
                                       {named("Label6", "安装方位角 B:"), azimuth},
                                       {named("Label7", "安装间隙G(mm):"), wallGap},
                                       {named("Label8", "主视图位置:"), view},
                                       {named("Label9", "挡板材料:"), material}},
                                "Frame1"},
                          Column{Group{"筋板数据：",
                                       Fields{{named("Label10", "筋板数量:"), ribCount},
                                              {named("Label11", "筋板宽度w(mm):"), ribWidth},
                                              {named("Label12", "筋板厚度t(mm):"), ribThickness},
                                              {named("Label13", "安装高度h(mm):"), ribHeight},
                                              {named("Label14", "筋板间距g(mm):"), ribPitch}},
                                       "Frame2"},
                                 azimuthPicture},
                          sketch},
                      Buttons{ok, cancel}});
        drawBaffle(sketch);
        azimuthPicture.load(installation.picture("ylpic2.bmp"));
        material.setItems(installation.lines("Com\\MATNAME8.TXT"));
        fill(baffles);
        shownRibs = ribTexts();
        view.onClick = [this] { viewPicked = true; };

        ribPitch.onGotFocus = [this] { deriveRibPitch(); };
        ok.onClick = [this, vessel] {
            deriveRibPitch();
            if (const auto fault = checkBaffles(entered(), vessel))
                return tell(*fault, {"警告", Icon::Information});
            accept();
        };
        cancel.onClick = [this] { close(); };
    }

    BaffleVars entered() const {
        return {.BaffleCount = toInt16(count.text()),
                .BaffleLength = singleValue(length.text()),
                .BaffleWidth = singleValue(width.text()),
                .BaffleThick = singleValue(thickness.text()),
                .BaffleHeight = singleValue(height.text()),
                .BaffleAngle = singleValue(azimuth.text()),
                .BaffleGap = singleValue(wallGap.text()),
                .RibCount = toInt16(ribCount.text()),
                .RibWidth = singleValue(ribWidth.text()),
                .RibThick = singleValue(ribThickness.text()),
                .RibHeight = singleValue(ribHeight.text()),
                .RibPitch = singleValue(ribPitch.text()),
                .BaffleView = viewPicked ? entryAt(viewCodes, view.index()) : storedView,
                .BaffleMat = material.text()};
    }

private:
    void fill(const BaffleVars& baffles) {
        count.setText(unlessZero(baffles.BaffleCount));
        length.setText(unlessZero(baffles.BaffleLength));
        width.setText(unlessZero(baffles.BaffleWidth));
        thickness.setText(unlessZero(baffles.BaffleThick));
        height.setText(unlessZero(baffles.BaffleHeight));
        azimuth.setText(unlessZero(baffles.BaffleAngle));
        wallGap.setText(unlessZero(baffles.BaffleGap));
        ribCount.setText(unlessZero(baffles.RibCount));
        ribWidth.setText(unlessZero(baffles.RibWidth));
        ribThickness.setText(unlessZero(baffles.RibThick));
        ribHeight.setText(unlessZero(baffles.RibHeight));
        ribPitch.setText(unlessZero(baffles.RibPitch));
        material.setText(trim(baffles.BaffleMat));
        const int position = indexOf(viewCodes, baffles.BaffleView);
        storedView = baffles.BaffleView;
        view.select(position < 0 ? view.count() - 1 : position);
    }

    /// What the rib pitch is derived from, and the pitch itself.
    Texts ribTexts() const {
        return {length.text(), ribWidth.text(), ribCount.text(), ribHeight.text(), ribPitch.text()};
    }

    /// A stored pitch that fits stays until the designer changes it or what it is derived from.
    void deriveRibPitch() {
        if (ribTexts() == shownRibs && ribPitchFits(entered())) return;
        const double plate = numberValue(length.text()), ribs = numberValue(ribCount.text());
        if (plate > 0 && numberValue(ribWidth.text()) > 0 && ribs > 2)
            ribPitch.setText(numberText(std::floor((plate - 2 * numberValue(ribHeight.text())) / (ribs - 1))));
    }

    TextBox count{this, "Text1"}, length{this, "Text2"}, width{this, "Text3"}, thickness{this, "Text4"};
    TextBox height{this, "Text5"}, azimuth{this, "Text6"}, wallGap{this, "Text7"};
    PickList view{this, "Combo2", Texts{"只画左面", "只画右面", "两面都画"}};
    ComboBox material{this, "Combo1", 14};
    TextBox ribCount{this, "Text9"}, ribWidth{this, "Text10"}, ribThickness{this, "Text11"};
    TextBox ribHeight{this, "Text12"}, ribPitch{this, "Text13"};
    /// The list shows any code that it lacks as its last item, and OK keeps that code unless the designer
    /// picks.
    std::int16_t storedView = 0;
    bool viewPicked = false;
    Texts shownRibs;
    PictureBox sketch{this, "Picture1", 220, 345}, azimuthPicture{this, "Picture2", 150, 130};
    Button ok{this, "Command1", "确  认"}, cancel{this, "Command2", "取  消"};
};

} // namespace

std::optional<std::string> checkBaffles(const BaffleVars& baffles, const StirredVessel& vessel) {
    if (baffles.BaffleLength < 100 || baffles.BaffleHeight + baffles.BaffleLength > vessel.ShellHeight)
        return "挡板长度或挡板安装高度数据填错，请重新填写！";
    if (baffles.BaffleCount < 1 || baffles.RibCount < 2) return "挡板数量或筋板数量填错，请重新填写！";
    if (baffles.BaffleWidth < 5 || baffles.RibWidth < 5) return "挡板宽度或筋板宽度数据填错，请重新填写！";
    if (baffles.BaffleWidth + baffles.BaffleGap > static_cast<float>(vessel.ShellDN) / 3)
        return "挡板宽度或挡板安装间隙数据填错，请重新填写！";
    if (!ribPitchFits(baffles)) return "筋板间距数据填错，请重新填写！";
    return std::nullopt;
}

std::optional<BaffleVars> editBaffles(const Installation& installation, const BaffleVars& baffles,
                                      const StirredVessel& vessel) {
    return runEditor<BaffleEditor>(installation, baffles, vessel);
}

} // namespace korvex::vessels
