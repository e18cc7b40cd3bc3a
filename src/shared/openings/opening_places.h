#pragma once

#include "shared/openings/opening_codes.h"

namespace korvex::openings {

/// Something that depends on whether an opening is on the shell or on a head.
template <class Value>
struct ByPlace {
    Value shell{}, head{};

    const Value& at(std::string_view location) const { return isShell(location) ? shell : head; }
};

struct Wall {
    float thickness = 0;
    std::string material;
};

/// The walls of a vessel, from its main data.
using Walls = ByPlace<Wall>;

/// The most openings that a project has records for.
struct Limits {
    int shell = 0;
    /// On all heads together, and on any one of them.
    int heads = 0, eachHead = 2;
};

/// The names of the pictures that explain where an opening lies.
struct PlacePictures {
    ByPlace<std::string> position, azimuth;
};

/// Where a piece of equipment can have openings, and how the dialogs speak of it.
struct Places {
    Texts locations{"封头", "筒体"};
    Limits limits;
    Codes viewCodes = uprightViews;
    ByPlace<Texts> views;
    std::string shellPositionCaption;
    PlacePictures pictures;
    /// A pad is proposed like the wall that it lies on. Without them, its thickness and material start empty.
    std::optional<Walls> walls;
};

inline const Texts horizontalLocations{"左封头", "右封头", "筒体"};
inline const ByPlace<Texts> towerViewChoices{{"筒体左面", "筒体右面"}, {"封头左面", "封头右面"}};
inline const ByPlace<Texts> uprightViewChoices{{"筒体左面", "筒体右面", "筒体中心", "画节点图"},
                                               {"封头左面", "封头右面", "画节点图"}};
inline const ByPlace<Texts> horizontalViewChoices{{"筒体上面", "筒体下面"}, {"封头上面", "封头下面"}};

namespace hints {
inline const std::string number = "输入字符";
inline const std::string fromTopSeam = "以上焊缝线或上法兰密封面为基准";
inline const std::string fromLeftSeam = "以左焊缝线或左法兰密封面为基准";
inline const ByPlace<std::string> angle{"与筒体法线的夹角，顺时针方向为正，逆时针方向为负",
                                        "与中心线的夹角，顺时针方向为正，逆时针方向为负，法向填1"};
inline const std::string azimuth = "北为0度，顺时针方向为正";
inline const std::string padDiameter = "0 无补强圈";
inline const std::string padThickness = "有补强圈时须填具体值";
} // namespace hints

} // namespace korvex::openings
