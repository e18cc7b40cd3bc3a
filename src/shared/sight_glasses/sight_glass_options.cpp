#include "shared/sight_glasses/sight_glass_options.h"

namespace korvex::sight_glasses {
namespace {

using namespace openings;

/// `family` begins the names of the pictures.
Places placesOf(Limits limits, const ByPlace<Texts>& views, const std::string& family) {
    return {.limits = limits,
            .views = views,
            .shellPositionCaption = "安装位置 H",
            .pictures = {.position = {family + "3.bmp", family + "1.bmp"},
                         .azimuth = {family + "2.bmp", family + "2.bmp"}}};
}

SightGlassOptions uprightVessel() {
    return {.places = placesOf({.shell = 2, .heads = 2}, uprightViewChoices, "ylspic"),
            .listGap = " ",
            .angleLabel = "安装角度 A",
            .azimuthLabel = "安装方位角B",
            .datumHint = hints::fromTopSeam};
}

} // namespace

SightGlassOptions towerSightGlasses() {
    return {.places = placesOf({.shell = 10, .heads = 2}, towerViewChoices, "ytspic"),
            .datumHint = "裙座：以基础为基准，耳式支座：以下封头焊缝线为基准"};
}

SightGlassOptions agitatedVesselSightGlasses() {
    SightGlassOptions options = uprightVessel();
    options.places.locations = {"封头"};
    options.places.limits.shell = 0;
    return options;
}

SightGlassOptions verticalVesselSightGlasses() {
    SightGlassOptions options = uprightVessel();
    options.places.views.shell = towerViewChoices.shell;
    options.hintsOnFocus = true;
    return options;
}

SightGlassOptions horizontalVesselSightGlasses(const Walls& walls) {
    Places places = placesOf({.shell = 2, .heads = 4, .eachHead = 2}, horizontalViewChoices, "ywspic");
    places.locations = horizontalLocations;
    places.viewCodes = horizontalViews;
    places.shellPositionCaption = "安装位置 L";
    places.pictures.azimuth = {.shell = "ytspic2.bmp", .head = "ylspic2.bmp"};
    places.walls = walls;
    return {.places = places, .datumHint = hints::fromLeftSeam, .picturesLocation = true, .shortTexts = true};
}

} // namespace korvex::sight_glasses
