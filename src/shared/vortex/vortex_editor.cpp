#include "shared/vortex/vortex_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"

#include <fmt/core.h>

#include <cmath>

namespace korvex::vortex {
namespace {

/// Positions in the type list.
enum { Flush, Projecting };

constexpr double greatestNozzle = 400;
const BoxStyle nozzleFault{"接管公称直径数据输入错误", Icon::Warning};

class VortexEditor : public Dialog {
public:
    VortexEditor(const Installation& installation, const VortexRec& breaker, const VortexForm& form)
        : Dialog(form.name, "防涡流挡板"), installation(installation), form(form), result(breaker) {
        arrange();
        giveHints();
        material.addAll(installation.lines("Com\\MatName1.Txt"));
        type.addAll(installation.lines("Com\\vbgfwdb"));
        view.addAll(installation.lines("Com\\vbgfwdb1"));

        type.onClick = [this] {
            enableProjection();
            showPicture("gfwdb.Bmp");
        };
        type.onGotFocus = [this] { enableProjection(); };
        type.onLostFocus = [this] { followNozzle(); };
        nozzle.onChange = nozzle.onClick = nozzle.onLostFocus = [this] { checkNozzle(); };
        showStored(breaker);

        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
        remove.onClick = [this] {
            result = {};
            accept();
        };
    }

    VortexRec entered() const { return result; }

private:
    bool isUpright() const { return form.kind == VortexKind::Upright; }
    double nozzleDN() const { return numberValue(nozzle.text()); }

    void arrange() {
        const VortexLabels& labels = form.labels;
        const Fields fields{{named("Label4", "防涡流挡板型式"), type},
                            {named("Label8", labels.view), view},
                            {named("Label1", isUpright() ? labels.radius : "安  装  位  置  (mm)"), radius},
                            {named("Label2", labels.angle), angle},
                            {named("Label3", labels.nozzle), nozzle},
                            {named("Label5", labels.projection), projection},
                            {named("Label6", labels.width), width},
                            {named("Label7", "防涡流挡板材料"), material}};
        layout(
            Column{Row{fields, picture}, Group{labels.hintFrame, hint, "Frame1"}, Buttons{ok, cancel, remove}});
        setTabOrder({type, radius, angle, nozzle, projection, width, material, ok, cancel, remove, view});
        setEnabled({view, angle}, isUpright());
    }

    void giveHints() {
        hint.showOnFocus({{type, form.hints.type},
                          {radius, form.hints.radius},
                          {angle, form.hints.angle},
                          {nozzle, "防涡流挡板所在接管的公称直径"},
                          {projection, ""},
                          {width, form.hints.width},
                          {material, ""}});
        illustrate(radius, "gfwdb8.Bmp");
        illustrate(angle, "gfwdb9.Bmp");
        illustrate(width, "gfwdb1.Bmp");
    }

    void illustrate(TextBox& box, const char* file) {
        box.onGotFocus = [this, file] { showPicture(file); };
        box.onLostFocus = [this] {
            showPicture("gfwdb.Bmp");
            showNozzlePicture();
        };
    }

    void showStored(const VortexRec& breaker) {
        const bool exists = breaker.NozzleDN != 0;
        const int storedType = breaker.BreakerType == 0 ? Flush : breaker.BreakerType - 1;
        showPicture("gfwdb.Bmp");
        if (isUpright()) view.select(breaker.PosR < 0 ? 0 : 1);
        if (exists && isUpright()) angle.setText(numberText(breaker.Angle));
        if (exists) radius.setText(numberText(isUpright() ? std::abs(breaker.PosR) : breaker.PosR));
        if (breaker.NozzleDN > 0) nozzle.setText(numberText(breaker.NozzleDN));

        if (storedType <= Projecting) type.select(storedType);
        projection.setEnabled(storedType == Projecting);
        if (exists && storedType == Projecting) projection.setText(numberText(breaker.Projection));
        if (exists) width.setText(numberText(breaker.Width));
        material.setText(trim(breaker.Material));
        showNozzlePicture();
    }

    bool hasType() const { return type.index() == Flush || type.index() == Projecting; }

    void enableProjection() {
        if (hasType()) projection.setEnabled(type.index() == Projecting);
    }

    void showPicture(std::string_view file) { picture.load(installation.picture(file)); }

    void showNozzlePicture() {
        if (nozzleDN() <= 0 || !hasType()) return;
        showPicture(breakerPicture(type.index() == Projecting, nozzleDN()));
    }

    /// A nozzle that is too large is only warned of.
    void checkNozzle() {
        const bool tooLarge = form.warnsAtBound ? nozzleDN() >= greatestNozzle : nozzleDN() > greatestNozzle;
        if (!tooLarge) return followNozzle();
        width.setEnabled(true);
        tell(form.messages.outOfRange, nozzleFault);
    }

