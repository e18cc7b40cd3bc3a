#include "shared/supports/support_editor.h"

#include "formats/numbers.h"
#include "forms/desktop.h"
#include "forms/forms.h"
#include "shared/suite/item_marks.h"
#include "shared/supports/support_series.h"

namespace korvex::supports {
namespace {

/// The codes of the main-view list.
constexpr std::int16_t viewSides[] = {-1, 1, 0};

template <class Number>
std::string unlessZero(Number value) {
    return value == 0 ? "" : numberText(value);
}

class SupportEditor : public Dialog {
public:
    SupportEditor(const Installation& installation, const SupportRec& support, const SupportForm& form,
                  std::function<void(const SupportRec&)> store)
        : Dialog(form.name, "立式容器支座"), installation(installation), form(form), stored(support) {
        arrange();
        giveHints();
        FocusRing::join({count, angle, height});
        setEnabled({count, angle, height, viewSide, model, size, padThickness, padMaterial}, false);

        category.onClick = [this] {
            keptCodes.model = keptCodes.size = false;
            showCategory();
        };
        model.onClick = [this] {
            keptCodes.size = false;
            showModel();
        };
        size.onClick = [this] { padThickness.setText(proposedThickness()); };
        showStored(support);

        ok.onClick = [this, store = std::move(store)] {
            if (const char* message = fault()) return tell(message, {"警告", Icon::Information});
            store(entered());
            accept();
        };
        refuseMarksAt(*this, ok, form.refusedMarks);
        cancel.onClick = [this] { close(); };
        help.onClick = [this] { showHelp(this->installation.help(this->form.helpFile)); };
    }

private:
    void arrange() {
        const Row fields{Fields{{"支座数量:", count},
                                {"支座安装方位:", angle},
                                {"安装高度H (mm):", height},
                                {form.viewLabel, viewSide}},
                         Fields{{"支座型号:", model},
                                {"支座号:", size},
                                {"垫板厚度S (mm):", padThickness},
                                {"垫板材料:", padMaterial}}};
        const Item framedHint = form.hintTitle.empty() ? Item{hint} : Group{form.hintTitle, hint, "Frame2"};
        layout(Column{Row{Column{Group{"支座类型:", category.across(), "Frame1"}, fields, framedHint}, picture},
                      Buttons{ok, cancel, Item{help}.onlyIf(!form.helpFile.empty())}});
    }

    void giveHints() {
        hint.showOnFocus({{count, "按实际数量填写"},
                          {angle, "任一支座与X轴的夹角"},
                          {padThickness, "垫板厚度取标准值为默认值，否则按实际尺寸填写。"}});
        height.onGotFocus = [this] { hint.setText(entryAt(form.heightHints, category.index())); };
        for (TextBox* box : {&count, &angle, &height, &padThickness})
            box->onLostFocus = [this] { hint.setText(""); };
    }

    void showStored(const SupportRec& support) {
        category.select(support.SupportCategory - 1);
        count.setText(unlessZero(support.SupportCount));
        angle.setText(unlessZero(support.SupportAngle));
        const bool showsZero = form.alwaysShowsHeight || support.SupportCount != 0;
        height.setText(showsZero ? numberText(support.SupportHeight) : unlessZero(support.SupportHeight));
        viewSide.select(indexOf(viewSides, support.SupportViewSide));
        model.select(support.SupportModel - 1);
        size.select(support.SupportNumber - 1);
        padThickness.setText(unlessZero(support.PadThickness));
        padMaterial.addAll(installation.lines(form.materialTable));
        padMaterial.setText(support.PadMaterial);
        // A support without a category is entered afresh.
        const bool stored = category.index() >= 0;
        keptCodes = {.view = stored && viewSide.index() < 0,
                     .model = stored && model.index() < 0 && support.SupportModel != 0,
                     .size = stored && size.index() < 0 && support.SupportNumber != 0};
    }

    SupportCategory shownCategory() const { return entryAt(supportCategories(), category.index()); }
    SupportModel shownModel() const { return entryAt(shownCategory().models, model.index()); }

    void ContLight() {
        setEnabled({count, angle, height, viewSide, model}, true);
        setEnabled({size, padThickness, padMaterial}, false);
    }

    void showCategory() {
        const SupportCategory shown = shownCategory();
        picture.load(installation.picture(shown.picture));
        ContLight();
        model.clear();
        for (const SupportModel& offered : shown.models) model.add(offered.name);
        size.clear();
        padThickness.setText("");
        padMaterial.setText("");
    }

    void showModel() {
        const SupportModel shown = shownModel();
        size.setEnabled(true);
        size.setItems(shown.sizes);
        setEnabled({padThickness, padMaterial}, shown.hasPad);
        padThickness.setText("");
        padMaterial.setText(shown.hasPad ? proposedMaterial() : "");
    }

