#pragma once

#include "exchangers/editors/editor_options.h"
#include "exchangers/inputs/variants.h"
#include "forms/running_text.h"
#include "shared/documents/blank_parts.h"
#include "shared/documents/requirement_forms.h"
#include "shared/documents/title_block.h"
#include "shared/nozzles/exchanger_forms.h"
#include "shared/supports/saddle_editor.h"

namespace korvex::exchangers {

// Where the programs differ beyond their construction. The defaults are those of the horizontal exchanger
// with plain tubesheets.

/// When New puts the chosen name into capitals. Done first, it shows in the tube-layout file's name and in
/// the recent files.
enum class Capitals { First, Last, Never };

struct FileOptions {
    std::string extension = ".05", oldExtension = ".fix";
    /// What the filters of New and Open, and that of Save As, call a project.
    std::string typeName = "管板不兼作法兰固定管板换热器", savedTypeName = "固定管板不兼作法兰换热器数据文件";
    BoxStyle wrongExtension = untitledInformationBox;
    /// The bytes that the converter leaves behind the first block.
    int convertedShift = 0;
    /// New of an older-format file opens the project that the converter leaves; otherwise it starts afresh.
    bool newOpensConverted = false;
    Capitals newName = Capitals::First;
    /// Otherwise only the name dialog says where the component drawings lie.
    bool drawingsFollowName = false;
};

struct RecentOptions {
    int slot = 3;
    /// The list lies in the installation, and is not the one that the other programs share.
    bool ownList = false;
    bool namesMissingFile = false;
    /// A project's name goes into capitals once it has been listed.
    bool capitalisesName = false;
};

struct NameDialogOptions {
    /// Where given, these take the place of what the extensions and the caption suggest.
    std::optional<Texts> types;
    std::optional<std::string> firstPattern;
    BoxStyle wrongExtension = untitledInformationBox;
    bool labelsDirectories = false;
    /// Under the caption of New it starts afresh, whether or not the file exists.
    bool hasNewMode = false;
    bool converts = true;
};

struct DataInputOptions {
    std::string supportsCaption = "鞍式支座", slideWaysCaption = "滑道等";
    /// The message that asks for a project name, before the title block and before the requirements.
    BoxStyle titleBlockGuard{"", Icon::Warning}, requirementsGuard = untitledInformationBox;
    std::string noShellNozzle = "请首先输入壳体接管";
    BoxStyle noShellNozzleStyle = untitledInformationBox;

    nozzles::ExchangerKind nozzleForm = nozzles::ExchangerKind::PlainHorizontal;
    documents::TitleBlockOptions (*titleBlock)(std::string helpFile) = documents::exchangerTitleBlock;
    documents::RequirementsForm (*requirements)() = documents::exchangerRequirements;
    supports::SaddleForm saddles = supports::exchangerSaddleForm();
    documents::PlacedPartOptions blankParts;
    bool lugsHaveHelp = true;

    bool titleBlockMarksScratchFile = false;
    /// Opening the requirements puts back the file name of a new project.
    bool resetsRequirementsFile = false;
    /// Opening the main parameters proposes a tube diameter, offers the assembly and counts as a change.
    bool mainParametersOfferAssembly = false;
    /// The tie-rod item follows the baffles whenever the menus are brought up to date.
    bool tieRodsFollowBaffles = false;
};

/// What a command does about saving before it runs a generator.
enum class SaveFirst { No, AskInDialog, AskInBox, Unasked };

struct RunOptions {
    SaveFirst beforeAssembly = SaveFirst::AskInDialog, beforeComponentData = SaveFirst::AskInDialog,
              beforeLayout = SaveFirst::No;
    /// The component data take scale and sheet from the shared component record, which no run writes.
    bool borrowsScale = false;
    bool componentDataNotesProject = true;
    /// The bundle drawing is followed by the input check, and not by a look at the drawing codes.
    bool checksAfterBundle = false;
    bool drawsImpingementPlate = true;

    std::string runningText = "正在运行,请等待...";
    RunningText::Lap lap = RunningText::Lap::Text;
    /// The running text also accompanies the component data and the tube layout.
    bool runsTextThroughout = false;
};

struct LayoutOptions {
    /// The menu items that need a tube layout.
    Texts neededBy{"Asemble", "lbjsj"};
    /// The script shows the generator's count of a new layout times this.
    int holesPerTube = 1;
    bool editKeepsCutDistance = false;
    /// Takes the place of the usual message at the end of a new layout.
    std::optional<std::string> newLayoutDone;
    bool newLayoutKeepsMarker = false;
};

struct Profile {
    /// Its section of Programs.ini.
    std::string name;
    std::string KindCaption;
    DataVariant data;
    EditorOptions editors;
    FileOptions files;
    RecentOptions recent;
    NameDialogOptions nameDialog;
    DataInputOptions dataInput;
    RunOptions runs;
    LayoutOptions layout;
    std::string helpMenuName = "bangzhu";

    bool hasUTubes() const { return data.construction.body == Body::UTube; }
};

Profile plainlevProfile();
Profile plainupProfile();
Profile fixlevProfile();
Profile fixupProfile();
Profile bendlevProfile();
Profile bendupProfile();
Profile bundlookProfile();

} // namespace korvex::exchangers
