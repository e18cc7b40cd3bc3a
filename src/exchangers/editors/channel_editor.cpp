#include "exchangers/editors/component_dialog.h"
#include "exchangers/editors/count_box.h"

namespace korvex::exchangers {
namespace {

constexpr char weldMenuHint[] =
    "焊接节点为管箱部件图上节点,焊接节点数不得大于 3.焊接节点图的内容请在'数据输入－其它－进料管箱焊接节点图'菜单项中输入";

/// The messages about a thickness and a material that are missing.
struct PlateFaults {
    const char *thickness, *material;
};

/// One end of the exchanger.
struct Side {
    ChannelData Project::*channel;
    const char* caption;
    std::string nameEnd;
    int leastPassesWithPartition;
    PlateFaults stub, head, cover;
    const char* partitionFault;
};

const Side feedSide{&Project::feedChannel,
                    "进料管箱",
                    "",
                    2,
                    {"进料管箱短节壁厚应大于0", "输入进料管箱短节材料"},
                    {"进料管箱封头厚度应大于0", "输入进料管箱封头材料"},
                    {"进料管箱平盖厚度应大于0", "输入进料管箱平盖材料"},
                    "进料管箱隔板厚度不应为0"};
const Side nonFeedSide{&Project::nonFeedChannel,
                       "非进料管箱",
                       "f",
                       4,
                       {"非进料管箱短节壁厚应大于0", "输入非进料管箱短节材料"},
                       {"非进料管箱封头厚度应大于0", "输入非进料管箱封头材料"},
                       {"非进料管箱平盖厚度应大于0", "输入非进料管箱平盖材料"},
                       "非进料管箱隔板厚度不应为0"};

bool isPositive(const TextBox& box, Narrowing narrowing = Narrowing::Single) {
    return typedNumber(box.text(), narrowing) > 0;
}

/// The controls of one channel. With plain tubesheets there is no choice: it has a flat cover.
class ChannelPanel {
public:
    ChannelPanel(Window* window, const EditorHost& host, const Side& side)
        : side(side), window(window), host(host) {
        const Project& project = host.project;
        partition.setEnabled(project.hasUTubes() ||
                             project.params.TubePassCode >= side.leastPassesWithPartition);
        style.onClick = [this] { followStyle(); };
        if (offersHead)
            stubLength.onChange = [this] {
                setEnabled({stubThickness, stubMaterial}, numberValue(stubLength.text()) > 0);
            };
        show(project.*side.channel);
    }

    Item item() {
        return Group{side.caption, Column{Group{"封头型式", style.across()}.onlyIf(offersHead),
                                          Fields{{"短节长度  mm", stubLength},
                                                 {"短节壁厚  mm", stubThickness},
                                                 {"短节材料", stubMaterial},
                                                 {coverThicknessLabel, coverThickness},
                                                 {coverMaterialLabel, coverMaterial},
                                                 {"隔板厚度  mm", partition},
                                                 welds.field()}}};
    }

    bool hasFlatCover() const { return style.index() == 1; }

    void giveHints(HintPanel& hint, const char* stepHint) {
        hint.showOnFocus({{welds.box, channelWeldHint}});
        for (Handler* step : {&welds.arrows.onUp, &welds.arrows.onDown})
            also(*step, [&hint, stepHint] { hint.setText(stepHint); });

        if (!offersHead) {
            welds.box.onLostFocus = [&hint] { hint.setText(""); };
            return;
        }
        hint.showOnFocus({{style[0]},
                          {style[1]},
                          {stubLength},
                          {stubThickness},
                          {stubMaterial},
                          {coverThickness},
                          {coverMaterial},
                          {partition}});
        if (&side == &feedSide) welds.box.onChange = [&hint] { hint.setText(channelWeldHint); };
    }

    void store(Project& edited) const {
        ChannelData& channel = edited.*side.channel;
        if (offersHead) storeChoice(channel.HeadStyle, style, 1);
        channel.StubLength = toInt16(stubLength.text());
        storeIfChanged(channel.StubThickness, stubThickness);
        storeIfChanged(channel.CoverThickness, coverThickness);
        storeIfChanged(channel.PartitionThickness, partition);
        channel.StubMaterial = stubMaterial.text();
        channel.CoverMaterial = coverMaterial.text();
        channel.WeldJointCount = welds.count();
    }

    // The steps of the input check, which takes each for both channels before it goes on.

