#pragma once

#include "forms/messages.h"

#include <array>

namespace korvex::exchangers {

// Where the programs' editors differ beyond the construction of their projects. The defaults are those of
// the horizontal exchanger with plain tubesheets; variants.h has each program's own.

inline const BoxStyle plainBox{};
inline const BoxStyle informationBox{.icon = Icon::Information};
inline const BoxStyle untitledInformationBox{"", Icon::Information};

struct MainParametersOptions {
    std::string supportsCaption = "设置支座或支腿", feedSideCaption = "进料管箱在左侧";
    std::string firstGradeCaption = "Ⅰ级";
    bool offersSlideWays = false;
    /// Hides the length, the supports and the impingement plate, which keep their stored values.
    bool bundleOnly = false;
};

struct ShellOptions {
    BoxStyle refusal = informationBox;
};

struct ChannelOptions {
    BoxStyle refusal = untitledInformationBox;
    std::string coverMaterials = "com\\Matname6.txt";
    /// Whether the feed channel's arrows also say where the weld details are entered.
    bool pointsToWeldMenu = false;
    /// Takes the place of the program's help file.
    std::optional<std::string> helpFile;
};

/// How the name of the tube-layout file gets into the tubesheet editor.
enum class PatFileEntry {
    Shown,  ///< it cannot be changed
    Chosen, ///< with a file dialog
    Typed   ///< or chosen; OK insists on a name, and the runs are offered if that file exists
};

/// What OK says about an empty name that it accepts.
struct EmptyNameNotice {
    std::string text = "请输入布管板图文件名称";
    BoxStyle style = informationBox;
    bool evenIfRefused = true;
    /// A name like ".pat" is emptied first.
    bool coversBareExtension = false;
};

struct TubesheetOptions {
    BoxStyle refusal = untitledInformationBox;
    PatFileEntry patFile = PatFileEntry::Shown;
    EmptyNameNotice emptyName;
    std::string countLabel = "换热管总数", pitchLabel = "换热管间距  mm";
    bool trimsStandards = false;
};

/// One of the two sides on which the first baffle may lie.
struct FirstBaffleChoice {
    std::string caption;
    /// By BaffleCutOrientation.
    std::array<std::string, 2> sketches;
};

struct BaffleOptions {
    BoxStyle refusal = untitledInformationBox;
    std::string positionLabel = "左端第一块折流板位置 mm", positionFault = "第一块折流板位置错";
    /// For FirstBaffleSide 1 and -1.
    std::array<FirstBaffleChoice, 2> firstSides{{{"左端第一块折流板在上边", {"ehq17s.bmp", "ehq17.bmp"}},
                                                 {"左端第一块折流板在下边", {"ehq16S.bmp", "ehq16.bmp"}}}};
    /// The spacings are listed afresh when the count loses the focus too, not only when it changes.
    bool refreshesOnLeavingCount = true;
};

struct TieRodOptions {
    BoxStyle refusal = untitledInformationBox;
};

struct ImpingementPlateOptions {
    BoxStyle refusal = untitledInformationBox;
};

struct ExpansionJointSketches {
    std::string general = "ehq42.bmp", drainOnly = "ehq23.bmp";
    /// By ShellFlowRightToLeftFlag.
    std::array<std::string, 2> sleeveOnly{"ehq20.bmp", "ehq19.bmp"}, sleeveAndDrain{"ehq22.bmp", "ehq21.bmp"};
};

struct ExpansionJointOptions {
    BoxStyle refusal = untitledInformationBox;
    std::string flowCaption = "壳程物料由右向左";
    ExpansionJointSketches sketches;
};

struct SlideWayOptions {
    /// While the width is 0, only SlideWaySwitch opens the slide ways' fields.
    bool lockedWithoutWidth = false;
};

struct EditorOptions {
    /// Without one, the help buttons do nothing.
    std::string helpFile = "固定管板.HLP";
    /// Whether a change that makes the tube layout stale disables the runs.
    bool withdrawsRuns = true;

    MainParametersOptions mainParameters;
    ShellOptions shell;
    ChannelOptions channels;
    TubesheetOptions tubesheet;
    BaffleOptions baffles;
    TieRodOptions tieRods;
    ImpingementPlateOptions impingementPlate;
    ExpansionJointOptions expansionJoint;
    SlideWayOptions slideWays;
};

} // namespace korvex::exchangers
