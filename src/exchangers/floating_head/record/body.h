#pragma once

#include "formats/binary.h"

namespace korvex::floating_head {

// The components of the exchanger, in the order of the project file. Lengths are in millimetres, flags are
// 0 or 1, and nothing reads the tags. The last entry of an array is spare unless it says otherwise.

using Tag = FixedText<4>;

/// Measured from the centre of the tubesheet.
struct PointXY {
    float x{}, y{};
};

struct FlangeSpec {
    Tag tag;
    /// 0 to 2 JB/T4701 to 4703, and on the shell cover 3 to 5 their non-standard kinds. For the shell's
    /// flange towards its cover, 0 non-standard and 1 JB4721.
    std::int16_t standard{};
    float pressure{};
    FixedText<20> material, liningMat;
    /// 0 female, 1 male, 2 lined female, 3 lined male.
    std::int16_t facing{};
};

struct LugSpec {
    Tag tag;
    /// From the sealing face of the flange.
    std::int16_t position{};
    float angle{};
    FixedText<20> material;
};

struct HeadSpec {
    Tag tag;
    std::int16_t thick{};
    FixedText<20> standard, material;
};

struct JackBolts {
    std::int16_t count{}, diam{}, length{};
    FixedText<20> material;
};

struct ChannelBase {
    Tag tag;
    /// 0 flat cover, 1 elliptical head.
    std::int16_t headType{};
    std::int16_t partitionThick{};
    FixedText<20> partitionMat;
    std::int16_t stubLen{}, stubThick{};
    FixedText<20> stubMat;
    std::int16_t hasLugs{};
    /// The eccentricity of the nozzles; 0 unless hasEccentricNozzles.
    std::int16_t nozzleOffset{};

    bool operator==(const ChannelBase&) const = default;
};

struct ChannelCover {
    Tag tag;
    std::int16_t thick{};
    FixedText<20> material;
    std::int16_t hasLugs{};
    FixedText<20> lugMat;
    std::int16_t hasJackBolts{}, jackCount{}, jackDiam{}, jackLen{};
    FixedText<20> jackMat;
};

/// Plug 1 is the vent, plug 2 the drain.
struct ChannelPlugs {
    Tag tag;
    FixedText<10> number1, number2;
    std::int16_t extension1{}, extension2{}, offset1{}, offset2{};
    FixedText<20> material;
};

struct ChannelBlock {
    Tag tag;
    ChannelBase base;
    FlangeSpec flange;
    LugSpec lug;
    ChannelCover cover;
    HeadSpec head;
    ChannelPlugs plugs;
};

struct ShellBase {
    Tag tag;
    std::int16_t nozzleCount{};
    /// Between the sealing faces of the two flanges.
    std::int16_t length{};
    std::int16_t thick{};
    FixedText<20> material;
};

struct Saddles {
    Tag tag;
    /// 0 A, 1 to 5 BI to BV.
    std::int16_t type{};
    std::int16_t leftPos{}, spacing{}, height{}, leftSliding{}, rightSliding{};
    FixedText<20> material;
    std::int16_t padWidth{}, padThick{};
    FixedText<20> padMat;
};

struct ShellBlock {
    Tag tag;
    ShellBase base;
    /// Towards the channel, and towards the shell cover.
    FlangeSpec flangeTB, flangeOC;
    Saddles saddles;
};

struct NozzleEntry {
    enum Location : std::int16_t { OnChannel = 1, OnShell, OnShellCover };
    enum Side : std::int16_t { Upper = 1, Lower };

