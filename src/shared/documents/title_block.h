#pragma once

#include "shared/suite/installation.h"

#include <memory>
#include <optional>

namespace korvex {
class Window;
}

namespace korvex::documents {

/// What the title block of the drawings says. The texts come back as typed, cut to their width.
struct TitleBlock {
    std::string equipmentName, specification, note, projectNumber, drawingNumber, sheetCount;
    /// A code of the dialog's sheet sizes. Any other shows as A1.
    int sheetCode = 0;
    /// The X of 1:X. With 0 the generator chooses the scale.
    float scale = 0;

    bool operator==(const TitleBlock&) const = default;
};

/// From the eight texts that projects store, in the order of the members. The texts are trimmed.
TitleBlock titleBlockOf(const Texts& fields);
/// Those eight texts, untrimmed: the code and the scale have a blank in front, " 2" and " 12.5".
Texts titleFields(const TitleBlock& block);

/// The X of "1:X", 0 for "0" or one blank, and nothing for any other text.
std::optional<float> parseScale(std::string_view text);

struct SheetSize {
    std::string name;
    int code = 0;
};

struct TitleBlockOptions {
    enum Hints { PanelOnFocus, LinesOnFocus, LinesOnPointer };

    std::string window = "gtuqian_form", caption = "图签数据输入";
    std::string drawingNumberLabel = "图       号", sheetLabel = "图  幅", scaleLabel = "比  例";
    std::string ok = "确   认", cancel = "取   消";
    /// Without a caption there is no such button.
    std::string help = "帮   助";
    /// Without one the button does nothing.
    std::string helpFile;
    std::vector<SheetSize> sheets = {{"A0", 1},     {"A1", 2},     {"A1+1/4", 6},
                                     {"A1+1/2", 7}, {"A1+3/4", 8}, {"A1+A1", 9}};
    Hints hints = LinesOnFocus;
    int textWidth = 44;
    /// The characters that the file which the generators read the texts from takes as the end of a text.
    std::string refusedMarks;
};

TitleBlockOptions towerTitleBlock();
/// The agitated vessel's; with their own help files, also that of the horizontal tubesheet-flange and
/// U-tube exchangers and of the bundle views.
TitleBlockOptions commonTitleBlock(std::string helpFile);
/// Its sheet codes are 1 to 6.
TitleBlockOptions verticalVesselTitleBlock();
TitleBlockOptions horizontalVesselTitleBlock();
TitleBlockOptions sphereTitleBlock();
TitleBlockOptions floatingHeadTitleBlock();
/// For the plain-tubesheet and the vertical exchangers.
TitleBlockOptions exchangerTitleBlock(std::string helpFile);
/// The exchangers' generators read the title from a file in which "$" ends a text.
TitleBlockOptions forExchangerTitle(TitleBlockOptions options);

/// The place of a sheet code in the dialog's list, from 1; 0 if it has none.
int sheetPosition(const TitleBlockOptions& options, int sheetCode);

std::optional<TitleBlock> editTitleBlock(const Installation& installation, const TitleBlock& block,
                                         const TitleBlockOptions& options);

/// The same as a modeless window. OK calls `store` and then closes it, unless `store` has failed.
std::unique_ptr<Window> makeTitleBlockWindow(const Installation& installation, const TitleBlock& block,
                                             const TitleBlockOptions& options,
                                             std::function<void(const TitleBlock&)> store);

} // namespace korvex::documents
