#pragma once

#include "shared/openings/opening_codes.h"
#include "shared/openings/size_table.h"

// What follows from the standard of a manhole or handhole. Nothing here needs a window.

namespace korvex::manholes {

/// Code 1 is also "突面" and code 4 also "环连接面"; facingName tells which.
inline const openings::Codes facingCodes{
    {{"平面", 1}, {"榫槽面", 2}, {"凹凸面", 3}, {"梯形面", 4}, {"突面", 1}, {"环连接面", 4}}};
/// The angle of the side to which the cover opens.
inline const openings::CodeTable<float> openingModes{
    {{"方式一", 90}, {"方式二", 270}, {"方式三", 0}, {"方式四", 180}}};
inline const Texts coverTypes{"A型盖", "B型盖"};
/// The materials of the standards that have no material classes.
inline const Texts plainMaterials{"组合件", "碳钢", "不锈钢"};

inline const openings::PadTable ManHolePadTable{
    {{"150", "300"}, {"250", "480"}, {"400", "680"}, {"450", "760"}, {"500", "840"}, {"600", "980"}}};

/// Where the programs read the standards differently.
struct StandardRules {
    /// A standard whose table rows keep a pressure class in the column of another. Both count from 1.
    struct MovedClass {
        std::string standard;
        int pressureClass = 0, column = 0;
    };
    std::vector<MovedClass> movedClasses;
    /// These standards, like the "JB" ones, have plainMaterials and no gasket. "HG 2" ones also have their
    /// pictures under their former "HGJ" numbers.
    std::string plainSeries = "HG 2";
    /// Whether HG21532-95 is supplied as an assembly, so that its material class cannot be chosen.
    bool hingedHandholeIsAssembly = false;
};

inline const StandardRules sphereStandards{.plainSeries = "HGJ", .hingedHandholeIsAssembly = true};

/// The "HG2" series, the only one with a gasket, a designation and pressures in MPa.
bool hasGasket(std::string_view standard);
bool isPlain(std::string_view standard, const StandardRules& rules);
/// 18 for "HG21518-95".
int StdSerial(std::string_view standard);
bool hasCoverType(std::string_view standard);
std::string pressureCaption(std::string_view standard);
std::string facingName(std::int16_t code, std::string_view standard);

struct MaterialClasses {
    Texts items;
    /// "组合件" is selected and the list disabled.
    bool assembly = false;
};

/// Empty for a standard outside the "HG2" series.
MaterialClasses materialClasses(std::string_view standard, const StandardRules& rules);

/// The standard's own picture, or the general one.
Path StandardPicture(const Installation& installation, std::string_view standard, const StandardRules& rules);

/// The choices of "com\yrskch.dat": standard, then pressure, then diameter, then facing. Each pressure and
/// diameter is looked for in the column of its class; one without a class, in the column used last.
class ManholeSizes {
public:
    ManholeSizes(const Installation& installation, const StandardRules& rules);

    Texts pressures(std::string_view standard) const;
    Texts diameters(std::string_view standard, std::string_view pressure);
    Texts facings(std::string_view standard, std::string_view pressure, std::string_view diameter);

private:
    void findPressureColumn(std::string_view standard, std::string_view pressure);
    bool offersPressure(const openings::SizeRow& row, std::string_view pressure) const;

    openings::SizeRows rows_;
    std::vector<StandardRules::MovedClass> movedClasses_;
    int pressureColumn_ = 0, diameterColumn_ = 0;
};

/// The diameters that a standard has whatever the table says; empty for all but HG21519.
Texts fixedDiameters(std::string_view standard);

} // namespace korvex::manholes
