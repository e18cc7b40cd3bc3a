#include "shared/gauges/upright_gauges.h"

#include "formats/numbers.h"
#include "platform/failure.h"
#include "shared/gauges/gauge_dialog.h"

#include <fmt/core.h>

namespace korvex::gauges {
namespace {

std::vector<Gauge> asTexts(const std::vector<YmjRec>& stored) {
    std::vector<Gauge> gauges;
    gauges.reserve(stored.size());
    for (const YmjRec& r : stored)
        gauges.push_back({r.UpNozzle,
                          r.LowNozzle,
                          numberText(r.SetHeight),
                          numberText(r.SetAzimuth),
                          numberText(r.NozzleOD),
                          numberText(r.NozzleThick),
                          numberText(r.NozzleExt),
                          r.NozzleMat,
                          r.FlangeStd,
                          numberText(r.FlangeDN),
                          FormatNumberDigits(r.FlangePN, 0),
                          numberText(r.FlangeFace),
                          r.GaugeStd,
                          numberText(r.StyleCode),
                          numberText(r.PressClass),
                          numberText(r.GaugeLen),
                          numberText(r.BodyMat),
                          r.FlangeMat,
                          numberText(r.GaugeWeight),
                          numberText(r.LowNozzlePos),
                          numberText(r.ViewSide),
                          "",
                          r.SpareCode});
    return gauges;
}

/// Fails for a number that does not fit.
std::vector<YmjRec> asNumbers(const std::vector<Gauge>& gauges) {
    std::vector<YmjRec> stored;
    stored.reserve(gauges.size());
    for (const Gauge& g : gauges)
        stored.push_back({g.nozzle1,
                          g.nozzle2,
                          toSingle(g.position2),
                          toSingle(g.position1),
                          toInt16(g.pipeDiameter),
                          toSingle(g.pipeWall),
                          toInt16(g.projection),
                          g.pipeMaterial,
                          g.flangeStandard,
                          toInt16(g.flangeDn),
                          toSingle(g.flangePressure),
                          toInt16(g.facing),
                          g.standard,
                          toInt16(g.style),
                          toSingle(g.pressureClass),
                          toInt16(g.length),
                          toInt16(g.material),
                          toSingle(g.weight),
                          toSingle(g.shellNozzlePosition),
                          toInt16(g.mounting),
                          g.flangeMaterial,
                          g.spareCode});
    return stored;
}

class UprightGaugeDialog : public GaugeDialog {
public:
    UprightGaugeDialog(const Installation& installation, const std::vector<YmjRec>& gauges, PipeSeries series,
                       int room)
        : GaugeDialog(installation, asTexts(gauges),
                      {"Yymj_Form",
                       "液面计数据输入",
                       "YmjLen_Com",
                       "HELPL",
                       "立式容器.HLP",
                       "com\\ymjdat.dat",
                       {.texts = record_bar::gaugeTexts.withSave("退出!保存当前输入的数据"),
                        .series = series,
                        .frameName = "Frame3",
                        .deleted = record_bar::brightRed}}) {
        arrange();
        mounting.setItems({"筒体左面", "筒体右面"});
        length.onChange = position1.onChange = tabs.onClick = [this] { offerShellNozzle(); };

        bar.check = [this] { return CheckRowFields(); };
        bar.checkAll = [this, room] {
            if (std::ssize(asNumbers(bar.kept())) > room)
                throw Failure(fmt::format("液面计最多只能有 {} 个！", room));
            return true;
        };
        start();
    }

private:
    void arrange() {
        const Fields pipe{{"接管外径 mm", pipeDiameter},
                          {"接管厚度 mm", pipeWall},
                          {"接管伸长度 mm", projection},
                          {"接管材料", pipeMaterial},
                          {named("Label2(8)", "下接管安装  位 置  mm"), shellNozzlePosition}};
        const Fields placement{{"上接管编号", nozzle1},
                               {"下接管编号", nozzle2},
                               {"安装高度 mm", position1},
                               {"安装方位角 mm", position2},
                               {"视图方式", mounting}};
        layout(
            Column{bar.item(),
                   tabs.holding(
                       {{"液面计数据1", Row{Group{"接管参数", pipe}, Group{"液面计参数", gaugeFields()}}},
                        {"液面计数据2", Row{Group{"法兰参数", flangeFields()}, Group{"安装参数", placement}}}}),
                   bottomRow()});

        for (Control& plain : ControlRefs{projection, flangeStandard, pressure, dn, facing, flangeMaterial,
                                          pipeMaterial, mounting})
            prompt.showOnFocus({{plain, ""}});
        prompt.showOnFocus(
            {{nozzle1, "二个字符"},
             {nozzle2, "二个字符"},
             {position1, "上接管至上焊缝或容器法兰密封面的距离"},
             {position2, "北为0度，顺时针方向为正"},
             {pipeDiameter, "此值是标准接管外径,应输入实际值"},
             {pipeWall, "此值是标准厚度,应输入实际值"},
             {weight, "标准液面计可填 0，否则输入实际值"},
             {shellNozzlePosition, "有接管在筒体上时填接管到下封头焊缝线或法兰密封面距离，否则=0"},
             {length, "两液面计接管中心线距离"}});
    }

    bool CheckRowFields() const {
        const auto given = [](const Input& input) { return !input.trimmed().empty(); };
        // The wall is stored as a single, the diameter and the projection in whole millimetres.
        const auto positive = [this](const Input& input) {
            return typedNumber(input.text(), &input == &pipeWall ? Narrowing::Single : Narrowing::Int16) > 0;
        };
        const std::pair<bool, std::string> checks[] = {
            {given(nozzle1), "上接管编号"},         {given(nozzle2), "下接管编号"},
            {given(position1), "接管位置"},         {given(mounting), "视图方式"},
            {given(pressure), "法兰公称压力"},      {given(dn), "法兰公称直径"},
            {given(facing), "法兰密封面型式"},      {given(flangeMaterial), "法兰材料"},
            {positive(pipeDiameter), "接管外径"},   {positive(pipeWall), "接管厚度"},
            {positive(projection), "接管伸出长度"}, {given(pipeMaterial), "接管材料"},
            {given(standard), "液面计标准号"}};
        for (const auto& [passes, field] : checks) {
            if (passes) continue;
            tell("请您正确输入" + field, {"警告信息", Icon::Critical});
            return false;
        }
        return true;
    }
};

} // namespace

std::optional<std::vector<YmjRec>> editUprightGauges(const Installation& installation,
                                                     const std::vector<YmjRec>& gauges, PipeSeries series,
                                                     int room) {
    const auto edited = runEditor<UprightGaugeDialog>(installation, gauges, series, room);
    return edited ? std::optional{asNumbers(*edited)} : std::nullopt;
}

} // namespace korvex::gauges