    FixedText<20> flangeStd;
    float pressure{};
    std::int16_t dn{}, facing{};
    /// 1 single flange, 2 paired flanges, 3 with a blind flange.
    std::int16_t pairing{};
    FixedText<20> flangeMat;
    FixedText<10> number;
    float pipeOD{}, pipeThick{};
    std::int16_t posL{}, height{};
    /// A Location and a Side; 0 in an entry that was never filled.
    std::int16_t location{}, viewPos{};
    FixedText<20> pipeMat, purpose;
    /// No pad while its diameter is 0.
    std::int16_t padOD{}, padThick{};
    FixedText<20> padMat;
    std::int16_t spare1{}, spare2{};
};

struct NozzleBlock {
    Tag tag;
    /// Counts the flanged nozzles of the shell cover too, so it is no bound for `entry`.
    std::int16_t count{};
    /// Those of the channel and the shell.
    std::array<NozzleEntry, 7> entry;
};

struct OutCapBase {
    Tag tag;
    std::int16_t stubLen{}, stubThick{};
    FixedText<20> stubMat;
    std::int16_t hasLugs{}, hasJackBolts{};
};

/// Plug 1 is the vent, plug 2 the drain.
struct OutCapPlugs {
    Tag tag;
    FixedText<10> number1, number2;
    std::int16_t extension1{}, extension2{};
    FixedText<20> material;
};

/// The shell cover.
struct OutCapBlock {
    Tag tag;
    OutCapBase base;
    FlangeSpec flange;
    HeadSpec head;
    LugSpec lug;
    OutCapPlugs plugs;
    JackBolts jackBolts;
};

/// Which accessories the bundle carries.
struct AccessoryChoice {
    Tag tag;
    std::int16_t impingement{}, flowGuide{}, guideSupport{}, slideRails{}, bypass{}, dummyTubes{}, lockLugs{};
};

struct ImpingementPlate {
    Tag tag;
    std::int16_t thick{}, length{};
    FixedText<20> material;
    /// Above the centre.
    std::int16_t height{};
    /// The number of the shell nozzle that it lies under.
    FixedText<10> nozzle;
    /// 0 saddle-shaped, 1 flat.
    std::int16_t type{};
};

struct FlowGuide {
    Tag tag;
    std::int16_t innerDiam{}, thick{};
    FixedText<20> material;
    std::int16_t edgeHeight{}, overlap{}, fixedLen{}, floatLen{};
    /// 0 fixed end, 1 floating end, 2 both.
    std::int16_t place{};
};

struct GuideSupport {
    Tag tag;
    std::int16_t thick{}, bevelLen{};
    FixedText<20> material;
    std::int16_t fixedLen{}, floatLen{};
    /// 0 upper, 1 lower, 2 both.
    std::int16_t place{};
};

struct SlideRails {
    Tag tag;
    std::int16_t width{}, thick{};
    FixedText<20> material;
    std::int16_t overhang{}, bevelLen{}, angle{}, toTubesheet{};
};

struct BypassBaffles {
    Tag tag;
    std::int16_t pairs{}, thick{};
    FixedText<20> material;
    std::int16_t spacing{}, distance{};
};

struct DummyTubes {
    Tag tag;
    std::int16_t count{}, sameAsTubes{}, od{}, thick{};
    FixedText<20> material;
    std::array<PointXY, 26> pos;
};

struct LockLugs {
    Tag tag;
    std::int16_t pairs{};
    FixedText<20> material;
};

struct Accessories {
    Tag tag;
    AccessoryChoice select;
    ImpingementPlate impingement;
    FlowGuide flowGuide;
    GuideSupport guideSupport;
    SlideRails slideRails;
    BypassBaffles bypass;
    DummyTubes dummyTubes;
    LockLugs lockLugs;
};

struct Tubes {
    Tag tag;
    std::int16_t count{};
    float thick{};
    FixedText<20> material, standard;
};

struct Tubesheet {
    Tag tag;
    FixedText<10> spare;
    std::int16_t pitch{};
    /// 2 rotated triangle, 3 triangle, 4 square, 5 rotated square.
    std::int16_t pattern{};
    std::int16_t fixedThick{}, floatThick{};
    FixedText<20> material;
    std::int16_t grooveWidth{}, grooveDepth{};
    float groovePos{};
    /// 0 expanded, 1 welded, 2 expanded and seal-welded, 3 welded and lightly expanded.
    std::int16_t joint{};
    std::int16_t acrossCentre{};
};

struct Baffles {
    Tag tag;
    std::int16_t count{}, thick{};
    /// From the cut to the centre.
    std::int16_t cutDist{};
    FixedText<20> material;
    std::int16_t firstDist{};
    /// Of the first baffle: 0 right, 1 top, 2 left, 3 bottom.
    std::int16_t cutSide{};
    std::int16_t innerCut{}, innerFixed{}, innerFloat{}, equalSpacing{}, spacing{};
    std::array<std::int16_t, 51> spacings{};
};

struct TieRods {
    Tag tag;
    std::int16_t count{};
    /// 0 with spacer tubes, 1 spot-welded.
    std::int16_t type{};
    std::int16_t diam{};
    FixedText<20> material, nutStd, nutGrade;
    std::int16_t spacerSameAsTubes{}, spacerOD{}, spacerThick{};
    FixedText<20> spacerMat;
    /// Only the first 25 rods; see tieRodPositions.
    std::array<PointXY, 26> pos;
};

struct BundleBlock {
    Tag tag;
    Accessories acc;
    Tubes tubes;
    Tubesheet tubesheet;
    Baffles baffles;
    TieRods tieRods;
};

struct FloatCover {
    Tag tag;
    std::int16_t flangeThick{}, studDiam{}, studCount{}, studCircle{}, stepDepth{};
    FixedText<20> flangeMat;
    std::int16_t headRadius{}, headThick{};
    FixedText<20> headMat;
    std::int16_t weldDepth{}, hasLugs{}, lugHeight{};
    FixedText<20> lugMat;
};

struct SplitRing {
    Tag tag;
    /// 0 type A, 1 type B.
    std::int16_t type{};
    std::int16_t thick{};
    FixedText<20> material;
};

/// The gasket, studs and nuts of a flange joint. That of the pipe flanges keeps its bolt kind in
/// `gasketWidth` and its gasket's name in `metalMat`.
struct JointEntry {
    std::int16_t gasketWidth{};
    float gasketThick{};
    /// 1 non-metallic, 2 metal-jacketed.
    std::int16_t gasketKind{};
    FixedText<30> gasketMat;
    FixedText<20> metalMat, gasketStd, studStd, studMat, nutStd, nutMat;
};

/// The positions in Joints::entry.
enum Joint { ChannelJoint, ShellJoint, ShellCoverJoint, FloatCoverJoint, PipeFlangeJoint };

struct Joints {
    Tag tag;
    std::array<JointEntry, 6> entry;
};

/// Column by column; `mainPara.blankCount` entries are in use.
struct BlankPartBlock {
    Tag tag;
    std::array<FixedText<20>, 6> drawNumber, name, material;
    std::array<std::int16_t, 6> quantity{};
    std::array<float, 6> unitWeight{};
    std::array<FixedText<20>, 6> remark;
    /// Of the item mark on the drawing.
    std::array<PointXY, 6> pos;
};

struct OtherBlock {
    Tag tag;
    FloatCover floatCover;
    SplitRing splitRing;
    Joints joints;
    BlankPartBlock blanks;
};

struct BodyBlock {
    Tag tag;
    ChannelBlock tubeBox;
    ShellBlock shell;
    NozzleBlock nozzles;
    OutCapBlock outCap;
    BundleBlock bundle;
    OtherBlock other;
};

} // namespace korvex::floating_head
