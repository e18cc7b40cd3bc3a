#pragma once

#include "shared/manholes/manhole.h"
#include "shared/nozzles/nozzle.h"
#include "shared/nozzles/nozzle_rules.h"
#include "shared/openings/opening_codes.h"
#include "shared/sight_glasses/sight_glass.h"
#include "vessels/inputs/entering.h"
#include "vessels/pipework/process_pipe.h"

// The records of openings and process pipes, as far as both vessels have the same fields.
namespace korvex::vessels {

/// The views of a head are 4 to 6 in the editors, and 1 to 3 in the records.
constexpr Zone onTheHead(const RoundedList& list) {
    return {list, openings::onHead, 3};
}
constexpr Zone onTheShell(const RoundedList& list) {
    return {list, openings::onShell};
}

inline nozzles::Rooms roomsOf(const Zones& zones) {
    nozzles::Rooms rooms;
    for (const Zone& zone : zones) rooms.push_back(zone.list.room());
    return rooms;
}

inline constexpr auto manholeFields = [] {
    using M = manholes::ManHoleRec;
    return ZonedFields<M>{fields(slot<&M::Number>(1), slot<&M::AzimuthB>(2), slot<&M::PosR>(3),
                                 slot<&M::AngleA>(4), slot<&M::StdNo>(5), slot<&M::DN>(6),
                                 slot<&M::Pressure>(7), slot<&M::FaceCode>(8), slot<&M::Projection>(9),
                                 slot<&M::OpenAngle>(10), slot<&M::PadOD>(11), slot<&M::PadThick>(12),
                                 slot<&M::PadMaterial>(13), slot<&M::Material>(14), slot<&M::ViewCode>(15),
                                 slot<&M::GasketDesig>(16), slot<&M::DesigEnd>(17), slot<&M::GasketName>(18),
                                 slot<&M::GasketType>(19), slot<&M::GasketMatCode>(20), slot<&M::CoverType>(21),
                                 slot<&M::GrooveCode>(22)),
                          &M::LocCode, &M::ViewCode};
}();

inline constexpr auto sightGlassFields = [] {
    using S = sight_glasses::MirrorEntry;
    return ZonedFields<S>{fields(slot<&S::Number>(1), slot<&S::Azimuth>(2), slot<&S::Position>(3),
                                 slot<&S::Angle>(4), slot<&S::Standard>(5), slot<&S::DN>(6), slot<&S::PN>(7),
                                 slot<&S::GlassMatCode>(8), slot<&S::PadOD>(9), slot<&S::PadThick>(10),
                                 slot<&S::PadMaterial>(11), slot<&S::ViewCode>(12), slot<&S::BevelCode>(13)),
                          &S::LocationCode, &S::ViewCode};
}();

inline constexpr auto nozzleFields = [] {
    using N = nozzles::Nozzle;
    // A text longer than the editor's cells stays whole until the designer edits it.
    return ZonedFields<N>{fields(slot<&N::NzMark>(1), slot<&N::NzPairing>(2), slot<&N::NzAzimuth>(3),
                                 slot<&N::NzPosition>(4), slot<&N::NzAngleB>(5), slot<&N::NzOD>(6),
                                 slot<&N::NzWall>(7), slot<&N::NzHeight>(8), slot<&N::NzInnerT>(9),
                                 slot<&N::NzInnerAngle>(10), slot<&N::NzStd>(11), slot<&N::NzDN>(12),
                                 slot<&N::NzPN>(13), slot<&N::NzFace>(14), slot<&N::NzPad>(15),
                                 slot<&N::NzPadWall>(16), slot<&N::NzPadMat>(17), slot<&N::NzPipeMat>(18),
                                 slot<&N::NzFlangeMat>(19), slot<&N::NzPurpose>(20), slot<&N::NzView>(21)),
                          &N::NzPart, &N::NzView};
}();

/// A process pipe's fields, with the bend radius in field `next` and the rest behind it.
constexpr FieldMap<ProcPipeRec> processPipeFields(int next) {
    using P = ProcPipeRec;
    return FieldMap<P>{}.with(
        slot<&P::Number>(1), slot<&P::Structure>(2), slot<&P::Angle>(3), slot<&P::SizeC>(4),
        slot<&P::PipeOD>(5), slot<&P::PipeThick>(6), slot<&P::LengthA>(7), slot<&P::RadiusR>(next),
        slot<&P::FlangeStd>(next + 1), slot<&P::DN>(next + 2), slot<&P::PN>(next + 3),
        slot<&P::FaceCode>(next + 4), slot<&P::PadCode>(next + 5), slot<&P::PadThick>(next + 6),
        slot<&P::PadMat>(next + 7), slot<&P::PipeMat>(next + 8), slot<&P::FlangeMat>(next + 9),
        slot<&P::Purpose>(next + 10), slot<&P::SleeveOD>(next + 11), slot<&P::SleeveDN>(next + 12),
        slot<&P::SleeveThick>(next + 13), slot<&P::Side>(next + 14));
}
inline constexpr auto dischargePipeFields = processPipeFields(8);
inline constexpr auto feedPipeFields =
    processPipeFields(9).with(slot<&ProcPipeRec::LengthB>(8), field<&ProcPipeRec::Spare>(24, Numeric{}));

} // namespace korvex::vessels
