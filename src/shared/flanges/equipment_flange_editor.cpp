#include "formats/numbers.h"
#include "forms/steppers.h"
#include "shared/flanges/flange_dialog.h"
#include "shared/suite/stored_choice.h"

#include <fmt/core.h>

namespace korvex::flanges {
namespace {

class EquipmentFlangeEditor : public FlangeDialog {
public:
    EquipmentFlangeEditor(const Installation& installation, const FlangeData& flange, const FlangeForm& form)
        : FlangeDialog(installation, form, false), stored(flange),
          pressures(readEquipmentPressures(installation)), heights(flange.Height),
          count(this, form.showsDiameter ? "" : "Text2"), diameter(this, form.showsDiameter ? "Text2" : "") {
        arrange(fields(), !form.helpFile.empty());
        standard->addAll(flangeStandards);
        standard->onClick = [this] { FillPressure(); };
        diameter.setEnabled(false);
        showStored();

        if (form.pairLimit > 0) {
            angle.setEnabled(false);
            heights.resize(form.pairLimit);
            showPair(0);
            stepper.onDown = [this] { step(-1); };
            stepper.onUp = [this] { step(1); };
        }
        ok.onClick = [this] { confirm(); };
    }

    FlangeData entered() const {
        FlangeData flange = stored;
        // Where the data are checked, a typed standard counts as none.
        if (standard->index() >= 0 || form.checksCompleteness) flange.StdIndex = toInt16(standard->index() + 1);
        flange.PN = singleValue(pressure->text());
        flange.FacingCode = shownFacingCode();
        flange.joint = enteredJoint();
        if (!form.labels.angle.empty()) flange.Angle = toInt16(angle.index() + 1);
        if (!form.labels.count.empty()) flange.PairCount = toInt16(count.text());
        if (form.pairLimit > 0) {
            flange.Height = heights;
            flange.Height[pair] = singleValue(height.text());
            flange.Height.resize(flange.PairCount);
        }
        return flange;
    }

private:
    std::vector<Field> fields() {
        const FlangeLabels& labels = form.labels;
        std::vector<Field> rows = ratingFields();
        if (form.showsDiameter)
            rows.insert(rows.begin(), {labels.diameter, diameter});
        else if (!labels.diameter.empty())
            rows.insert(rows.begin() + 2, {named("Label3", labels.diameter), diameters});

        if (!labels.count.empty()) rows.push_back({named("Label7", labels.count), count});
        if (form.pairLimit > 0) {
            pairNumber.sink();
            pairNumber.centre();
            rows.push_back({named("Label16(0)", "第      对法兰"), Row{pairNumber, stepper}});
            rows.push_back({named("Label16(1)", "离塔底高度(mm)"), height});
        }
        if (!labels.angle.empty()) rows.push_back({named("Label6", labels.angle), angle});
        return rows;
    }

    int shownStandard() const { return standardNumber(standard->text()); }

    void FillPressure() {
        facing->clear();
        for (const Facing& offered : facingsOf(form.facings, shownStandard())) facing->add(offered.name);
        offerPressures(pressuresFor(pressures, standard->text(), stored.DN));
        offerJointsOf(standard->text());
    }

    void showStored() {
        standard->select(stored.StdIndex - 1);
        // A stored pressure that the table does not give at this diameter joins the list while it is shown.
        if (stored.PN > 0) showStoredChoice(*pressure, numberText(stored.PN));

        const auto position = facingPosition(form.facings, shownStandard(), stored.FacingCode);
        if (!position) tell("此种密封类型不存在!");
        facing->select(position.value_or(stored.FacingCode - 1));

        showJoint(stored.joint);
        const bool fixed = form.thickness == GasketThickness::AlwaysThree;
        const bool proposed = form.thickness == GasketThickness::ProposedForFirstStandard &&
                              shownStandard() == 1 && stored.joint.GasketThick == 0;
        if (fixed || proposed) gasketThickness.setText("3");
        gasketThickness.setEnabled(!fixed);

        diameter.setText(numberText(stored.DN));
        count.setText(stored.PairCount == 0 ? "" : numberText(stored.PairCount));
        angle.select(stored.Angle - 1);
    }

    std::int16_t shownFacingCode() const {
        int position = facing->index();
        for (int i = 0; i < facing->count() && position < 0; ++i)
            if (trim(facing->item(i)) == facing->trimmed()) position = i;
        // The list of an earlier standard stays on show under a typed one.
        if (shownStandard() == 0) return toInt16(position + 1);
        return entryAt(facingsOf(form.facings, shownStandard()), position).code;
    }

    void showPair(int shown) {
        pair = shown;
        pairNumber.setText(numberText(pair + 1));
        height.setText(heights[pair] > 0 ? numberText(heights[pair]) : "");
    }

    void step(int direction) {
        heights[pair] = singleValue(height.text());
        const double pairs = std::min<double>(numberValue(count.text()), form.pairLimit);
        if (direction < 0 ? pair > 0 : pair + 1 < pairs) showPair(pair + direction);
        height.setFocus();
    }

    void confirm() {
        const int pairs = roundedValue(count.text());
        if (form.pairLimit > 0 && (pairs < 0 || pairs > form.pairLimit))
            return warn(fmt::format("法兰对数应为0～{}，请修改法兰对数。", form.pairLimit));

        const FlangeData flange = entered();
        if (form.facings == FacingScheme::Plain && shownStandard() != 0 && flange.FacingCode == 0)
            tell("此种密封类型不存在！");

        const auto missing = form.checksCompleteness ? Flange_Check_Data(flange) : std::nullopt;
        if (!missing) return accept();
        const std::string question = *missing + "如现在退出将失去所输入的数据。是否要退出?";
        if (ask(question, Choices::YesNo, {.title = "警告"}) == Answer::Yes) close();
    }

    const FlangeData stored;
    const PressureTable pressures;
    std::vector<float> heights;
    int pair = 0;

    // No form has both of these, and they bear the same name.
    TextBox count, diameter;
    PickList diameters{this, "Combo3"}, angle{this, "Combo5", {"水平", "垂直"}};
    Label pairNumber{this, "OrderNumber"};
    SpinButton stepper{this, "SpinButton1"};
    TextBox height{this, "Distance"};
};

} // namespace

std::optional<FlangeData> editEquipmentFlange(const Installation& installation, const FlangeData& flange,
                                              const FlangeForm& form) {
    return runEditor<EquipmentFlangeEditor>(installation, flange, form);
}

} // namespace korvex::flanges
