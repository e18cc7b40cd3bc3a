#include "shared/gauges/horizontal_gauges.h"

#include "platform/failure.h"
#include "shared/gauges/gauge_dialog.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::gauges {
namespace {

/// How a gauge hangs on the vessel, and what its three dimensions then are.
constexpr struct {
    const char *name, *x, *y, *projection;
    bool upperOnShell, lowerOnShell;
} MountCases[] = {
    {"上接管在筒体上,下接管在封头下侧", "封头上接管X方向安装位置(mm)", "封头上接管Y方向安装位置(mm)",
     "封头上接管外伸长度 L1(mm)", true, false},
    {"两接管都在封头上", "接管1X方向安装位置(mm)", "接管1Y方向安装位置(mm)", "封头上接管外伸长度 L1(mm)", false,
     false},
    {"上接管在封头上,下接管在筒体下侧", "封头上接管X方向安装位置(mm)", "封头上接管Y方向安装位置(mm)",
     "封头上接管外伸长度 L1(mm)", false, true},
    {"两接管都在筒体上", "筒体上接管X方向安装位置(mm)", "筒体上接管安装半径(mm)", "筒体上接管长度(mm)", true,
     true},
};

/// The left end of the vessel with the gauge in front of it.
void drawSketch(PictureBox& sketch, bool upperOnShell, bool lowerOnShell) {
    const Pen pipe{colours::blue, LineStyle::Solid, 2};
    sketch.clear();
    sketch.lines({{210, 40}, {120, 40}, {120, 140}, {210, 140}});
    sketch.arc({120, 90}, 28, 90, 270, {}, 50. / 28);
    sketch.line({80, 90}, {215, 90}, {colours::grey, LineStyle::DashDot});

    const double top = upperOnShell ? 20 : 60, bottom = lowerOnShell ? 160 : 120;
    sketch.box({40, top - 6}, {50, bottom + 6}, pipe);
    sketch.lines(upperOnShell ? std::vector<Point>{{50, top}, {145, top}, {145, 40}}
                              : std::vector<Point>{{50, top}, {98, top}},
                 pipe);
    sketch.lines(lowerOnShell ? std::vector<Point>{{50, bottom}, {145, bottom}, {145, 140}}
                              : std::vector<Point>{{50, bottom}, {98, bottom}},
                 pipe);
    sketch.text({66, top - 18}, "1");
    sketch.text({66, bottom + 2}, "2");
}

void checkHeads(const std::vector<Gauge>& gauges, int room) {
    const auto on = [&](const char* head) {
        return std::count_if(gauges.begin(), gauges.end(),
                             [&](const Gauge& gauge) { return gauge.head == head; });
    };
    if (on("1") + on("2") != std::ssize(gauges)) throw Failure("安装部位不能为空 ！");
    if (std::max(on("1"), on("2")) > room)
        throw Failure(fmt::format("每个封头上最多只能有 {} 个液面计！", room));
}

class HorizontalGaugeDialog : public GaugeDialog {
public:
    HorizontalGaugeDialog(const Installation& installation, const std::vector<Gauge>& gauges,
                          const HorizontalVessel& vessel)
        : GaugeDialog(
              installation, gauges,
              {"FTymj",
               gauges.empty() ? "输入液面计数据" : "修改液面计数据",
               "Text7",
               "HELPLLM",
               "卧式容器.HLP",
               "com\\ymjwqdat.dat",
               {.texts = record_bar::gaugeTexts, .series = vessel.series, .deleted = record_bar::brightRed}}) {
        arrange();
        shellNozzleLimit = vessel.ShellLength;
        standard.onChange = standard.onClick;
        length.onChange = length.onClick;
        for (const auto& mountCase : MountCases) mounting.add(mountCase.name);
        mounting.onClick = [this] { explainMounting(); };
        mounting.select(0);

        bar.checkAll = [this, room = vessel.roomPerHead] {
            checkHeads(bar.kept(), room);
            return true;
        };
        start();
    }

private:
    void arrange() {
        const Fields placement{
            {"接管1编号", nozzle1}, {"接管2编号", nozzle2}, {"安装部位", head}, {"", numberHint}};
        const Fields pipe{
            {"接管安装方式", mounting}, {xLabel, position1},
            {yLabel, position2},        {"接管外径 mm", pipeDiameter},
            {"接管厚度 mm", pipeWall},  {projectionLabel, projection},
            {"接管材料", pipeMaterial}, {named("Label2(8)", "筒体上接管安装尺寸(mm)"), shellNozzlePosition}};
        layout(Column{bar.item(),
                      tabs.holding({{"液面计数据", gaugeFields()},
                                    {"液面计法兰数据", Row{flangeFields(), placement, numbersSketch}},
                                    {"液面计接管数据", Row{pipe, mountingSketch}}}),
                      bottomRow()});
        drawSketch(numbersSketch, false, false);

        nozzle1.onPointer = nozzle2.onPointer = [this] { numberHint.setText("二个字符"); };
        onPointer = [this] { numberHint.setText(""); };
        prompt.showOnPointer(
            {{position1, "接管在侧视图安装位置。接管安装在封头中心时， x=0"},
             {position2, "接管在侧视图上安装位置。在中心线以下 y 取负值,接管安装在封头中心,  y=0"},
             {pipeDiameter, "此值是标准接管外径,应输入实际值"},
             {pipeWall, "接管的壁厚是参考值,按设计需要输入"},
             {weight, "标准液面计可填 0，否则输入实际值"},
             {shellNozzlePosition, "有接管在筒体上时填接管到封头焊缝线或法兰密封面距离，否则=0"},
             {tabs, " "}});
    }

    void explainMounting() {
        if (mounting.index() < 0) return;
        const auto& chosen = MountCases[mounting.index()];
        xLabel.setText(chosen.x);
        yLabel.setText(chosen.y);
        projectionLabel.setText(chosen.projection);
        drawSketch(mountingSketch, chosen.upperOnShell, chosen.lowerOnShell);
    }

    Label xLabel{this, "Label2(2)"}, yLabel{this, "Label2(3)"}, projectionLabel{this, "Label2(6)"},
        numberHint{this, "Lab"};
    PictureBox numbersSketch{this, "Picture1"}, mountingSketch{this, "Picture2"};
};

} // namespace

std::optional<std::vector<Gauge>> editHorizontalGauges(const Installation& installation,
                                                       const std::vector<Gauge>& gauges,
                                                       const HorizontalVessel& vessel) {
    return runEditor<HorizontalGaugeDialog>(installation, gauges, vessel);
}

} // namespace korvex::gauges