    /// A flush nozzle has no projection, and up to DN 100 its breaker has no width.
    void followNozzle() {
        const bool flush = nozzleDN() > 0 && type.index() == Flush;
        const bool hasWidth = !flush || nozzleDN() > 100;
        showNozzlePicture();
        if (flush) projection.setText("");
        width.setEnabled(hasWidth);
        if (!hasWidth) width.setText("");
    }

    void confirm() {
        if (typedNumber(nozzle.text(), Narrowing::Int16) <= 0) return tell(form.messages.noNozzle, nozzleFault);

        const float distance = toSingle(radius.text());
        const VortexRec breaker{.PosR = view.index() == 0 && distance != 0 ? -distance : distance,
                                .Angle = toSingle(angle.text()),
                                .NozzleDN = toInt16(nozzleDN()),
                                .BreakerType = hasType() ? toInt16(type.index() + 1) : result.BreakerType,
                                .Projection = toSingle(projection.text()),
                                .Width = toSingle(width.text()),
                                .Material = material.trimmed()};
        if (breaker.Width >= static_cast<float>(breaker.NozzleDN))
            return tell(form.messages.tooWide, {"防涡流挡板宽度数据输入错误", Icon::Warning});
        result = breaker;
        accept();
    }

    const Installation& installation;
    const VortexForm& form;
    VortexRec result;

    PickList type{this, "Combo4"}, view{this, "Combo1"};
    TextBox radius{this, "Text1"}, angle{this, "Text2"}, nozzle{this, "Text3"}, projection{this, "Text5"},
        width{this, "Text6"};
    ComboBox material{this, "Combo7"};
    PictureBox picture{this, "gfwpic", 280, 200};
    HintPanel hint{this, "Text8"};
    Button ok{this, "Command1", "确  认"}, cancel{this, "Command2", "取  消"},
        remove{this, "Command3", "删  除"};
};

} // namespace

std::string breakerPicture(bool projecting, double nozzleDN) {
    const int band = nozzleDN <= 100 ? 0 : nozzleDN <= 200 ? 1 : 2;
    return fmt::format("gfwdb{}.Bmp", (projecting ? 2 : 5) + band);
}

VortexForm towerVortexForm() {
    return {
        .name = "GFwdb_Form",
        .labels = {.view = "视图位置",
                   .radius = "安装半径R       mm",
                   .angle = "安装方位角       °",
                   .nozzle = "接管公称直径     mm",
                   .projection = "接管内伸长度     mm",
                   .width = "防涡流挡板宽度W  mm"},
        .hints =
            {.type =
                 "软件包防涡流挡板型式是根据所在接管公称直径和接管内伸或不内伸确定的，用户请选择下拉框内容。",
             .radius = "卧式容器为安装位置，立式容器或塔器为安装半径，见右图。",
             .angle = "立式容器或塔器俯视图上安装方位角。北为0度，顺时针方向为正。卧式容器应填180，见右图。",
             .width = "防涡流挡板伸入接管部分的宽度，见右图。"},
        .messages = {.outOfRange = "用户输入接管公称直径超出软件包的范围，应输入小于400的公称直径。",
                     .noNozzle = "用户接管公称直径数据未输入，应输入防涡流挡板所在接管公称直径。",
                     .tooWide = "用户输入防涡流挡板宽度数据错误，输入防涡流挡板宽度应小于接管公称直径。"}};
}

VortexForm vesselVortexForm() {
    return {
        .name = "gfwdb_form",
        .labels = {.view = "视 图 位 置",
                   .radius = "安  装  半  径  (mm)",
                   .angle = "安装方位角 °",
                   .nozzle = "接管公称直径  mm",
                   .projection = "接管内伸长度 mm",
                   .width = "防涡流挡板宽度 mm",
                   .hintFrame = "提示栏"},
        .hints = {.type = "软件包防涡流挡板型式是根据所在接管公称直径和接管内伸不内伸确定用户请选择下拉框内容",
                  .radius = "卧式容器为安装位置, 立式容器或塔器为安装半径, 见右图",
                  .angle = "立式容器或塔器俯视图上安装方位角. 北为 0℃, 顺时针方向转. 卧式容器应填180. 见右图",
                  .width = "防涡流挡板伸入接管部分的宽度, 见右图"},
        .messages = {.outOfRange = "用户输入接管公称直径超出软件包的范围\n应输入小于 400 的公称直径",
                     .noNozzle = "用户接管公称直径数据未输入\n应输入防涡流挡板所在接管的公称直径",
                     .tooWide = "用户输入防涡流挡板宽度数据错误\n输入防涡流挡板宽度应小于接管的公称直径"},
        .warnsAtBound = true};
}

std::optional<VortexRec> editVortexBreaker(const Installation& installation, const VortexRec& breaker,
                                           const VortexForm& form) {
    return runEditor<VortexEditor>(installation, breaker, form);
}

} // namespace korvex::vortex
