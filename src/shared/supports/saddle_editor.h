#pragma once

#include "forms/window.h"
#include "shared/suite/installation.h"

#include <cstdint>

namespace korvex::supports {

/// The two saddles of horizontal equipment. Lengths are in mm; those that OK hands back fit an int16.
struct Saddles {
    /// 1 A, 2 BI, 3 BII, 4 BIII, 5 BIV, 6 BV; 0 not chosen yet. Some projects store it less 1.
    std::int16_t type = 0;
    std::string material;
    float height = 0;
    /// From the left girth seam or flange face to the left saddle's centre line, and on to the right one's.
    float leftPosition = 0, spacing = 0;
    /// 1 the left saddle, 2 the right one, 3 neither.
    std::int16_t fixed = 0;
    /// Which is drawn without a section: 1 the left saddle, 2 the right one, 0 both.
    std::int16_t unsectioned = 0;
    std::string padMaterial;
    float padWidth = 0, padThickness = 0;

    bool operator==(const Saddles&) const = default;
};

/// What the saddles carry.
struct SaddledShell {
    int dn = 0;
    float length = 0;
};

struct SaddleTexts {
    std::string caption, ok, cancel;
    /// Stands before the caption of a type, and twice before those of the other options.
    std::string indent;
    /// In the hints of the types: where the picture is, and what joins the ends of a range.
    std::string pictureIs, rangeSign;
    /// A pad's width or thickness that has not been entered.
    std::string noPadSize;
};

/// How the dialog looks and behaves. Take one of the three below.
struct SaddleForm {
    SaddleTexts texts;
    std::string materialTable = "com\\MATNAME1.TXT";
    /// The hint is a line under the picture, and the diameter shows; otherwise it is a frame beside it.
    bool hintLine = false;
    /// Otherwise hints follow the pointer.
    bool hintsFollowFocus = false;
    /// Leaving the left position sets the spacing for saddles that stand symmetrically.
    bool proposesSpacing = false;
    /// A stored section code that no option names shows the left saddle unsectioned; otherwise no option.
    bool unnamedSectionIsLeft = false;
    /// For a diameter that no standard saddle has, a message takes the dialog's place.
    bool needsStandardDiameter = false;
    /// Without one, there is no help button.
    std::string helpFile;
    /// What the file of the caller's generators takes as separators or end marks, which OK refuses.
    std::string refusedMarks;
};

SaddleForm vesselSaddleForm();
/// `materialTable` lists the materials of the saddles themselves.
SaddleForm exchangerSaddleForm(std::string materialTable = "com\\MATNAME8.TXT");
SaddleForm floatingHeadSaddleForm();

/// The dialog `gsupport_form`. The materials come back as their boxes show them.
std::optional<Saddles> editSaddles(const Installation& installation, const Saddles& saddles,
                                   const SaddledShell& shell, const SaddleForm& form);

/// The same dialog, modeless. The window refuses to open where the diameter has been refused.
std::unique_ptr<Window> openSaddles(const Installation& installation, const Saddles& saddles,
                                    const SaddledShell& shell, const SaddleForm& form,
                                    std::function<void(const Saddles&)> store);

} // namespace korvex::supports
