#pragma once

#include "forms/window.h"
#include "shared/suite/installation.h"

#include <array>
#include <cstdint>

namespace korvex::supports {

/// The lugs, bearing supports or legs of upright equipment.
struct SupportRec {
    /// 1 lug, 2 bearing support, 3 leg; 0 none.
    std::int16_t SupportCategory = 0;
    std::int16_t SupportCount = 0;
    /// Between any one support and the X axis.
    float SupportAngle = 0;
    float SupportHeight = 0;
    /// What the main view draws: -1 the left side, 1 the right side, 0 both.
    std::int16_t SupportViewSide = 0;
    /// The type (A, B, AN, BN) and the size, each counted from 1 in its list; 0 none.
    std::int16_t SupportModel = 0, SupportNumber = 0;
    float PadThickness = 0;
    std::string PadMaterial;

    bool operator==(const SupportRec&) const = default;
};

/// The vessel that a pad is proposed from: the head for a bearing support, the shell for the others.
struct PadProposals {
    std::string ShellMat, LowHeadMat;
    /// Proposed as the pad thickness of a leg.
    float LowHeadThick = 0;
};

/// How the dialog looks and what it proposes. Take one of the four below.
struct SupportForm {
    std::string name = "Jsupport_Form";
    /// For lug, bearing support and leg.
    std::array<std::string, 3> categories{"耳   式支座", "支承式支座", "腿   式支座"};
    std::array<std::string, 3> heightHints{"至上环缝或设备法兰密封面的距离",
                                           "标准填 0，否则B型支座按实际填，但不能超过支承高度变化上限。",
                                           "填 0时按支承最大高度，否则按实际填，但不能超过支承最大高度。"};
    std::string viewLabel = "支座主视图位置:", bothSides = "两面都画";
    /// Without one, the hint has no frame.
    std::string hintTitle = "提     示:";
    std::string okCaption = "确认", cancelCaption = "取消";
    std::string materialTable = "com\\MATNAME8.TXT";
    /// Otherwise the height stays blank while both it and the count are 0.
    bool alwaysShowsHeight = false;
    bool lugNeedsHeight = false;
    std::optional<PadProposals> proposals;
    /// Without one, there is no help button.
    std::string helpFile;
    /// What the file of the caller's generators takes as separators or end marks, which OK refuses.
    std::string refusedMarks;
};

SupportForm towerSupportForm();
SupportForm agitatedVesselSupportForm(const PadProposals& proposals);
SupportForm verticalVesselSupportForm(const PadProposals& proposals);
SupportForm exchangerSupportForm(std::string helpFile);

std::optional<SupportRec> editSupport(const Installation& installation, const SupportRec& support,
                                      const SupportForm& form);

/// The same dialog, modeless.
std::unique_ptr<Window> openSupport(const Installation& installation, const SupportRec& support,
                                    const SupportForm& form, std::function<void(const SupportRec&)> store);

} // namespace korvex::supports
