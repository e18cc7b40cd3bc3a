#include "vessels/horizontal/vortex_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"

#include <algorithm>
#include <fmt/core.h>

namespace korvex::dovi {
namespace {

using vortex::VortexRec;

/// Positions in the type list.
enum { Flush, Projecting };

constexpr double greatestNozzle = 400, leastWidth = 10;
const std::string widthLabel = "防涡流挡板宽度 mm";
const BoxStyle nozzleFault{"接管公称直径数据输入错误", Icon::Warning};

VortexRec breakerFor(const BottomNozzle& nozzle) {
    const float projection = singleValue(nozzle.innerLength);
    return {singleValue(nozzle.position), singleValue(nozzle.azimuth), toInt16(nozzle.dn),
            toInt16(projection > 0 ? 2 : 1), projection};
}

class NozzleChooser : public Dialog {
public:
    NozzleChooser(const std::vector<BottomNozzle>& nozzles, int room)
        : Dialog("Gpff", "防 涡 流 挡 板(1)"), nozzles(nozzles),
          ticks(this, "Check1", static_cast<int>(nozzles.size())) {
        std::vector<std::vector<Item>> rows{{"接管编号", "公称直径", "安装位置", "安装尺寸"}};
        for (int i = 0; const BottomNozzle& nozzle : nozzles) {
            CheckBox& tick = ticks[i];
            tick.setCaption(nozzle.mark);
            tick.onClick = [this, &tick, room] { refuseSurplus(tick, room); };
            rows.push_back({tick, named(elementName("Dg", i), nozzle.dn),
                            named(elementName("Wz", i), nozzle.place),
                            named(elementName("Wt", i), nozzle.position)});
            ++i;
        }
        layout(Column{Group{"可安装防涡流挡板接管", Table{rows}}, Buttons{ok}});
        ok.onClick = [this] { accept(); };
    }

    VortexRecs entered() const {
        VortexRecs breakers;
        for (std::size_t i = 0; i < nozzles.size(); ++i)
            if (ticks[i].checked()) breakers.push_back(breakerFor(nozzles[i]));
        return breakers;
    }

private:
    void refuseSurplus(CheckBox& tick, int room) {
        if (std::ranges::count_if(ticks, &CheckBox::checked) <= room) return;
        tick.setChecked(false);
        tell(fmt::format("防涡流挡板最多只能输入{}个!", room));
    }

    const std::vector<BottomNozzle>& nozzles;
    Controls<CheckBox> ticks;
    Button ok{this, "Command1", "确  认"};
};

class VortexEditor : public Dialog {
public:
    VortexEditor(const Installation& installation, const VortexRecs& breakers)
        : Dialog("gfwdb_form", "防 涡 流 挡 板(2)"), installation(installation), count(std::ssize(breakers)) {
        for (const VortexRec& breaker : breakers) entries.push_back({breaker});
        if (entries.empty()) entries.emplace_back(); // is shown, but not handed back
        arrange();
        giveHints();
        showPicture("gfwdb.bmp");
        material.addAll(installation.lines("com\\matname1.txt"));
        type.addAll(installation.lines("com\\vbgfwdb"));
        followFields();
        DispData();

        previous.onClick = [this] { step(-1); };
        next.onClick = [this] { step(1); };
        remove.onClick = [this] {
            entries[current].marked = !entries[current].marked;
            DispData();
        };
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
    }

    VortexRecs entered() const {
        VortexRecs kept;
        for (int i = 0; i < count; ++i)
            if (!entries[i].marked) kept.push_back(entries[i].breaker);
        return kept;
    }

private:
    struct Entry {
        VortexRec breaker;
        bool marked = false;
    };

    void arrange() {
        const Fields fields{{"安装位置 mm", position},       {"安装方位角 °", azimuth},
                            {"接管公称直径 mm", nozzle},     {"防涡流挡板型式", type},
                            {"接管内伸长度 mm", projection}, {widthLabel, width},
                            {"防涡流挡板材料", material}};
        layout(Column{Row{"当前是第", number, "个防涡流挡板数据", stretch(), previous, next, remove},
                      Row{fields, picture}, Group{"提示栏", hint}, Buttons{ok, cancel}});
        number.setWidth(6);
        number.centre();
        position.setFocus();
    }

