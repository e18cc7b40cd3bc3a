#include "shared/distributors/pipe_form.h"

#include <fmt/core.h>

namespace korvex::distributors {
namespace {

using P = PipeEntry;
using Rules = std::vector<EntryRule>;

const Rules nameAndFlangeRules{{EntryRule::Filled, &P::number, "请您正确输入编号"},
                               {EntryRule::Filled, &P::standard, "请您正确输入标准号"},
                               {EntryRule::Filled, &P::pressure, "请您正确输入公称压力"},
                               {EntryRule::Filled, &P::dn, "请您正确输入公称直径"},
                               {EntryRule::Filled, &P::facing, "请您正确输入密封面形式"},
                               {EntryRule::Filled, &P::outsideDiameter, outsideDiameterFault}};
const Rules extensionRules{{EntryRule::Filled, &P::distance, "请您正确输入内伸长度"},
                           {EntryRule::WithinShellDiameter, &P::distance, "您所输入的内伸长度超出了筒体直径"}};
const Rules heightRules{{EntryRule::Filled, &P::height, "请您正确输入安装高度"},
                        {EntryRule::WithinShellHeight, &P::height, "您所输入的安装高度超出了筒体高度"}};
const Rules projectionRule{{EntryRule::Filled, &P::projection, "请您输入的接管伸出长度"}};
constexpr const char* padFault = "请检查补强圈数据";

Rules inOrder(std::initializer_list<Rules> groups) {
    Rules rules;
    for (const Rules& group : groups) rules.insert(rules.end(), group.begin(), group.end());
    return rules;
}

const std::vector<Member> keyMembers{&P::number,   &P::standard,  &P::pressure,        &P::dn,
                                     &P::facing,   &P::height,    &P::outsideDiameter, &P::wall,
                                     &P::distance, &P::projection};

const NozzleBox number{"Text1", &P::number, "编号", "", "接管工艺管口编号"},
    azimuth{"Text2", &P::azimuth, "安装方位角", "度", "北为0度，顺时针方向为正"},
    height{"Text3", &P::height, "安装高度", "mm", "从塔底算起"},
    outsideDiameter{"Text4", &P::outsideDiameter, "外径", "mm"}, wall{"Text5", &P::wall, "壁厚", "mm"},
    purpose{"Cmb6", &P::purpose, "用途"}, material{"Cmb7", &P::pipeMaterial, "接管材料"},
    sleeveLength{"Text7", &P::projection, "套管伸出长度", "mm", "见附图"},
    flangeProjection{"Text7", &P::projection, "伸出长度", "mm", "法兰密封面到壳体外壁的长度"},
    noSleeve{"Check1", nullptr, "无套管"};

PipeForm withoutUnits(PipeForm form) {
    for (auto& row : form.nozzle)
        for (NozzleBox& box : row) box.unit.clear();
    return form;
}

PipeForm outletSprayer(const std::string& extensionHint) {
    return {.nozzle = {{number, azimuth, height},
                       {outsideDiameter, wall, noSleeve},
                       {purpose, material},
                       {{"Text6", &P::distance, "喷淋口内伸长度", "mm", extensionHint}, sleeveLength}},
            .padUnit = "mm",
            .checkBox = CheckBoxMeaning::NoSleeve,
            .distance = DistanceProposal::ShellRadius,
            .rules = inOrder({nameAndFlangeRules, extensionRules, heightRules, projectionRule}),
            .keyMembers = keyMembers};
}

PipeForm bentSprayer() {
    PipeForm form = outletSprayer("喷淋口中心到筒体内壁的距离HL");
    form.name = "AWgPlq";
    form.caption = "弯管喷淋器";
    form.picture = "awgplq.Bmp";
    form.tickedPicture = "awgplq2.Bmp";
    form.withoutHint = {"Cmb5", "Check1"};
    return form;
}

PipeForm notchedSprayer() {
    PipeForm form = outletSprayer("喷淋口中心到筒体内壁的距离HT");
    form.name = "AQkPlq";
    form.caption = "缺口喷淋器";
    form.picture = "aQkPlq.Bmp";
    form.tickedPicture = "aQkPlq2.Bmp";
    form.dnList = DnList::NotchedPipe;
    form.assumesFacing = true;
    return form;
}

PipeForm straightDistributor() {
    PipeForm form{.name = "AZgFpq",
                  .caption = "直管分配器",
                  .picture = "dzgfpq2.Bmp",
                  .tickedPicture = "dzgfpq1.Bmp",
                  .nozzle = {{number, azimuth, {"Text3", &P::height, "安装高度H ", "", "从底算起"}},
                             {outsideDiameter, wall, noSleeve},
                             {purpose, material},
                             {{"Text6", &P::distance, "安装距离L", "", "直管中心线与筒体中心线的距离 L"},
                              {"Text10", &P::coefficient, "系数", "", "取值范围：(0.55-0.8), 间隔0.025"},
                              {"Text7", &P::projection, " 套管伸出长度H1", "", "见附图"}}},
                  .checkBox = CheckBoxMeaning::NoSleeve,
                  .startsTicked = false,
                  .distance = DistanceProposal::ShellRadiusAfterBlank,
                  .assumesFacing = true,
                  .rules = inOrder({nameAndFlangeRules, extensionRules, heightRules, projectionRule}),
                  .keyMembers = keyMembers,
                  .deleting = {.all = "您要删除全部喷淋器？", .staysOpen = true},
                  .okCaption = "确认",
                  .cancelCaption = "取消"};
    form.keyMembers.push_back(&P::coefficient);
    return withoutUnits(form);
}

PipeForm tee(const std::string& name, const std::string& caption, const std::string& picture) {
    return withoutUnits(
        {.name = name,
         .caption = caption,
         .picture = picture,
         .nozzle = {{number,
                     azimuth,
                     {"Text3", &P::height, "安装高度", "", "从裙座或塔釜底（无裙座时）到管子中心站的距离"}},
                    {outsideDiameter, wall, {"Cmb10", &P::coefficient, "系数"}},
                    {flangeProjection, material},
                    {purpose, {"Text6", &P::distance, "安装距离", "", "喷淋口中心到筒体内壁的距离"}}},
         .withoutHint = {"Command6", "Command5", "Command3", "Command2"},
         .tabOrder = {"List1", "Cmb1", "Cmb10", "Cmb4", "Cmb2", "Cmb3", "Cmb5"},
         .dnList = DnList::Tee,
         .assumesFacing = true,
         .pad = {.typesStandardPadsOnly = true, .hidesType = true, .unfinishedIsNone = true},
         .rules = inOrder({nameAndFlangeRules, heightRules, projectionRule}),
         .keyMembers = keyMembers,
         .deleting = {.one = "您要删除这个分配器吗？", .all = "您要删除全部分配器？", .staysOpen = true}});
}

PipeForm tee4() {
    PipeForm form = tee("ATxf4Plq", "T型分配器4", "CLbj54.Bmp");
    form.duplicateAtOk = " 已经存在相同编号的直管型分配器";
    form.deleting.all = "您要删除全部分配器吗？";
    form.deleting.staysOpen = false;
    return form;
}

PipeForm tee6() {
    PipeForm form = tee("ATxf6Plq", " T型分配器6", "CLbj56.Bmp");
    for (int thousandths = 500; thousandths <= 700; thousandths += 25)
        form.coefficients.push_back(fmt::format("0.{}", thousandths));
    return form;
}

PipeForm showerHead() {
    return {.name = "ALptPlq",
            .caption = "莲蓬头",
            .picture = "CLbj19.Bmp",
            .nozzle = {{number, azimuth, height},
                       {outsideDiameter, wall, flangeProjection},
                       {purpose, material, {"Text11", &P::inletPressure, "进口压力", "MPa"}},
                       {{"Text12", &P::holeDiameter, "开孔直径", "mm"},
                        {"Text13", &P::holeCount, "开孔个数"},
                        {"Text10", &P::sprayAngle, "喷淋角度", "度"}},
                       {{"Check1", nullptr, "筒体内无法兰连接"}}},
            .padUnit = "mm",
            .checkBox = CheckBoxMeaning::NoInnerJoint,
            .typedDnProposes = true,
            .pad = {.typesStandardPadsOnly = true},
            .rules = inOrder({nameAndFlangeRules,
                              heightRules,
                              {{EntryRule::NonZeroWithPad, &P::padThickness, padFault}},
                              projectionRule})};
}

PipeForm straightSprayer() {
    return {.name = "AZgPlq",
            .caption = "直管喷淋器",
            .picture = "azgplq.Bmp",
            .tickedPicture = "azgplq2.Bmp",
            .nozzle = {{number, azimuth, height},
                       {outsideDiameter, wall, noSleeve},
                       {purpose, material, sleeveLength},
                       {{"Text11", &P::holeDiameter, "小孔直径", "mm"},
                        {"Text6", &P::holeCount, "小孔个数"},
                        {"Text10", &P::holeSpacing, "小孔间距", "mm"}}},
            .padUnit = "mm",
            .withoutHint = {"Command5", "Command3", "Command2"},
            .checkBox = CheckBoxMeaning::NoSleeve,
            .untrimmed = {&P::holeDiameter, &P::holeCount, &P::holeSpacing},
            .dnList = DnList::StraightSprayer,
            .pad = {.typesStandardPadsOnly = true, .hidesType = true},
            .rules = inOrder({nameAndFlangeRules, heightRules, projectionRule}),
            .cancelAsks = true};
}

PipeForm bottomPipe() {
    return withoutUnits(
        {.name = "Dtdwg_F",
         .caption = "塔底弯管",
         .picture = "dtdwg.Bmp",
         .nozzle =
             {{number, azimuth, {"Text3", &P::height, "安装高度Ly", "", "水平管子中心至封头环缝线的距离"}},
              {outsideDiameter, wall},
              {purpose, {"Cmb7", &P::pipeMaterial, "材料"}},
              {{"Text6", &P::distance, "弯管长度Lx", "", "弯管法兰中心到封头中心的距离"},
               {"Text7", &P::bendRadius, "弯曲半径R"},
               {"Text10", &P::mountingRadius, "安装半径Lr", "", "弯管中心（与封头连接处）到筒体中心线的距离"}}},
         .dnList = DnList::WholeStandard,
         .typedDnProposes = true,
         .pad = {.allOrNothing = true},
         .rules = inOrder({{{EntryRule::FilledWithPad, &P::padThickness, padFault}},
                           nameAndFlangeRules,
                           {{EntryRule::Filled, &P::distance, "请您正确输入弯管长度"},
                            {EntryRule::WithinShellDiameter, &P::distance, "您所输入的弯管长度超出了筒体直径"}},
                           heightRules,
                           {{EntryRule::Filled, &P::bendRadius, "请您正确输入弯曲半径"}}}),
         .duplicate = " 已经存在相同编号的塔底弯管",
         .deleting = {.one = "您要删除这个塔底弯管吗？", .all = "您要删除全部塔底弯管吗？"},
         .canAdd = false,
         .cancelAsks = true});
}

} // namespace

std::string withUnit(const std::string& caption, const std::string& unit) {
    return unit.empty() ? caption : caption + "  " + unit;
}

PipeForm formOf(PipeKind kind) {
    switch (kind) {
    case PipeKind::BentSprayer: return bentSprayer();
    case PipeKind::NotchedSprayer: return notchedSprayer();
    case PipeKind::StraightDistributor: return straightDistributor();
    case PipeKind::Tee4: return tee4();
    case PipeKind::Tee5: return tee("ATxf5Plq", "T型分配器5", "CLbj55.Bmp");
    case PipeKind::Tee6: return tee6();
    case PipeKind::ShowerHead: return showerHead();
    case PipeKind::StraightSprayer: return straightSprayer();
    case PipeKind::BottomPipe: break;
    }
    return bottomPipe();
}

} // namespace korvex::distributors
