#pragma once

#include "parts/hand_off/hand_off.h"
#include "shared/suite/generators.h"

namespace korvex::parts {

/// A support grid in a wider shell lies on I-beams, and has programs of its own.
constexpr int widestStandardGrid = 2400;

/// How a calculation program N is told of its three files.
enum class CalcForm {
    Numbered,       ///< N1.In N1.Out N1.Tdk
    NumberedMarked, ///< N1.In N1.Out _N1.Tdk
    Marked,         ///< N.In N.Out _N.Tdk
    Bare            ///< no arguments; it reads N.in
};

/// The outside programs of one component. In the section [Partek] of Programs.ini, which serves both of our
/// programs, a key is the component's name and a role: `SkirtCalculation`, `SkirtAssembly`.
class ComponentPrograms {
public:
    ComponentPrograms(const Installation& installation, ComponentType type, int ShellDN);

    /// The file in the working directory that is named after the program of this role.
    Path fileOf(std::string_view role, std::string_view ending) const;
    /// It is spelt as on the command line, so the two meet where case matters.
    Path calculationInput(CalcForm form) const;

    // These wait until the program has ended.
    void run(std::string_view role) const;
    void StartCalc(CalcForm form) const;

private:
    std::string key(std::string_view role) const { return component_ + std::string{role}; }
    std::string stem(std::string_view role) const;
    Texts CalcCommandLine(CalcForm form) const;

    Generators generators_;
    Path workDir_;
    std::string component_;
};

} // namespace korvex::parts
