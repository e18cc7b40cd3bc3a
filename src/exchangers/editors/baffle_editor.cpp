#include "exchangers/editors/component_dialog.h"
#include "exchangers/editors/spacing_views.h"

#include <fmt/core.h>

namespace korvex::exchangers {
namespace {

class BaffleEditor : public ComponentDialog {
public:
    explicit BaffleEditor(EditorHost& host)
        : ComponentDialog(
              host, {"efrm_zlb", "折流板", host.options.baffles.refusal, "cmd_ok", "cmd_cannal", "cmd_hlep"}) {
        arrange();
        showStored(project.baffles);
        grid.setVisible(false);
        followCount();

        count.onChange = [this] { followCount(); };
        if (options.refreshesOnLeavingCount) count.onLostFocus = count.onChange;
        // A click is the designer's choice, even of the option that a stored code showed.
        cut.onClick = [this] { picked.cut = true; };
        mode.onClick = [this] {
            picked.mode = true;
            followMode();
        };
        firstSide.onClick = [this] { picked.firstSide = true; };
        position.onChange = spacing.onChange = [this] { dimension(); };
        giveHintSketches();
    }

private:
    void arrange() {
        const Fields plates{{"折流板总数", count},
                            {"折流板厚度  mm", thickness},
                            {"折流板缺边到中心距离      mm", cutDistance},
                            {"折流板材料", material}};
        const Fields distances{{options.positionLabel, position}, {"折流板间距          mm", spacing}};
        layout(Column{Row{Column{Group{"", plates}, Group{"折流板缺边形式", cut.across()},
                                 Group{"折流板放置参数", firstSide.down()},
                                 Group{"折流板轴向分布方式", mode.across()}, Group{"折流板间距", distances}},
                          Column{hintSketch, Overlay{sketch.item(), grid}}},
                      Group{"提示", hint}, buttons()});
    }

    void showStored(const BaffleData& baffles) {
        count.setText(numberText(baffles.BaffleCount));
        thickness.setText(numberText(baffles.BaffleThickness));
        cutDistance.setText(numberText(baffles.BaffleCutDistance));
        offer(material, table("com\\Matname7.txt"), baffles.BaffleMaterial.padded());
        cut.select(shownCut(baffles));
        mode.select(shownMode(baffles));
        firstSide.select(shownFirstSide(baffles));
        position.setText(numberText(baffles.FirstBaffleDistance));
        spacing.setText(numberText(baffles.BaffleSpacing));
    }

    // Each option group shows a code that is none of its own as one of its options, and keeps it until the
    // designer chooses.
    static int shownCut(const BaffleData& baffles) { return baffles.BaffleCutOrientation == 0 ? 0 : 1; }
    static int shownMode(const BaffleData& baffles) { return baffles.BaffleSpacingMode == 1 ? 1 : 0; }
    static int shownFirstSide(const BaffleData& baffles) { return baffles.FirstBaffleSide == -1 ? 1 : 0; }

    void giveHintSketches() {
        const Handler showCut = [this] {
            showSketch(hintSketch, cut.index() == 1 ? "ehq12.bmp" : "ehq13.bmp");
        };
        const Handler showNone = [this] { hintSketch.clear(); };
        for (Option& option : cut) option.onPointer = showCut;
        for (Option& option : firstSide)
            option.onPointer = [this] {
                showSketch(hintSketch, options.firstSides.at(firstSide.index()).sketches.at(cut.index()));
            };
        material.onChange = showNone;
        for (Control& control : ControlRefs{thickness, cutDistance, position, spacing, mode[0], mode[1]})
            control.onGotFocus = showNone;

        // The focus starts in the count, which must not take the opening sketch away.
        showCut();
        also(count.onLostFocus, [this, showNone] { count.onGotFocus = showNone; });
    }

    int baffleCount() const { return roundedValue(count.text()); }
    bool hasBaffles() const { return numberValue(count.text()) != 0; }
    bool isUnequal() const { return mode.index() == 1; }

    void followCount() {
        setEnabled({thickness, cutDistance, material, position}, hasBaffles());
        for (Options* group : {&cut, &mode, &firstSide}) group->setEnabled(hasBaffles());
        grid.listGapsOf(baffleCount());
        followMode();
    }

    void followMode() {
        spacing.setEnabled(hasBaffles() && !isUnequal());
        dimension();
        if (isUnequal() && (baffleCount() < 3 || baffleCount() > mostSpacedBaffles)) return;

        sketch.setVisible(!isUnequal());
        grid.setVisible(isUnequal());
        if (isUnequal()) grid.listGapsOf(baffleCount());
    }

    void dimension() { sketch.show(baffleCount(), position.trimmed(), spacing.text()); }

    Fault error0() override {
        if (typedNumber(count.text(), Narrowing::Int16) <= 0) return {};
        return lastFault(
            {{isUnequal() && baffleCount() > mostSpacedBaffles,
              fmt::format("不等间距折流板不能多于{}块", mostSpacedBaffles)},
             {roundedValue(typedNumber(thickness.text(), Narrowing::Int16)) <= 0, "折流板厚度应大于0"},
             {roundedValue(typedNumber(position.text(), Narrowing::Int16)) <= 0, options.positionFault}});
    }

    void store(Project& edited) const override {
        BaffleData& baffles = edited.baffles;
        baffles.BaffleCount = toInt16(count.text());
        baffles.BaffleThickness = toInt16(thickness.text());
        storeIfChanged(baffles.BaffleCutDistance, cutDistance);
        baffles.BaffleMaterial = material.text();
        const BaffleData& stored = project.baffles;
        if (picked.cut || cut.index() != shownCut(stored)) storeChoice(baffles.BaffleCutOrientation, cut);
        if (picked.mode || mode.index() != shownMode(stored)) storeChoice(baffles.BaffleSpacingMode, mode);
        if (picked.firstSide || firstSide.index() != shownFirstSide(stored))
            baffles.FirstBaffleSide = firstSide.index() == 0 ? 1 : -1;
        baffles.FirstBaffleDistance = toInt16(position.text());
        baffles.BaffleSpacing = toInt16(spacing.text());
        grid.store(baffles.BaffleSpacings);
    }

    void switchMenus(const Project& before) override {
        if (project.baffles.BaffleCutDistance != before.baffles.BaffleCutDistance) withdrawRuns();
        if (project.baffles.BaffleCount > 0) host.enableItem("lagan", true);
        host.UpdateMenuState();
    }

    const BaffleOptions& options = host.options.baffles;

    TextBox count{this, "zlb_number"}, thickness{this, "zlb_thick"}, cutDistance{this, "zlb_dist1"};
    ComboBox material{this, "zlb_materical", 14};
    Options cut{this, "zlb_typ", {"左右缺边", "上下缺边"}}, mode{this, "zlb_fbfs", {"等间距", "不等间距"}};
    Options firstSide{
        this, numberedFrom(1, "zlb_fisttype", {options.firstSides[0].caption, options.firstSides[1].caption})};
    TextBox position{this, "zlb_fistwz"}, spacing{this, "zlb_dist"};
    SpacingSketch sketch{this};
    SpacingGrid grid{this, project.baffles.BaffleSpacings};
    PictureBox hintSketch{this, "zlb_pr", 220, 150};
    HintPanel hint{this, "hint", 1};
    struct {
        bool cut = false, mode = false, firstSide = false;
    } picked;
};

} // namespace

std::unique_ptr<Window> openBaffles(EditorHost& host) {
    return std::make_unique<BaffleEditor>(host);
}

} // namespace korvex::exchangers
