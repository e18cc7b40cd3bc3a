#include "shared/rings/ring_editor.h"

#include "formats/numbers.h"
#include "forms/desktop.h"
#include "forms/forms.h"
#include "forms/steppers.h"
#include "shared/rings/profiles.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::rings {
namespace {

/// The rings that can be stepped through while the count is being corrected.
constexpr int slotCount = 20;
const std::string noSize = " ";

Texts readSizes(const Installation& installation, const Profile& profile) {
    Texts sizes;
    if (profile.firstItem == 0) return sizes;
    installation.readTable("Com\\optype1.Txt", [&](ItemReader& in) {
        in.skip(profile.firstItem - 1);
        for (int item = profile.firstItem; item <= profile.lastItem; ++item)
            sizes.push_back(trim(left(in.text(), 16)));
    });
    return sizes;
}

class RingEditor : public Dialog {
public:
    RingEditor(const Installation& installation, Rings stored, const RingForm& form)
        : Dialog("SsForm", form.caption), installation(installation), form(form), slots(std::move(stored)),
          held(slotCount, false) {
        std::fill_n(held.begin(), std::min<std::size_t>(slots.size(), slotCount), true);
        arrange();
        for (const Profile& offered : profiles) profile.add(offered.name);
        profile.onClick = [this] { showProfile(); };
        if (form.watchesCount) count.onChange = [this] { countFits(numberValue(count.text())); };
        count.setText(shown(static_cast<int>(slots.size())));
        slots.resize(slotCount);
        showRing(0);
        ringNumber.setText("1");

        guardFields();
        promptForCut();
        countStepper.onUp = [this] { raiseCount(); };
        countStepper.onDown = [this] {
            count.setText(shown(typedCount() > 1 ? typedCount() - 1 : typedCount()));
        };
        ringStepper.onUp = [this] { step(1); };
        ringStepper.onDown = [this] { step(-1); };
        cut.onClick = [this] { deleteRing(); };

        ok.onClick = [this] {
            const int rings = roundedValue(typedNumber(count.text(), Narrowing::Int16));
            if (rings < 0) return tell("加强圈个数不能小于 0,\n请修改加强圈个数。", {"警告"});
            if (!countFits(rings)) return;
            ExtractForm();
            accept();
        };
        cancel.onClick = [this] { close(); };
        help.onClick = [this] { showHelp(this->installation.help(this->form.helpFile)); };
    }

    Rings entered() const { return {slots.begin(), slots.begin() + ringCount()}; }

private:
    void arrange() {
        const RingLabels& labels = form.labels;
        const Fields section{{named("Label2", labels.profile), profile},
                             {Overlay{sizeLabel, thicknessLabel}, Overlay{size, thickness}},
                             {named("LbWidth", labels.width), width},
                             {named("Label4", labels.material), material}};
        const Column ring{
            Row{named("Label5", labels.count), count, countStepper, stretch()},
            rule(),
            Row{named("Label6", labels.beforeNumber), ringNumber, heading, ringStepper, stretch(), cut},
            Fields{{named("Label1", labels.position), position}},
            Group{labels.mounting, mounting.across(), "Frame1"},
            section};
        layout(Column{Row{ring, picture},
                      Row{prompt, Buttons{ok, cancel, Item{help}.onlyIf(!form.helpFile.empty())}}});

        setVisible({thicknessLabel, thickness, width}, false);
        ringNumber.setBold(true);
        ringNumber.centre();
        ringNumber.setWidth(2);
        cut.setIcon(StandardIcon::Delete);
        if (form.RingPicture >= 1 && form.RingPicture <= 3)
            picture.load(installation.picture(fmt::format("ring{}.Bmp", form.RingPicture)));
    }

