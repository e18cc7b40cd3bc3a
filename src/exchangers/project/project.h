#pragma once

#include "exchangers/project/blocks.h"
#include "shared/pipes/pipe_link.h"
#include "shared/tube_layout/pattern.h"

#include <span>

namespace korvex::exchangers {

enum class Body {
    Plain,   ///< fixed tubesheets
    Flanged, ///< fixed tubesheets that double as flanges
    UTube
};

/// The values are the generators'.
enum class Stance { Horizontal = 1, Vertical = 2 };

/// Decides which members of a project exist, and so the layout of its file.
struct Construction {
    Body body = Body::Plain;
    Stance stance = Stance::Horizontal;

    bool operator==(const Construction&) const = default;
};

constexpr int nozzleRoom = 50;

/// The connection parts as they were read, so that texts nobody changes keep their bytes wherever the block
/// moves. It is no part of a project's value.
struct PipeLinkImage {
    std::array<char, 400> bytes{};

    bool operator==(const PipeLinkImage&) const { return true; }
};

/// One exchanger, of any construction.
struct Project {
    Construction construction;

    MainParamData params;
    ShellData shell;
    ChannelData feedChannel;
    ChannelData nonFeedChannel; ///< fixed tubesheets only
    TubesheetData tubesheet;
    BaffleData baffles;
    ImpingementPlateData impingementPlate;
    TieRodData tieRods;
    ExpansionJointData expansionJoint;
    SlideWayData slideWays;
    WeldDetails ShellWeldDetails, InnerWeldDetails, OuterWeldDetails;

    TitleBlock title;
    TechReqBlock requirements;
    SaddleBlock saddles; ///< horizontal only
    LugBlock lugs;       ///< vertical only
    std::vector<NozzleRecord> nozzles;
    ChannelFlangeBlock channelFlange;
    BlankNumberBlock blankParts;
    PipeLinkRec pipeLink;
    PipeLinkImage storedPipeLink;
    PipeSeries pipeSeries = PipeSeries::Metric;

    bool hasUTubes() const { return construction.body == Body::UTube; }
    bool isVertical() const { return construction.stance == Stance::Vertical; }
    bool operator==(const Project&) const = default;
};

/// The tube-layout file; empty if the project names none.
Path patFile(const Project& project);
/// Fails if the path does not fit its field.
void setPatFile(Project& project, const Path& file);
bool hasLayoutFile(const Project& project);
tube_layout::LayoutParams layoutParamsOf(const Project& project);

/// The marks of the first ten nozzles on the shell.
Texts ListShellNozzles(const Project& project);

/// The drawings that carry weld details. U-tube exchangers lack the last.
enum class WeldDrawing { Assembly, FeedChannel, NonFeedChannel };

/// A view of one drawing's weld details together with their count.
class WeldList {
public:
    WeldList(Project& project, WeldDrawing drawing);

    std::span<WeldDetailRec> inUse() const;
    /// Entries beyond the new count keep their content. Fails if there are too many.
    void store(std::span<const WeldDetailRec> details) const;

private:
    std::int16_t* count_;
    WeldDetails* entries_;
};

/// The entries that a stored count stands for.
std::span<const WeldDetailRec> weldsInUse(const WeldDetails& entries, int count);

} // namespace korvex::exchangers