    void giveHints() {
        hint.setColour(colours::red);
        hint.showOnFocus(
            {{azimuth, "式容器或塔器俯视图上安装方位角. 北为 0℃, 顺时针方向转. 卧式容器应填180. 见右图"},
             {nozzle, "防涡流挡板所在接管的公称直径"},
             {type, "软件包防涡流挡板型式是根据所在接管公称直径和接管内伸不内伸确定用户请选择下拉框内容"},
             {projection, ""},
             {width, "防涡流挡板伸入接管部分的宽度, 见右图"},
             {material, ""}});
    }

    void followFields() {
        type.onClick = type.onGotFocus = [this] { enableProjection(); };
        type.onChange = [this] { showPicture("gfwdb.bmp"); };
        type.onLostFocus = [this] { showTypePicture(); };
        azimuth.onGotFocus = [this] { showPicture("gfwdb9.bmp"); };
        position.onLostFocus = azimuth.onLostFocus = [this] {
            showPicture("gfwdb.bmp");
            showTypePicture();
        };
        nozzle.onLostFocus = [this] {
            if (numberValue(nozzle.text()) <= greatestNozzle) return showTypePicture();
            tell("用户输入接管公称直径超出软件包的范围\n应输入小于 400 的公称直径", nozzleFault);
        };
    }

    bool hasKnownType() const { return type.index() == Flush || type.index() == Projecting; }

    void enableProjection() {
        if (hasKnownType()) projection.setEnabled(type.index() == Projecting);
    }

    void showPicture(std::string_view name) { picture.load(installation.picture(name)); }

    void showTypePicture() {
        const double dn = numberValue(nozzle.text());
        if (dn > 0 && hasKnownType()) showPicture(vortex::breakerPicture(type.index() == Projecting, dn));
    }

    void DispData() {
        const auto& [breaker, marked] = entries[current];
        for (Control& field : ControlRefs{position, azimuth, nozzle, projection, width, type, material, number})
            field.setColour(marked ? colours::red : colours::black);
        number.setText(numberText(current + 1) + (marked ? " (X)" : ""));
        position.setText(numberText(breaker.PosR));
        azimuth.setText(numberText(breaker.Angle));
        nozzle.setText(numberText(breaker.NozzleDN));
        projection.setText(numberText(breaker.Projection));
        width.setText(numberText(breaker.Width));
        type.select(std::max(breaker.BreakerType - 1, 0));
        material.setText(trim(breaker.Material));
        showTypePicture();
    }

    void SaveData() {
        VortexRec& breaker = entries[current].breaker;
        const bool typeBeyondList = type.index() < 0 && breaker.BreakerType > type.count();
        breaker = {
            toSingle(position.text()),   toSingle(azimuth.text()),
            toInt16(nozzle.text()),      typeBeyondList ? breaker.BreakerType : toInt16(type.index() + 1),
            toSingle(projection.text()), toSingle(width.text()),
            material.trimmed()};
    }

    void step(int by) {
        SaveData();
        if (current + by < 0 || current + by >= count) return;
        current += by;
        DispData();
    }

    void confirm() {
        if (typedNumber(nozzle.text(), Narrowing::Int16) <= 0)
            return tell("用户接管公称直径数据未输入\n应输入防涡流挡板所在接管的公称直径", nozzleFault);
        if (type.index() == Projecting && typedNumber(width.text(), Narrowing::Single) < leastWidth)
            return tell(widthLabel + "不能为 0");
        SaveData();
        accept();
    }

    const Installation& installation;
    const std::ptrdiff_t count;
    std::vector<Entry> entries;
    int current = 0;

    TextBox position{this, "Text1"}, azimuth{this, "Text2"}, nozzle{this, "Text3"}, projection{this, "Text5"},
        width{this, "Text6"};
    ComboBox type{this, "Combo4", 16}, material{this, "Combo7"};
    Label number{this, "Bh"};
    PictureBox picture{this, "gfwpic", 280, 220};
    HintPanel hint{this, "Text8"};
    Button ok{this, "Command1", "确  认"}, cancel{this, "Command2", "取  消"},
        previous{this, "Command3", "上一个"}, next{this, "Command4", "下一个"},
        remove{this, "Command6", "删除"};
};

} // namespace

std::optional<VortexRecs> editVortexBreakers(const Installation& installation, const VortexRecs& breakers,
                                             const std::vector<BottomNozzle>& nozzles, int room) {
    return runEditor<VortexEditor>(
        installation, breakers.empty() ? runEditor<NozzleChooser>(nozzles, room).value_or(breakers) : breakers);
}

} // namespace korvex::dovi