    Fault stubFault() const {
        if (!isPositive(stubLength, Narrowing::Int16)) return {};
        if (!isPositive(stubThickness)) return side.stub.thickness;
        return lastFault({{isBlank(stubMaterial.text()), side.stub.material}});
    }
    Fault coverThicknessFault(bool flat) const {
        return lastFault({{!isPositive(coverThickness), (flat ? side.cover : side.head).thickness}});
    }
    Fault coverMaterialFault(bool flat) const {
        return lastFault({{isBlank(coverMaterial.text()), (flat ? side.cover : side.head).material}});
    }
    Fault partitionFault() const {
        return lastFault({{partition.enabled() && !isPositive(partition), side.partitionFault}});
    }

private:
    void show(const ChannelData& channel) {
        style.select(!offersHead || channel.HeadStyle == 2 ? 1 : 0);
        stubLength.setText(numberText(channel.StubLength));
        stubThickness.setText(numberText(channel.StubThickness));
        offer(stubMaterial, host.installation.lines("com\\Matname5.txt"), channel.StubMaterial.padded());
        coverThickness.setText(numberText(channel.CoverThickness));
        coverMaterial.setText(channel.CoverMaterial.padded());
        partition.setText(numberText(channel.PartitionThickness));
        welds.box.setText(numberText(channel.WeldJointCount));
    }

    void followStyle() {
        const bool flat = hasFlatCover();
        coverThicknessLabel.setText(flat ? "平盖厚度  mm" : "封头厚度  mm");
        coverMaterialLabel.setText(flat ? "平盖材料" : "封头材料");
        coverMaterial.setItems(
            host.installation.lines(flat ? host.options.channels.coverMaterials : "com\\Matname1.txt"));
    }

    std::string nameOf(const char* control) const { return control + side.nameEnd; }

    const Side& side;
    Window* window;
    const EditorHost& host;
    const bool offersHead = host.project.construction.body != Body::Plain;

    Options style{window, numberedFrom(1, nameOf("opt_head_style"), {"椭圆封头", "平盖"})};
    TextBox stubLength{window, nameOf("duangjie_lenghth")}, stubThickness{window, nameOf("guanjie_thickth")};
    TextBox coverThickness{window, nameOf("head_thickth")}, partition{window, nameOf("plate_thickth")};
    ComboBox stubMaterial{window, nameOf("cmb_dj_material"), 16};
    ComboBox coverMaterial{window, nameOf("cmb_head_material"), 16};
    Label coverThicknessLabel{window, nameOf("lbl_head_thickth")};
    Label coverMaterialLabel{window, nameOf("lbl_head_material")};
    WeldCountBox welds{window, nameOf("weld_joint_number"), nameOf("spb_weld_number")};
};

class ChannelEditor : public ComponentDialog {
public:
    explicit ChannelEditor(EditorHost& host)
        : ComponentDialog(host, {"frm_guanxiang", "管箱", host.options.channels.refusal}) {
        const ChannelOptions& options = host.options.channels;
        helpFile = options.helpFile.value_or(helpFile);
        panels.emplace_back(this, host, feedSide)
            .giveHints(hint, options.pointsToWeldMenu ? weldMenuHint : channelWeldHint);
        if (!project.hasUTubes()) panels.emplace_back(this, host, nonFeedSide).giveHints(hint, weldMenuHint);

        std::vector<Item> sides;
        for (ChannelPanel& panel : panels) sides.push_back(panel.item());
        layout(Column{Row{sides}, Group{"提示", hint}, buttons()});
    }

private:
    Fault CheckChannelInput() const {
        // The feed channel's style words the messages of both.
        const bool flat = panels.front().hasFlatCover();
        for (const ChannelPanel& panel : panels)
            if (Fault fault = panel.stubFault()) return fault;
        for (const ChannelPanel& panel : panels)
            if (Fault fault = panel.coverThicknessFault(flat)) return fault;
        for (const ChannelPanel& panel : panels)
            if (Fault fault = panel.coverMaterialFault(flat)) return fault;
        for (const ChannelPanel& panel : panels)
            if (Fault fault = panel.partitionFault()) return fault;
        return {};
    }

    Fault error0() override { return CheckChannelInput(); }

    void store(Project& edited) const override {
        for (const ChannelPanel& panel : panels) panel.store(edited);
    }

    void switchMenus(const Project&) override { host.UpdateMenuState(); }

    HintPanel hint{this, "lbl_prompt", project.hasUTubes() ? 4 : 2};
    std::deque<ChannelPanel> panels;
};

} // namespace

void editChannels(EditorHost& host) {
    ChannelEditor{host}.run();
}

} // namespace korvex::exchangers
