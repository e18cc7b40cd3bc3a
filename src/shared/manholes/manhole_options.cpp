#include "shared/manholes/manhole_options.h"

namespace korvex::manholes {
namespace {

using namespace openings;

// Functions rather than constants, so that a program's constant profile may hold its options.

StandardRules standardRules(bool movesJb581) {
    StandardRules rules{{{"JB590-79", 6, 2}}};
    if (movesJb581) rules.movedClasses.push_back({"JB581-79", 5, 4});
    return rules;
}

ManholeWording towerWording() {
    return {.windowName = "YManHole_Form",
            .listPrefix = "cmb",
            .showList = "显示已输入人孔内容",
            .heading = "编号  标准号  压力 直径",
            .facing = "密 封  面",
            .manholeHeight = "人孔伸出筒体长度     mm",
            .padMaterial = "材 料",
            .gasketFrame = "垫片",
            .gasketName = "名 称",
            .gasketType = "型 式",
            .crowdedHandhole = "人孔"};
}

ManholeWording vesselWording() {
    return {.windowName = "ymanhole_Form",
            .listPrefix = "Cmb",
            .showList = "  显示已输入人孔内容",
            .heading = "编号 标准号 压力 直径",
            .facing = "密 封  面  ",
            .manholeHeight = "人孔高度 mm",
            .padMaterial = "材    料",
            .gasketFrame = "垫  片",
            .gasketName = "名   称",
            .gasketType = "型   式",
            .crowdedHandhole = "手孔"};
}

ByPlace<std::string> uprightAngleHints() {
    return {"与壳体法线的夹角,顺时针方向为正,逆时针方向为负",
            "与中心线的夹角,顺时针方向为正,逆时针方向为负,法向1"};
}

/// `family` begins the names of the pictures.
Places placesOf(Limits limits, const ByPlace<Texts>& views, const std::string& family) {
    return {.limits = limits,
            .views = views,
            .shellPositionCaption = "安装位置 R",
            .pictures = {.position = {family + "11.bmp", family + "1.bmp"},
                         .azimuth = {family + "2.bmp", family + "2.bmp"}}};
}

} // namespace

ManholeOptions towerManholes(ManHoleKind kind) {
    const std::string datum = "裙座：以基础为基准，耳式支座：以下焊缝线为基准";
    return {.kind = kind,
            .places = placesOf({.shell = 20, .heads = 2}, towerViewChoices, "ytpic"),
            .standards = standardRules(true),
            .designation = towerDesignation,
            .wording = towerWording(),
            .hints = {.position = {datum, datum}},
            .keepsMaterial = true,
            .picksSoleDiameterFirst = true,
            .placesOfferedOnly = true};
}

ManholeOptions agitatedVesselManholes(ManHoleKind kind) {
    Places places = placesOf({.shell = 1, .heads = 1}, uprightViewChoices, "ylpic");
    places.locations = {"封头"};
    return {.kind = kind,
            .places = places,
            .standards = standardRules(false),
            .designation = agitatedDesignation,
            .wording = vesselWording(),
            .hints = {.position = {hints::fromTopSeam, hints::fromTopSeam}, .angle = uprightAngleHints()}};
}

ManholeOptions verticalVesselManholes(ManHoleKind kind) {
    return {.kind = kind,
            .places = placesOf({.shell = 2, .heads = 1}, uprightViewChoices, "ylpic"),
            .standards = standardRules(true),
            .designation = vesselDesignation,
            .wording = vesselWording(),
            .hints = {.onFocus = true,
                      .clearing = ManholeHints::Clearing::BackgroundAndCommands,
                      .position = {.shell = hints::fromTopSeam},
                      .angle = uprightAngleHints()}};
}

ManholeOptions horizontalVesselManholes(ManHoleKind kind, const Walls& walls) {
    Places places = placesOf({.shell = 2, .heads = 4, .eachHead = 2}, horizontalViewChoices, "ywpic");
    places.locations = horizontalLocations;
    places.viewCodes = horizontalViews;
    places.walls = walls;
    return {.kind = kind,
            .places = places,
            .standards = standardRules(false),
            .designation = vesselDesignation,
            .wording = vesselWording(),
            .hints = {.onFocus = true,
                      .clearing = ManholeHints::Clearing::Nothing,
                      .position = {.shell = hints::fromLeftSeam}},
            .extraFixedCover = "HG 21595-1999",
            .picksSoleDiameterFirst = true,
            .helpFile = "卧式容器.HLP"};
}

} // namespace korvex::manholes
