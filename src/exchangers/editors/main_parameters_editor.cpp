#include "exchangers/editors/component_dialog.h"

namespace korvex::exchangers {
namespace {

const Texts tubeDiameters{"10", "12", "14", "16", "19", "20", "22", "25",
                          "30", "32", "35", "38", "45", "50", "55", "57"};
const Texts passNames{"1", "2", "4(1)", "4(2)", "6", "8"};
constexpr std::array<std::int16_t, 6> passCodes{1, 2, 41, 42, 6, 8};

/// The ways of joining shell and tubesheet that a body has.
struct ShellJoints {
    int firstCode = 0;
    Texts pictures;

    int count() const { return static_cast<int>(pictures.size()); }
};

ShellJoints shellJointsOf(Body body) {
    if (body == Body::Plain) return {6, {"ehq29.bmp", "ehq30.bmp", "ehq31.bmp"}};
    if (body == Body::Flanged) return {1, {"ehq04.bmp", "ehq05.bmp", "ehq06.bmp", "ehq07.bmp", "ehq08.bmp"}};
    return {};
}

Texts nominalDiameters(const Texts& lines, Body body) {
    Texts diameters;
    for (const std::string& line : lines) {
        const int diameter = integerPart(line);
        if (diameter < 1) break;
        if (diameter != 425 || body != Body::Plain) diameters.push_back(numberText(diameter));
    }
    return diameters;
}

/// A diameter that the list lacks joins it, so that OK keeps it.
void showDiameter(PickList& list, int diameter) {
    if (diameter <= 0) return;
    const std::string text = numberText(diameter);
    if (list.find(text) < 0) list.add(text);
    list.selectText(text);
}

class MainParametersEditor : public ComponentDialog {
public:
    explicit MainParametersEditor(EditorHost& host)
        : ComponentDialog(host, {"e_frm_main_para", "主 体 参 数"}) {
        ok.setCaption("确   认");
        arrange();
        diameter.setItems(nominalDiameters(table("HQ\\HRQDN.DAT"), project.construction.body));

        // Only a box that changes switches its item. Supports on a shell too short for them stay disabled.
        supports.setChecked(!options.bundleOnly);
        switchItemWith(supports, "anshi");
        switchItemWith(impingementPlate, "plate");
        switchItemWith(expansionJoint, "pengzhang");
        switchItemWith(connectionParts, "join");
        showStored(project.params);
        slideWays.onClick = [this] { switchSlideWays(); };
        watchTicks({supports, impingementPlate, expansionJoint, connectionParts});
    }

private:
    Fields sizes() {
        if (project.hasUTubes())
            return {{"公称直径     mm", diameter},
                    {"壳侧筒体长度 mm", Item{length}.onlyIf(!options.bundleOnly)},
                    {"换热管直径   mm", tubeDiameter}};
        return {{"公称直径    mm", diameter},
                {"换热管长度  mm", length},
                {project.construction.body == Body::Plain ? "管  程   数" : "管程数", passes},
                {"换热管直径  mm", tubeDiameter}};
    }

    void arrange() {
        const Column features{Item{supports}.onlyIf(!options.bundleOnly),
                              Item{impingementPlate}.onlyIf(!options.bundleOnly),
                              Item{expansionJoint}.onlyIf(!project.hasUTubes()),
                              Item{slideWays}.onlyIf(options.offersSlideWays),
                              connectionParts,
                              feedSide};
        layout(Column{Row{Group{"", sizes()},
                          Column{Group{"换热器等级", grade.across()}, Group{"接管尺寸类型", series.across()}}},
                      Row{Group{"", features}, Group{"换热管与管板连接结构", tubeJoint.down()},
                          Group{"小接管支撑节点图", nozzleSupport.down()}},
                      shellJointGallery(), Group{"提示", hint}, buttons()});
        hint.setText(" ");
    }

    Item shellJointGallery() {
        std::vector<Item> choices;
        for (int i = 0; i < joints.count(); ++i) {
            PictureBox& picture =
                jointPictures.emplace_back(this, elementName("pic_shell_sheet_jiont", i + 1), 120, 110);
            showSketch(picture, joints.pictures[i]);
            picture.onClick = [this, i] { shellJoint.select(i); };
            choices.push_back(Column{picture, Row{stretch(), shellJoint[i], stretch()}});
        }
        return Group{"壳体与管板的连接结构", Row{choices}}.onlyIf(!choices.empty());
    }

    void switchItemWith(CheckBox& box, const char* item) {
        box.onClick = [this, &box, item] { host.enableItem(item, box.checked()); };
    }

    void switchSlideWays() {
        SlideWaySwitch& state = host.slideWays;
        state.wanted = slideWays.checked();
        state.cleared = state.cleared || !slideWays.checked();
        if (state.onSwitched) state.onSwitched();
    }