    /// No ring can be entered before their count.
    void guardFields() {
        for (Control& field : ControlRefs{position, profile, size, material, thickness, width})
            field.onGotFocus = [this] {
                if (CheckNumber() == 0) count.setFocus();
            };
        mounting.onClick = [this] {
            if (CheckNumber() != 0) return;
            count.setFocus();
            mounting.select(-1);
        };
    }

    void promptForCut() {
        prompt.sink();
        prompt.setBackground(colours::lightYellow);
        prompt.setVisible(false);
        cut.onPointer = [this] { prompt.setVisible(true); };
        onPointer = heading.onPointer = cut.onLostFocus = [this] { prompt.setVisible(false); };
    }

    template <class Number>
    std::string shown(Number value) const {
        return form.signedNumbers ? BasicNumberText(value) : numberText(value);
    }

    float typedCount() const { return singleValue(count.text()); }
    int ringCount() const { return std::clamp(roundedValue(count.text()), 0, slotCount); }

    int CheckNumber() const {
        const int rounded = roundedValue(count.text());
        if (form.silentOnFraction ? typedCount() == 0 : rounded == 0) tell("请先输入加强圈个数", {"警告"});
        return rounded;
    }

    /// Tells the fault if not.
    bool countFits(double rings) const {
        if (rings <= form.RingMax) return true;
        tell(fmt::format("本设备所允许输入的加强圈最多个数为 {}个,\n请修改加强圈个数。", form.RingMax),
             {"警告"});
        return false;
    }

    void raiseCount() {
        const bool hasRoom = numberValue(count.text()) < form.RingMax;
        if (!hasRoom) tell(fmt::format("本设备所允许的最多加强圈个数为 {}个。", form.RingMax), {"注意！"});
        count.setText(shown(hasRoom ? typedCount() + 1 : typedCount()));
    }

    void showRing(int slot) {
        current = slot;
        ringNumber.setText(shown(slot + 1));
        FillForm(slot);
    }

    /// A ring that was never stored starts as a copy of the one before it; a stored one shows its own values.
    void FillForm(int slot) {
        const bool own = held[slot] || slot == 0;
        position.setText(own && slots[slot].RingPos != 0 ? shown(slots[slot].RingPos) : "");
        const Ring& ring = slots[own ? slot : slot - 1];

        mounting.select(ring.RingMount - 1);
        profile.select(profilePosition(ring.RingProfile));
        FillSNumber();
        const std::string storedSize = isBlank(ring.RingSize) ? noSize : trimRight(ring.RingSize);
        if (size.find(storedSize) < 0) size.insert(0, storedSize);
        size.selectText(storedSize);

        material.setText(ring.RingMaterial);
        thickness.setText(shown(ring.RingThick));
        width.setText(shown(ring.RingWidth));
    }

    void ExtractForm() {
        Ring& ring = slots[current];
        held[current] = true;
        ring.RingPos = enteredSingle(position.text(), ring.RingPos);
        if (mounting.index() >= 0) ring.RingMount = toInt16(mounting.index() + 1);
        if (profile.index() >= 0) ring.RingProfile = shownProfile().code;
        ring.RingSize = trim(size.text());
        ring.RingMaterial = material.text();
        ring.RingThick = enteredSingle(thickness.text(), ring.RingThick);
        ring.RingWidth = enteredSingle(width.text(), ring.RingWidth);
    }

    Profile shownProfile() const { return entryAt(profiles, profile.index()); }

    void showProfile() {
        if (profile.index() < 0) return;
        const bool flat = shownProfile().code == flatBar;
        setVisible({thicknessLabel, thickness, width}, flat);
        setVisible({sizeLabel, size}, !flat);
        if (!flat) FillSNumber();
    }

    void FillSNumber() {
        size.setItems(readSizes(installation, shownProfile()));
        size.add(noSize);
    }

    void step(int direction) {
        if (CheckNumber() == 0) return;
        position.setFocus();
        ExtractForm();
        const bool canMove = direction < 0 ? current > 0 : current + 1 < ringCount();
        showRing(canMove ? current + direction : current);
    }

