#include "shared/internals/tee_distributors.h"

#include "shared/distributors/size_tables.h"
#include "shared/internals/feed_pipe_editor.h"
#include "shared/internals/tee_index.h"
#include "shared/suite/stored_choice.h"

#include <fmt/core.h>

namespace korvex::internals {
namespace {

using Tee = TeeDistributor;

struct Variant {
    int kind;
    std::string name, caption, picture;
    bool hasInletAngle = true, pressuresFollowFacing = true;
    std::string distanceHint = "管子中心线到受液盘的距离";
};

const Variant first{1, "CLbj51", "T型分配器1", "CLbj51.Bmp"};
const Variant second{2, "CLbj51", "T型分配器2", "CLbj52.Bmp"};
const Variant third{3, "CLbj53", "T型分配器3", "CLbj53.Bmp", false, false, "管子中心]线到受液盘的距离"};

constexpr DiameterRange diameters{400, 3000};

std::string teeLine(int number, std::string_view mark, std::string_view dn, std::string_view height) {
    return fmt::format("{}  {}  {}  {}", number, mark, dn, trim(height));
}

class TeeDistributorEditor final : public FeedPipeEditor<Tee> {
public:
    TeeDistributorEditor(const Installation& installation, const Context& context, const Variant& variant,
                         const std::vector<Tee>& entries)
        : FeedPipeEditor(installation,
                         {.name = variant.name,
                          .caption = variant.caption,
                          .numberLabel = "Lbj51Xh",
                          .numberPrefix = "当前序号：",
                          .spacing = FaultSpacing::Close,
                          .refusal = diameters.refusal(context.ShellDN, variant.caption)},
                         context, Counts::Never),
          variant(variant), coefficients(LoadTfpqIdx(installation, variant.kind, context.ShellDN)) {
        layOut();
        picture.load(installation.picture(variant.picture));
        for (const TeeCoefficient& entry : coefficients) coefficient.add(entry.text);
        bind({{&Tee::coefficient, coefficient, Counts::IfNotZero, Shows::OfferedOnly},
              {&Tee::distance, distance}});
        if (variant.hasInletAngle) bind({{&Tee::inletAngle, inletAngle}});
        giveHints();

        if (!variant.pressuresFollowFacing) facing.onClick = {};
        coefficient.onClick = byDesigner([this] {
            EnableByCoefficient();
            offerDiameters();
        });
        dn.onClick = byDesigner([this] { followDn(); });
        padDiameter.onLostFocus = [this] { SetBqqXS(padDiameter, grooveType); };

        open(withPadDiameters(entries), {height, distance, mark, azimuth, inletAngle});
        also(list.onClick, [this] { grooveType.setEnabled(!isOwnSize(padDiameter)); });
    }

private:
    void layOut() {
        const bool ownFrame = variant.hasInletAngle;
        const Column placing{Group{"", Fields{{"系数C", coefficient}}, "P5Frame"}.onlyIf(ownFrame),
                             Group{"安装尺寸",
                                   Fields{{"系数C", Item{coefficient}.onlyIf(!ownFrame)},
                                          {"安装高度", height, "mm"},
                                          {"安装距离", distance, "mm"},
                                          {"安装方位角", azimuth, "度"},
                                          {"入口方向", Item{inletAngle}.onlyIf(variant.hasInletAngle), "度"}},
                                   "P4Frame"}};
        const Group flange{"管法兰",
                           Fields{{"标准号", standard},
                                  {"密封面型式", facing},
                                  {"公称压力", pressure},
                                  {"公称直径", dn},
                                  {"材料", flangeMaterial}},
                           "P2Frame"};
        const Group pipe{"接管",
                         Fields{{"编号", mark},
                                {"用途", purpose},
                                {"材料", pipeMaterial},
                                {"外径", pipeDiameter, "mm"},
                                {"壁厚", pipeWall, "mm"},
                                {"接管伸出筒体长度", projection, "mm"}},
                         "P1Frame"};
        arrange(Group{"", Table{{placing, flange}, {pipe, padGroup("P3Frame")}}, "Lbj51Frame"}, hint);
    }

    void giveHints() {
        explain(hint, {{coefficient, "系数C = 塔盘堰长/塔径 "},
                       {height, "从裙座底或塔釜底（无裙座时）到管子中心线的距离"},
                       {distance, variant.distanceHint},
                       {inletAngle, "管子入口方向与塔中心线的夹角"},
                       {azimuth, "北为0度，顺时针方向为正"},
                       {projection, "法兰密封面到壳体外壁的长度"},
                       {mark, "接管工艺管口编号"}});
        for (Control& control : ControlRefs{mark, standard, pressure, facing, flangeMaterial, pipeMaterial,
                                            purpose, padMaterial, grooveType})
            control.onGotFocus = [this] {
                if (!hasCoefficient()) hint.setText("请输入系数C，否则管法兰公称直径等相关数据将无法输入。");
            };
    }