    void showStored(const MainParamData& params) {
        showDiameter(diameter, params.NominalDiameter);
        length.setText(numberText(params.TubeLength));
        passes.select(indexOf(passCodes, params.TubePassCode == 4 ? 41 : params.TubePassCode));
        showDiameter(tubeDiameter, params.TubeOuterDiameter);
        grade.select(params.ExchangerGrade - 1);
        tubeJoint.select(params.TubeJointType);
        nozzleSupport.select(params.SmallNozzleSupportType);
        shellJoint.select(params.ShellJointType - joints.firstCode);
        series.select(project.pipeSeries == PipeSeries::Imperial ? 1 : 0);
        supports.setChecked(params.SupportFlag != 0);
        impingementPlate.setChecked(params.ImpingementPlateFlag != 0);
        connectionParts.setChecked(params.ConnectionPartsFlag != 0);
        expansionJoint.setChecked(params.ExpansionJointFlag != 0);
        slideWays.setChecked(project.slideWays.SlideWayWidth > 1);
        feedSide.setChecked(params.FeedChannelSide != 2);
    }

    Fault error0() override { return lastFault({{diameter.index() < 0, "请选择公称直径"}}); }

    void store(Project& edited) const override {
        MainParamData& params = edited.params;
        params.NominalDiameter = toInt16(diameter.text());
        if (passes.index() >= 0) params.TubePassCode = passCodes.at(passes.index());
        if (tubeDiameter.index() >= 0) params.TubeOuterDiameter = toInt16(tubeDiameter.text());
        storeChoice(params.ExchangerGrade, grade, 1);
        storeChoice(params.TubeJointType, tubeJoint);
        storeChoice(params.SmallNozzleSupportType, nozzleSupport);
        storeChoice(params.ShellJointType, shellJoint, joints.firstCode);
        storeTick(params.ExpansionJointFlag, expansionJoint, params.ExpansionJointFlag != 0);
        storeTick(params.ConnectionPartsFlag, connectionParts, params.ConnectionPartsFlag != 0);
        if (feedSide.checked() != (params.FeedChannelSide != 2))
            params.FeedChannelSide = feedSide.checked() ? 1 : 2;
        edited.pipeSeries = series.index() == 1 ? PipeSeries::Imperial : PipeSeries::Metric;
        if (!options.bundleOnly) {
            params.TubeLength = toInt16(length.text());
            storeTick(params.SupportFlag, supports, params.SupportFlag != 0);
            storeTick(params.ImpingementPlateFlag, impingementPlate, params.ImpingementPlateFlag != 0);
        }
        if (!edited.isVertical()) {
            edited.saddles.SupportNominalDiameter = params.NominalDiameter;
            edited.saddles.SupportShellLength = params.TubeLength;
        }
    }

    void switchMenus(const Project& before) override {
        const bool otherPasses =
            !project.hasUTubes() && entryAt(passCodes, passes.index()) != before.params.TubePassCode;
        if (otherPasses || project.params.NominalDiameter != before.params.NominalDiameter ||
            project.params.TubeOuterDiameter != before.params.TubeOuterDiameter)
            withdrawRuns();
        host.UpdateMenuState();
    }

    const MainParametersOptions& options = host.options.mainParameters;
    const ShellJoints joints = shellJointsOf(project.construction.body);

    PickList diameter{this, "cmb_name_dia"};
    TextBox length{this, "cmb_tube_lenth"};
    PickList passes{this, "cmb_num_tubeside", passNames}, tubeDiameter{this, "cmb_tube_dia", tubeDiameters};
    Options grade{this, numberedFrom(1, "opt_grade", {options.firstGradeCaption, "Ⅱ级"})};
    Options series{this, "MnORInOption", {"公制管", "英制管"}};
    Options tubeJoint{this, "opt_tube_sheet_jiont", tubeJointNames};
    Options nozzleSupport{this, "opt_letter_nozzle", {"不画", "支撑板30X3", "支撑板40X5"}};
    Options shellJoint{this, numberedFrom(1, "opt_shell_sheet_jiont", Texts(joints.count()))};
    std::deque<PictureBox> jointPictures;
    CheckBox supports{this, "chk_zhizuo", options.supportsCaption};
    CheckBox impingementPlate{this, "e_fcb", "设置防冲板"}, expansionJoint{this, "chk_pengzhang", "设置膨胀节"};
    CheckBox slideWays{this, "chkHuadao", "设置滑道"}, connectionParts{this, "chk_lianjiejian", "连接件"};
    CheckBox feedSide{this, "chk_kgxzy", options.feedSideCaption};
    HintPanel hint{this, "mainpapra_propmt", 1};
};

} // namespace

std::unique_ptr<Window> openMainParameters(EditorHost& host) {
    return std::make_unique<MainParametersEditor>(host);
}

} // namespace korvex::exchangers
