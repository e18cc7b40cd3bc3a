#pragma once

#include "shared/suite/installation.h"

#include <cstdint>
#include <optional>

namespace korvex::parts {

// What the outside caller, Partek and Partova leave for each other in the working directory.

constexpr std::string_view requestFile = "Temp.Txt", resultFile = "CLbjxx.ok", scriptFile = "TZq.scr";

/// The numbers by which the caller names a component. Any other number is no component.
enum class ComponentType : std::int16_t {
    WeldDetail = 12,
    BentSprayer,
    NotchedSprayer,
    StraightSprayer,
    MultiPipeSprayer,
    ShowerHead = 19,
    SupportGrid,
    HoldDownPlate,
    DistributorPlate,
    InjectionPlate = 24,
    Skirt,
    Demister,
    StraightDistributor = 46,
    SideDowncomerTray,
    CentreDowncomerTray,
    SinglePassTray,
    OnePieceTray,
    Tee1,
    Tee2,
    Tee3,
    Tee4,
    Tee5,
    Tee6,
    SealPan,
    BottomPipe
};

constexpr bool isTee(ComponentType type) {
    return type >= ComponentType::Tee1 && type <= ComponentType::Tee6;
}

/// Tells why the program cannot run.
void tellStop(std::string_view reason);
/// Reads the start-up file and makes the working directory current. Nothing, after a message, without it.
std::optional<Installation> enterWorkDir();
/// False after a message if the file is missing.
bool requireDataFile(const Path& file);

/// What the caller asks for.
struct Request {
    ComponentType type{};
    std::string DrawingName;
};

Request readRequest(const Path& workDir);
void writeRequest(const Path& workDir, const Request& request);

/// What Partek has done.
struct Result {
    /// 1 if the component's files were written, else 0.
    int ItemCount = 0;
    ComponentType type{};
};

/// Without the file, nothing has been entered.
Result readResult(const Path& workDir);
void writeResult(const Path& workDir, const Result& result);

/// "CLbjxx.25": the one stored item of a type, a field a line.
Path ComponentDataFile(const Path& workDir, ComponentType type);
/// Its first lines, whole but trimmed. Nothing without the file; fails if it is shorter.
std::optional<Texts> readComponentData(const Path& workDir, ComponentType type, std::size_t lineCount);

} // namespace korvex::parts
