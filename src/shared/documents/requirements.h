#pragma once

#include "shared/documents/paint.h"
#include "shared/documents/weld_rods.h"
#include "shared/suite/installation.h"

#include <memory>
#include <optional>

namespace korvex {
class ModelessWindows;
class Window;
} // namespace korvex

namespace korvex::documents {

/// Where a text is kept. Both numbers count from 1.
struct Slot {
    int group = 0, field = 0;

    bool operator==(const Slot&) const = default;
};

/// The design data and technical requirements that the drawings print. Numbers stay the texts that were
/// typed. What each group holds is told with the forms, in requirement_forms.h.
struct Requirements {
    /// `groups[0][0]` is the slot {1, 1}. Groups may be handed in short; they come back long enough for
    /// every slot of the form, and a text that the form does not show comes back as it was.
    std::vector<Texts> groups;
    WeldRods weldRods;

    /// Empty where the groups have no such text.
    std::string text(Slot slot) const;
    /// Lengthens the groups as needed.
    std::string& operator[](Slot slot);

    bool operator==(const Requirements&) const = default;
};

/// One program's dialog, as data: the design grid if it has one, the pages of fields, the weld-rod table.
struct RequirementsForm {
    enum Kind {
        Plain,
        /// The two halves of one slot.
        PaintLocation,
        PaintMaterial,
        /// Stored as the place of the choice among the first three items of the list: "1" to "3".
        Coded,
    };

    struct Entry {
        Slot slot;
        std::string control, label;
        /// The N of `Com\vbmtwoN`; 0 for a plain text box.
        int list = 0;
        Kind kind = Plain;
    };

    struct Section {
        /// Empty for entries that stand in no frame.
        std::string frame;
        std::vector<Entry> entries;
    };

    struct Page {
        std::vector<Section> left, right;
    };

    struct DesignRow {
        std::string label;
        Slot first, second;
        int list = 0;
    };

    struct Copy {
        Slot from, to;
    };

    std::string window;
    Texts pageCaptions;
    Texts designHeadings;
    std::vector<DesignRow> designRows;
    std::vector<Page> pages;

    /// Changes what is handed in before it is shown.
    std::function<void(Requirements&)> prepare;
    /// What OK stores twice.
    std::vector<Copy> copies;
    /// OK cuts every text that was typed to this many characters.
    int textWidth = 44;
    /// Otherwise OK stores the texts as typed.
    bool trimsTexts = false;
    bool trimsPaint = false;
    /// Enter presses OK and Esc presses Cancel.
    bool answersKeys = false;
    /// The characters that the file which the generators read the texts from takes as the end of a text.
    std::string refusedMarks;
    /// If there is one, OK leaves it holding one empty line, as the generators expect.
    Path requirementsFile;

    std::vector<Entry> entries() const;
};

/// What the dialog holds before the designer has touched it, and what it is then given.
struct RequirementsDraft {
    Requirements texts;
    Paint paint;

    /// As handed in, and as first shown. A text that is left as it was shown keeps what was handed in,
    /// trimmed, and so does a paint field that does not hold both halves.
    Requirements stored, shown;
    Paint shownPaint;
};

RequirementsDraft draftOf(const RequirementsForm& form, Requirements stored);
/// What OK stores; nothing if the designer has left the paint incomplete.
std::optional<Requirements> confirmed(const RequirementsForm& form, RequirementsDraft draft);

using StoreRequirements = std::function<void(const Requirements&)>;

std::optional<Requirements> editRequirements(const Installation& installation, const Requirements& requirements,
                                             const RequirementsForm& form);

/// The same as a modeless window. OK calls `store` and then closes it, unless `store` has failed.
std::unique_ptr<Window> makeRequirementsWindow(const Installation& installation,
                                               const Requirements& requirements, const RequirementsForm& form,
                                               StoreRequirements store);

/// Passes the requirements through OK before a run. If the window of `key` is open, it is confirmed as it
/// stands. Otherwise no window shows, unless the stored paint is incomplete. After the paint message the
/// window stays open and nothing is stored.
void confirmRequirements(ModelessWindows& windows, const std::string& key, const Installation& installation,
                         const Requirements& requirements, const RequirementsForm& form,
                         const StoreRequirements& store);

} // namespace korvex::documents