    void deleteRing() {
        if (CheckNumber() == 0) return;
        const int last = std::max(ringCount() - 1, 0);
        for (int slot = current; slot < last; ++slot) {
            slots[slot] = slots[slot + 1];
            held[slot] = held[slot + 1];
        }
        std::fill(slots.begin() + last, slots.begin() + std::min(last + 2, slotCount), Ring{});
        std::fill(held.begin() + last, held.begin() + std::min(last + 2, slotCount), false);

        const bool wasOnly = current == 0 && last == 0;
        showRing(current == last ? std::max(last - 1, 0) : current);
        if (wasOnly) ringNumber.setText("1");
        count.setText(last > 0 ? shown(last) : "0");
    }

    const Installation& installation;
    const RingForm& form;
    Rings slots;
    /// The slots that hold a ring, as stored or as stepped away from.
    std::vector<bool> held;
    int current = 0;

    TextBox count{this, "Number", 4};
    SpinButton countStepper{this, "SpinButton2"}, ringStepper{this, "SpinButton1"};
    Label ringNumber{this, "OrderNumber"}, heading{this, "Label7", form.labels.afterNumber};
    Button cut{this, "Cut"};
    Label prompt{this, "Prompt", "单击以删除当前记录"};
    TextBox position{this, "Position"}, thickness{this, "barThick"}, width{this, "barWidth"};
    Options mounting{this, {{"Instal1", form.walls[0]}, {"Instal2", form.walls[1]}}};
    PickList profile{this, "sstyle", 16}, size{this, "sNumber", 16};
    Label sizeLabel{this, "Label3", form.labels.size}, thicknessLabel{this, "LbThick", form.labels.thickness};
    ComboBox material{this, "SMaterial", form.materials};
    PictureBox picture{this, "SRPicture", 240, 180};
    Button ok{this, "CmOk", "确  认"}, cancel{this, "CmCancel", "取  消"}, help{this, "CmHelp", "帮  助"};
};

} // namespace

RingForm towerRingForm() {
    return {.caption = "加强圈",
            .labels = {.beforeNumber = "第",
                       .afterNumber = "个加强圈数据输入",
                       .count = "加强圈个数",
                       .position = "定位尺寸 C mm",
                       .mounting = "安装方式",
                       .profile = "型钢类型",
                       .size = "型钢型号",
                       .thickness = "扁钢厚度 mm",
                       .width = "扁钢宽度 mm",
                       .material = "加强圈材料"},
            .walls = {"  容器内壁", "  容器外壁"},
            .materials = {"Q235-A", "Q235-A.F", "Q235-B", "Q235-C", "16Mn", "15MnV"},
            .RingMax = 5,
            .RingPicture = 3,
            .watchesCount = true};
}

RingForm vesselRingForm() {
    return {.caption = "加强圈数据输入",
            .labels = {.beforeNumber = "   第      ",
                       .afterNumber = "个加强圈数据输入     ",
                       .count = "加强圈个数 :",
                       .position = "定位尺寸 C (mm) :",
                       .mounting = "安装方式 :",
                       .profile = "型钢类型 :",
                       .size = "型钢型号 :",
                       .thickness = "扁钢厚度 (mm) :",
                       .width = "扁钢宽度 (mm) :",
                       .material = "加强圈材料 :"},
            .walls = {"  容器外壁", "  容器内壁"},
            .materials = {"Q235-A", "Q235-B", "Q235-C", "16Mn", "15MnV", "20", "10"},
            .RingMax = 10,
            .RingPicture = 2,
            .signedNumbers = true,
            .silentOnFraction = true,
            .helpFile = "立式容器.HLP"};
}

std::optional<Rings> editRings(const Installation& installation, const Rings& rings, const RingForm& form) {
    return runEditor<RingEditor>(installation, rings, form);
}

} // namespace korvex::rings
