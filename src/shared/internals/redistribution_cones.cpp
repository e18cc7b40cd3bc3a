#include "shared/internals/redistribution_cones.h"

#include "shared/internals/list_editor.h"

#include <fmt/core.h>

#include <map>

namespace korvex::internals {
namespace {

constexpr DiameterRange diameters{400, 4000};
constexpr int typesOffered = 5;

const std::map<std::string, std::string> typeHints{{"1", "焊接连接 "},
                                                   {"2", "支承圈连接，锥体无小孔 "},
                                                   {"3", "支承圈连接，锥体有小孔"},
                                                   {"4", "支承圈连接，锥体有孔管 "}};

class ConeEditor final : public ListEditor<ConeRec> {
public:
    ConeEditor(const Installation& installation, const Context& context, const std::vector<ConeRec>& cones)
        : ListEditor({.name = "Zfpza",
                      .caption = " 再分配锥",
                      .numberLabel = "FpzXh",
                      .listCaption = "已选分配锥",
                      .listHeading = "序号      H",
                      .faultSubject = "",
                      .refusal = diameters.refusal(context.ShellDN, "")},
                     context) {
        arrange(Column{Group{"", Fields{{"安装高度 H  (mm)", height},
                                        {"分配锥型式", type},
                                        {"分配锥高度 h(mm)", coneHeight},
                                        {"锥角 (度)", angle},
                                        {"大端直径 D(mm)", largeDiameter},
                                        {"开孔直径Φ(mm)", holeDiameter},
                                        {"开孔个数", holes},
                                        {"孔管厚度(mm)", pipeThickness}}},
                       Group{"材料", Fields{{"分配锥材料", coneMaterial}, {"孔管材料", pipeMaterial}}}},
                hint);

        picture.load(installation.picture("dzfpz.Bmp"));
        Texts types = filledEntries(installation, "Tq\\dzfpz.Dat");
        types.resize(typesOffered);
        type.setItems(types);
        coneMaterial.setItems(filledLines(installation, plateMaterials));
        pipeMaterial.setItems(filledLines(installation, "Com\\MatName3.Txt"));

        bind({{&ConeRec::height, height},
              {&ConeRec::coneHeight, coneHeight},
              {&ConeRec::angle, angle},
              {&ConeRec::largeDiameter, largeDiameter},
              {&ConeRec::holeDiameter, holeDiameter},
              {&ConeRec::holes, holes},
              {&ConeRec::pipeThickness, pipeThickness},
              {&ConeRec::type, type},
              {&ConeRec::coneMaterial, coneMaterial, Counts::IfNotBlank},
              {&ConeRec::pipeMaterial, pipeMaterial, Counts::IfNotBlank}});
        giveHints();
        open(cones, {height});
    }

private:
    void giveHints() {
        hint.showOnFocus({{height, "从底算起"},
                          {holeDiameter, "'"},
                          {largeDiameter, ""},
                          {angle, ""},
                          {holes, ""},
                          {pipeThickness, ""}});
        coneHeight.onClick = angle.onClick = [this] { hint.setText(" "); };
        type.onClick = type.onGotFocus = [this] { explainType(); };
    }

    void explainType() {
        if (const auto found = typeHints.find(type.text()); found != typeHints.end())
            hint.setText(found->second);
    }

    void show(const ConeRec& cone) override {
        ListEditor::show(cone);
        explainType();
    }

    // A stored type that the table does not offer is shown as it is and kept.
    void derive(ConeRec& cone) const override {
        if (!cone.type.empty() && type.index() < typesOffered) cone.type = numberText(type.index() + 1);
    }

    FaultList check(const ConeRec& cone) const override { return checkCone(cone, context); }
    std::string line(int number, const ConeRec& cone) const override {
        return fmt::format("  {}   {}", number, trim(cone.height));
    }

    TextBox height{this, "H1"}, coneHeight{this, "Fpzgd"}, angle{this, "zj"}, largeDiameter{this, "Ddzj"};
    TextBox holeDiameter{this, "Kkzj"}, holes{this, "kkgs"}, pipeThickness{this, "kghd"};
    PickList type{this, "Fpzgg1"};
    ComboBox coneMaterial{this, "FpzMat"}, pipeMaterial{this, "KgMat"};
    HintPanel hint{this, "Tsnr", 1};
};

} // namespace

FaultList checkCone(const ConeRec& cone, const Context& context) {
    FaultList faults;
    faults.needHeight(cone.height, context.ShellHeight);
    faults.needPositive(cone.coneHeight, ". 分配锥高度");
    faults.needPositive(cone.angle, ". 锥角");
    faults.needPositive(cone.largeDiameter, ". 大端直径");
    faults.needText(cone.type, ". 分配锥型式");
    return faults;
}

Edited<ConeRec> editCones(const Installation& installation, const Context& context,
                          const std::vector<ConeRec>& cones) {
    return runEditor<ConeEditor>(installation, context, cones);
}

} // namespace korvex::internals
