#pragma once

#include "shared/distributors/pipe_entry.h"

#include <optional>

namespace korvex::distributors {

/// A text box, list or check box of the nozzle frame; which of these, its name tells.
struct NozzleBox {
    std::string name;
    /// None for the check box.
    Member member = nullptr;
    std::string caption, unit, hint;
};

/// "外径  mm"
std::string withUnit(const std::string& caption, const std::string& unit);

/// A rule for the texts on screen.
struct EntryRule {
    enum Test {
        Filled,
        WithinShellDiameter,
        WithinShellHeight,
        /// Filled exactly when the pad's diameter is.
        FilledWithPad,
        /// Not 0 while the pad's diameter is above 0.
        NonZeroWithPad
    };

    Test test;
    Member member;
    std::string message;
};

/// The warning of a pipe without an outside diameter.
constexpr const char* outsideDiameterFault = "请您正确输入接管外径";

/// Where the DN list comes from.
enum class DnList { Common, NotchedPipe, Tee, StraightSprayer, WholeStandard };

/// What the choice of a DN proposes for the distance.
enum class DistanceProposal { None, ShellRadius, ShellRadiusAfterBlank };

enum class CheckBoxMeaning { None, NoSleeve, NoInnerJoint };

struct PadRules {
    /// The types count from -1 for "no pad", and only for the DN's standard diameter. Otherwise they count
    /// from -1 for groove A, and for any diameter.
    bool typesStandardPadsOnly = false;
    /// The type shows only while it counts.
    bool hidesType = false;
    /// A standard pad that has neither type nor thickness is stored as 0.
    bool unfinishedIsNone = false;
    /// Without a diameter or a thickness there is no pad, and so no type either.
    bool allOrNothing = false;
};

/// The questions of Delete, and what it does.
struct DeleteRules {
    std::string one = "您要删除这个喷淋器吗？", all = "您要删除全部喷淋器吗？";
    /// The last entry of the list is shown next, and deleting the only one leaves an empty form. Otherwise
    /// the following entry is shown, and deleting the only one closes the editor.
    bool staysOpen = false;
};

/// All that one kind's editor has of its own.
struct PipeForm {
    std::string name, caption;
    /// The second, where there is one, shows while the check box is ticked.
    std::string picture, tickedPicture;
    /// In rows.
    std::vector<std::vector<NozzleBox>> nozzle;
    /// Beside the pad's diameter and thickness.
    std::string padUnit;
    /// Their focus leaves the hint as it is.
    Texts withoutHint;
    Texts tabOrder;

    CheckBoxMeaning checkBox = CheckBoxMeaning::None;
    bool startsTicked = true;
    /// An empty list is disabled.
    Texts coefficients;
    /// OK and a list click store these with their blanks.
    std::vector<Member> untrimmed;

    DnList dnList = DnList::Common;
    bool typedDnProposes = false;
    DistanceProposal distance = DistanceProposal::None;
    /// An entry without a facing shows the first of the FaceNames.
    bool assumesFacing = false;
    PadRules pad;

    /// In the order in which they are applied.
    std::vector<EntryRule> rules;
    /// While these are blank and the list is empty, OK hands back no entry. With none named, OK always checks.
    std::vector<Member> keyMembers;
    std::string duplicate = " 已经存在相同编号的喷淋器", duplicateAtOk = duplicate;
    DeleteRules deleting;
    bool canAdd = true, cancelAsks = false;
    std::string okCaption = "确  认", cancelCaption = "取  消";
};

PipeForm formOf(PipeKind kind);

// These take the texts on screen, before any is turned into a code.

/// The message of the first rule that fails.
std::optional<std::string> CheckEntry(const PipeForm& form, const PipeContext& context, const PipeEntry& typed);
bool FormHasData(const PipeForm& form, const PipeEntry& typed);

} // namespace korvex::distributors