    std::string proposedMaterial() const {
        if (!form.proposals) return "";
        return category.index() == Bearing ? form.proposals->LowHeadMat : form.proposals->ShellMat;
    }

    std::string proposedThickness() const {
        if (form.proposals && category.index() == Leg) return numberText(form.proposals->LowHeadThick);
        return unlessZero(entryAt(shownModel().padThicknesses, size.index()));
    }

    const char* fault() const {
        if (category.index() < 0) return "支座类型未选，请选则支座类型！";
        if (viewSide.index() < 0 && !keptCodes.view) return "支座主视图位置未选，请选则支座主视图位置！";
        if (form.lugNeedsHeight && category.index() == Lug &&
            typedNumber(height.text(), Narrowing::Single) <= 0)
            return "耳式支座安装高度错，请正确填写支座安装高度！";
        if (model.index() < 0 && !keptCodes.model) return "支座型号未选，请选则支座型号！";
        if (size.index() < 0 && !keptCodes.size) return "支座号未选，请选则支座号！";
        return nullptr;
    }

    SupportRec entered() const {
        return {.SupportCategory = toInt16(category.index() + 1),
                .SupportCount = toInt16(count.text()),
                .SupportAngle = enteredSingle(angle.text(), stored.SupportAngle),
                .SupportHeight = enteredSingle(height.text(), stored.SupportHeight),
                .SupportViewSide = viewSide.index() < 0 ? stored.SupportViewSide : viewSides[viewSide.index()],
                .SupportModel = model.index() < 0 ? stored.SupportModel : toInt16(model.index() + 1),
                .SupportNumber = size.index() < 0 ? stored.SupportNumber : toInt16(size.index() + 1),
                .PadThickness = enteredSingle(padThickness.text(), stored.PadThickness),
                .PadMaterial = padMaterial.text()};
    }

    const Installation& installation;
    const SupportForm form;
    const SupportRec stored;
    /// Stored codes that their lists lack. They stay, and OK takes them, until the designer chooses in the list
    /// or in one that it follows.
    struct {
        bool view = false, model = false, size = false;
    } keptCodes;

    Options category{this,
                     {{"Option1", form.categories[Lug]},
                      {"Option2", form.categories[Bearing]},
                      {"Option3", form.categories[Leg]}}};
    TextBox count{this, "Text1"}, angle{this, "Text2"}, height{this, "Text3"}, padThickness{this, "Text4"};
    PickList viewSide{this, "Combo1", {"只画左面", "只画右面", form.bothSides}};
    PickList model{this, "Combo2", 16}, size{this, "Combo3", 16};
    ComboBox padMaterial{this, "Combo4"};
    PictureBox picture{this, "Picture1"};
    HintPanel hint{this, "Label9"};
    Button ok{this, "Command1", form.okCaption}, cancel{this, "Command2", form.cancelCaption},
        help{this, "Command3", "帮助"};
};

} // namespace

SupportForm towerSupportForm() {
    SupportForm form{.name = "JSupport_Form",
                     .categories = {"耳式支座", "支承式支座", "腿式支座"},
                     .hintTitle = "",
                     .okCaption = "确  认",
                     .cancelCaption = "取  消",
                     .alwaysShowsHeight = true};
    form.heightHints[Bearing] = "标准填0，否则B型支座按实际填，但不能超过支承高度变化上限。";
    form.heightHints[Leg] = "填0时按支承最大高度，否则按实际填，但不能超过支承最大高度。";
    return form;
}

SupportForm agitatedVesselSupportForm(const PadProposals& proposals) {
    return {.bothSides = "两面都画!", .proposals = proposals};
}

SupportForm verticalVesselSupportForm(const PadProposals& proposals) {
    SupportForm form = agitatedVesselSupportForm(proposals);
    form.viewLabel = "支座主视图绘图方式:";
    form.materialTable = "com\\matname1.txt";
    form.alwaysShowsHeight = form.lugNeedsHeight = true;
    return form;
}

SupportForm exchangerSupportForm(std::string helpFile) {
    return {.helpFile = std::move(helpFile), .refusedMarks = std::string{endedTextMarks}};
}

std::optional<SupportRec> editSupport(const Installation& installation, const SupportRec& support,
                                      const SupportForm& form) {
    std::optional<SupportRec> edited;
    openSupport(installation, support, form, [&](const SupportRec& entered) { edited = entered; })->showModal();
    return edited;
}

std::unique_ptr<Window> openSupport(const Installation& installation, const SupportRec& support,
                                    const SupportForm& form, std::function<void(const SupportRec&)> store) {
    return std::make_unique<SupportEditor>(installation, support, form, std::move(store));
}

} // namespace korvex::supports
