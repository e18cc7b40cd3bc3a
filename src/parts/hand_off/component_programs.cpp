#include "parts/hand_off/component_programs.h"

namespace korvex::parts {
namespace {

constexpr std::string_view calculation = "Calculation";

std::string componentName(ComponentType type, int ShellDN) {
    using enum ComponentType;
    const std::pair<ComponentType, const char*> names[] = {
        {WeldDetail, "WeldDetail"},
        {BentSprayer, "BentSprayer"},
        {NotchedSprayer, "NotchedSprayer"},
        {StraightSprayer, "StraightSprayer"},
        {MultiPipeSprayer, "MultiPipeSprayer"},
        {ShowerHead, "ShowerHead"},
        {SupportGrid, ShellDN <= widestStandardGrid ? "SupportGrid" : "LargeGrid"},
        {HoldDownPlate, "HoldDownPlate"},
        {DistributorPlate, "DistributorPlate"},
        {Skirt, "Skirt"},
        {Demister, "Demister"},
        {StraightDistributor, "StraightDistributor"},
        {SideDowncomerTray, "SideTray"},
        {CentreDowncomerTray, "CentreTray"},
        {OnePieceTray, "OnePieceTray"},
        {Tee1, "Tee1"},
        {Tee2, "Tee2"},
        {Tee3, "Tee3"},
        {Tee4, "Tee4"},
        {Tee5, "Tee5"},
        {Tee6, "Tee6"},
        {BottomPipe, "BottomPipe"}};
    for (const auto& [named, name] : names)
        if (named == type) return name;
    return {};
}

} // namespace

ComponentPrograms::ComponentPrograms(const Installation& installation, ComponentType type, int ShellDN)
    : generators_(installation, "Partek"), workDir_(installation.WorkDir),
      component_(componentName(type, ShellDN)) {}

Path ComponentPrograms::fileOf(std::string_view role, std::string_view ending) const {
    return workDir_ / stem(role) + ending;
}

Path ComponentPrograms::calculationInput(CalcForm form) const {
    return form == CalcForm::Bare ? fileOf(calculation, ".in") : workDir_ / CalcCommandLine(form).front();
}

void ComponentPrograms::run(std::string_view role) const {
    generators_.run(key(role));
}

void ComponentPrograms::StartCalc(CalcForm form) const {
    generators_.run(key(calculation), CalcCommandLine(form));
}

std::string ComponentPrograms::stem(std::string_view role) const {
    return Path{generators_.setting(key(role))}.stem();
}

Texts ComponentPrograms::CalcCommandLine(CalcForm form) const {
    if (form == CalcForm::Bare) return {};
    const std::string name = stem(calculation) + (form == CalcForm::Marked ? "" : "1");
    return {name + ".In", name + ".Out", (form == CalcForm::Numbered ? "" : "_") + name + ".Tdk"};
}

} // namespace korvex::parts
