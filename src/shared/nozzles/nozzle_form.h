#pragma once

#include "shared/catalogue/catalogue.h"
#include "shared/nozzles/nozzle.h"
#include "shared/record_bar/bar.h"

namespace korvex::nozzles {

// The description of a nozzle editor. vessel_forms.h and exchanger_forms.h have the ready-made ones.

/// What a refilled facing, pressure or DN list chooses.
enum class Chain {
    /// What it showed before, else its first entry.
    KeepsEarlier,
    TakesFirst,
    /// The first facing; the first pressure and DN only for the first nozzle of a new table.
    TakesFirstInNewTable
};

/// The page of the flange, the pipe and the pad.
struct FlangePage {
    struct Labels {
        std::string standard = "法兰标准号", pressure = "公称压力(MPa)", dn = "公称直径(mm)",
                    facing = "密封面形式", pairing = "法兰配对方式", flangeMaterial = "法兰材料",
                    pipeMaterial = "接管材料", outsideDiameter = "接管外径(mm)", wall = "接管壁厚(mm)",
                    padDiameter = "外径 mm", padWall = "厚度 mm", padMaterial = "材料", padType = "剖口形式";
    };
    struct Hints {
        std::string wall = "接管的壁厚是参考值",
                    padDiameter = "坡口形式 A~F 为标准补强圈. 当前值是标准补强圈外径,无补强圈输入 0",
                    padWall = "坡口形式 A~F 为标准补强圈. 无补强圈输入 0";
    };

    Labels labels;
    Hints hints;
    catalogue::CatalogueRules lists;
    Chain chain = Chain::KeepsEarlier;
    /// The facing stands before the pressure and the DN, not after them.
    bool facingFirst = false;
    bool pairingCanBeTyped = false, dnCanBeTyped = false;
    /// Choosing a standard in a table of one nozzle makes its flange a single one.
    bool loneNozzleGetsSingleFlange = false;
    bool pipeSizesRequired = false;
};

/// A part of the equipment that can carry nozzles.
struct Place {
    std::string name;
    Texts views;
    /// In the installation's picture folder.
    std::string picture;
    /// Where given, these replace the position box's own.
    std::optional<std::string> positionLabel, positionHint;
};

/// The text boxes of the placement page, in the order of their names.
enum Box { Mark, Height, Position, Azimuth, Angle, InnerAngle, InnerLength, BoxCount };

/// The page that says where a nozzle stands.
struct PlacementPage {
    struct BoxTexts {
        /// A box without one is not shown.
        std::string label;
        /// Without one, the hint line stays as it is.
        std::optional<std::string> hint;
    };

    std::array<BoxTexts, BoxCount> boxes;
    /// Without a view label there is no list of views.
    std::string placeLabel = "安装部位", viewLabel = "视图位置", purposeLabel = "接管用途";
    std::vector<Place> places;
    /// The code of the first place; the others follow.
    int firstCode = 1;
    bool startsOnFirstPlace = true;
    /// The position of the place whose views and texts serve while none is chosen; -1 for none.
    int standIn = -1;
    bool viewCanBeTyped = false;
    bool boxesRequired = false;
    /// Empty where the page has a sketch of its own in the place of pictures.
    std::string pictureFolder;
    /// The sketch measures L from the bottom of the shell, not from its top.
    bool measuredFromBelow = false;
    /// Shown while the pointer is over the azimuth.
    std::string azimuthPicture;
    /// The angle b for a nozzle whose angle was typed as -1; nothing leaves it.
    std::function<std::optional<int>(const NozzleRow&)> computeAngle;
};

/// A nozzle that is to be saved, and the number under which the designer sees it.
struct NumberedRow {
    int number = 0;
    NozzleRow row;
};

/// A message for the designer, or nothing if all is well.
using Fault = std::optional<std::string>;
/// Gives a message for each fault of the table.
using TableCheck = std::function<Texts(const std::vector<NumberedRow>&)>;

/// What the program makes of the numbers, and so what Save refuses.
enum class Numbers { Int16, LongPosition, KeptAsTyped };

struct NozzleForm {
    struct Help {
        /// Of the menu item or the button; empty for no help.
        std::string name, file;
        bool inMenu = false;
    };

    std::string name = "Gpipe", caption = "接管输入数据";
    /// Where given, the caption of a table that is not empty.
    std::optional<std::string> captionWithNozzles;
    record_bar::BarOptions bar{record_bar::nozzleTexts};
    FlangePage flange;
    PlacementPage placement;
    Help help;
    bool hasCloseBox = true;
    bool backgroundClearsHint = false;

    /// Of the nozzle on screen, after the required boxes and the pad.
    std::function<Fault(const NozzleRow&)> check;
    Numbers numbers = Numbers::Int16;
    /// The marked nozzles go before the table checks, and stay gone if these fail.
    bool removesMarkedFirst = false;
    /// Run at Save, until one finds a fault.
    std::vector<TableCheck> tableChecks;
    /// The last step of Save. If it fails, the editor stays open.
    std::function<void(const NozzleRows&)> onSave;
};

} // namespace korvex::nozzles
