#include "shared/distributors/pipe_entry.h"

#include "formats/numbers.h"

namespace korvex::distributors {
namespace {

using P = PipeEntry;
using Members = std::vector<Member>;

/// What stands before the flange and the pad.
Members nozzleMembersOf(PipeKind kind) {
    const auto pipeAnd = [](const Members& own) {
        Members members{&P::number, &P::azimuth, &P::height,      &P::outsideDiameter,
                        &P::wall,   &P::purpose, &P::pipeMaterial};
        members.insert(members.end(), own.begin(), own.end());
        return members;
    };
    switch (kind) {
    case PipeKind::BentSprayer: return pipeAnd({&P::distance, &P::projection, &P::spare});
    case PipeKind::NotchedSprayer: return pipeAnd({&P::distance, &P::projection});
    case PipeKind::StraightDistributor: return pipeAnd({&P::distance, &P::coefficient, &P::projection});
    case PipeKind::ShowerHead:
        return pipeAnd({&P::projection, &P::inletPressure, &P::holeDiameter, &P::holeCount, &P::sprayAngle,
                        &P::innerJoint});
    case PipeKind::StraightSprayer:
        return pipeAnd({&P::projection, &P::holeDiameter, &P::holeCount, &P::holeSpacing});
    case PipeKind::BottomPipe: return pipeAnd({&P::distance, &P::bendRadius, &P::mountingRadius});
    case PipeKind::Tee4:
    case PipeKind::Tee5:
    case PipeKind::Tee6: break;
    }
    return {&P::number, &P::azimuth, &P::height,       &P::distance,    &P::outsideDiameter,
            &P::wall,   &P::purpose, &P::pipeMaterial, &P::coefficient, &P::projection};
}

} // namespace

Members membersOf(PipeKind kind) {
    Members members = nozzleMembersOf(kind);
    for (const Member member : {&P::standard, &P::pressure, &P::dn, &P::facing, &P::flangeMaterial, &P::pad,
                                &P::padThickness, &P::padMaterial})
        members.push_back(member);
    return members;
}

Texts textsOf(PipeKind kind, const PipeEntry& entry) {
    Texts texts;
    for (const Member member : membersOf(kind)) texts.push_back(entry.*member);
    return texts;
}

PipeEntry entryOf(PipeKind kind, const Texts& texts) {
    PipeEntry entry;
    int position = 0;
    for (const Member member : membersOf(kind)) entry.*member = entryAt(texts, position++);
    return entry;
}

bool withoutPipe(Pipeless rule, const PipeEntry& entry) {
    const double diameter = numberValue(entry.outsideDiameter);
    switch (rule) {
    case Pipeless::Untold: return false;
    case Pipeless::Zero: return diameter == 0;
    case Pipeless::NotAboveZero: return diameter <= 0;
    }
    return false;
}

} // namespace korvex::distributors