    bool hasCoefficient() const { return coefficient.index() >= 0; }

    void EnableByCoefficient() {
        setEnabled({dn, pipeDiameter, pipeWall, padDiameter, padThickness}, hasCoefficient());
    }

    void offerDiameters() override {
        const std::string earlier = dn.text();
        const Texts all = flanges.standard().allDiameters();
        dn.setItems(hasCoefficient() ? FilterTfpqDg(all, entryAt(coefficients, coefficient.index())) : all);
        if (selectNumber(dn, earlier)) return;
        for (Input* input :
             std::initializer_list<Input*>{&pipeDiameter, &pipeWall, &padDiameter, &padThickness, &padMaterial})
            input->setText("");
    }

    void followDn() {
        proposePipe(dn, pipeDiameter, pipeWall);
        FillBqqDg(standardPad(dn.text()), padDiameter, padThickness, grooveType);
        SetBqqXS(padDiameter, grooveType);
    }

    std::string standardPad(std::string_view nozzleDn) const override {
        return distributors::GetBqqD(flanges.installation(), nozzleDn);
    }

    void show(const Tee& entry) override {
        // The coefficient picks the row of the distributor's table.
        showOffered(coefficient, entry.coefficient);
        EnableByCoefficient();

        // The catalogue's groove types are on offer until a DN has been chosen.
        const bool untouched = isBlank(entry.dn) && isBlank(entry.grooveType);
        const bool fromCatalogue = untouched || indexOf(catalogue::padTypes, trim(entry.grooveType)) >= 0;
        grooveType.setItems(fromCatalogue ? catalogue::padTypes : grooveForms);

        Tee shown = entry;
        if (untouched) shown.grooveType = grooveType.item(0);
        FeedPipeEditor::show(shown);

        // The pressure may have been chosen from the list of another facing.
        if (pressure.index() < 0 && !isBlank(entry.pressure) && !variant.pressuresFollowFacing) {
            pressure.add(trim(entry.pressure));
            pressure.select(pressure.count() - 1);
        }
    }

    void derive(Tee& entry) const override {
        if (!entry.facing.empty()) entry.facingCode = facingCodeOf(facing, entry.facingCode);
    }

    FaultList check(const Tee& entry) const override { return checkTeeDistributor(entry, context); }
    std::string line(int number, const Tee& entry) const override {
        return teeLine(number, entry.mark, entry.dn, entry.height);
    }
    std::string firstLine(int number, const Tee& entry) const override {
        return teeLine(number, left(entry.mark, 4), left(entry.dn, 4), entry.height);
    }

    const Variant& variant;
    const TfpqTable coefficients;
    PickList coefficient{this, "Ctp"}, inletAngle{this, "InAlf", Texts{"0", "30", "45", "60", "90"}};
    TextBox distance{this, "H1"};
    HintPanel hint{this, "myHelp", 1};
};

} // namespace

FaultList checkTeeDistributor(const TeeDistributor& distributor, const Context& context) {
    FaultList faults;
    faults.needText(distributor.coefficient, ". 系数C");
    faults.needText(distributor.mark, ". 接管编号");
    faults.needPositive(distributor.height, ". 安装高度");
    faults.needPositive(distributor.distance, ". 安装距离");
    faults.needBelowTop(distributor.height, context.ShellHeight);
    faults.needNumber(distributor.azimuth, ". 安装方位角");
    faults.needText(distributor.standard, ". 管法兰标准号");
    faults.needPositive(distributor.pressure, ". 管法兰公称压力");
    faults.needPositive(distributor.dn, ". 管法兰公称直径");
    faults.needPositive(distributor.pipeDiameter, ". 接管外径");
    faults.needPositive(distributor.pipeWall, ". 接管壁厚");
    faults.needPositive(distributor.projection, ". 接管伸出筒体长度");
    faults.needWholePad(distributor.padDiameter, distributor.padThickness);
    return faults;
}

Edited<TeeDistributor> editTeeDistributors(const Installation& installation, const Context& context,
                                           int LbjKind, const std::vector<TeeDistributor>& entries) {
    const Variant& variant = LbjKind == 1 ? first : LbjKind == 3 ? third : second;
    return runEditor<TeeDistributorEditor>(installation, context, variant, entries);
}

} // namespace korvex::internals
