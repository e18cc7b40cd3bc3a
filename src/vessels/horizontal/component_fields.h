#pragma once

#include "shared/gauges/gauge.h"
#include "shared/manholes/manhole.h"
#include "shared/nozzles/nozzle.h"
#include "shared/sight_glasses/sight_glass.h"
#include "vessels/horizontal/blank_part_editor.h"
#include "vessels/horizontal/cells.h"
#include "vessels/horizontal/coil_editor.h"
#include "vessels/horizontal/inlet_editor.h"
#include "vessels/horizontal/outlet_editor.h"
#include "vessels/horizontal/ring_editor.h"
#include "vessels/horizontal/vortex_editor.h"

namespace korvex::dovi {

// The records of the components, as the generators read them.

constexpr auto nozzleFields = [] {
    using N = nozzles::NozzleRow;
    return inOrder<N, TrimmedCell, &N::mark, &N::pairing, &N::azimuth, &N::position, &N::angle,
                   &N::outsideDiameter, &N::wall, &N::height, &N::innerLength, &N::innerAngle, &N::standard,
                   &N::dn, &N::pressure, &N::facing, &N::pad, &N::padWall, &N::padMaterial, &N::pipeMaterial,
                   &N::flangeMaterial, &N::purpose, &N::view, &N::carried>();
}();

constexpr auto manholeFields = [] {
    using M = manholes::ManHoleRec;
    return fields(
        field<&M::Number>(1, Untrimmed{}), field<&M::AngleA>(2), field<&M::AzimuthB>(3), field<&M::PosR>(4),
        field<&M::StdNo>(5, Untrimmed{}), field<&M::DN>(6, Rounded{}), field<&M::Pressure>(7),
        field<&M::FaceCode>(8, Rounded{}), field<&M::Projection>(9), field<&M::Material>(10, Untrimmed{}),
        field<&M::PadOD>(11), field<&M::PadThick>(12), field<&M::PadMaterial>(13, Untrimmed{}),
        field<&M::OpenAngle>(14), field<&M::ViewCode>(15, Rounded{}), field<&M::GrooveCode>(16, Rounded{}),
        field<&M::LocCode>(17), field<&M::GasketDesig>(18, Untrimmed{}), field<&M::DesigEnd>(19, Untrimmed{}),
        field<&M::GasketName>(20, Untrimmed{}), field<&M::GasketType>(21, Untrimmed{}),
        field<&M::GasketMatCode>(22, Untrimmed{}), field<&M::CoverType>(23, Untrimmed{}));
}();

constexpr auto sightGlassFields = [] {
    using S = sight_glasses::MirrorEntry;
    return fields(field<&S::Number>(1, TypedCell{}), field<&S::Angle>(2), field<&S::Azimuth>(3),
                  field<&S::Position>(4), field<&S::Standard>(5, TypedCell{}), field<&S::DN>(6, Rounded{}),
                  field<&S::PN>(7), field<&S::GlassMatCode>(8, Rounded{}), field<&S::PadOD>(9),
                  field<&S::PadThick>(10), field<&S::PadMaterial>(11, TypedCell{}),
                  field<&S::ViewCode>(12, Rounded{}), field<&S::BevelCode>(13, Rounded{}),
                  field<&S::LocationCode>(14));
}();

constexpr auto gaugeFields = [] {
    using G = gauges::Gauge;
    return inOrder<G, TypedCell, &G::nozzle1, &G::nozzle2, &G::position1, &G::position2, &G::pipeDiameter,
                   &G::pipeWall, &G::projection, &G::pipeMaterial, &G::flangeStandard, &G::flangeDn,
                   &G::flangePressure, &G::facing, &G::standard, &G::style, &G::pressureClass, &G::length,
                   &G::material, &G::flangeMaterial, &G::weight, &G::shellNozzlePosition, &G::mounting,
                   &G::head>();
}();

constexpr auto inletFields = [] {
    using I = InletPipe;
    return inOrder<I, TypedCell, &I::number, &I::position, &I::largeDiameter, &I::largeWall,
                   &I::smallProjection, &I::largeDn, &I::diameter, &I::wall, &I::largeProjection, &I::dn,
                   &I::smallLength, &I::standard, &I::pressure, &I::facing, &I::pad, &I::padWall,
                   &I::padMaterial, &I::padType, &I::flangeMaterial, &I::pipeMaterial>();
}();

constexpr auto coilFields =
    inOrder<Coil, TypedCell, &Coil::number1, &Coil::number2, &Coil::projection, &Coil::position,
            &Coil::straightLength, &Coil::diameter, &Coil::wall, &Coil::turns, &Coil::bendRadius,
            &Coil::standard, &Coil::dn, &Coil::pressure, &Coil::facing, &Coil::pad, &Coil::padWall,
            &Coil::padMaterial, &Coil::pipeMaterial, &Coil::flangeMaterial, &Coil::purpose1, &Coil::purpose2,
            &Coil::supports, &Coil::padType>();

constexpr auto shellOutletFields = [] {
    using O = OutletPipe;
    return inOrder<O, TypedCell, &O::number, &O::position, &O::lowerDiameter, &O::lowerWall, &O::firstLength,
                   &O::diameter, &O::wall, &O::standard, &O::dn, &O::pressure, &O::facing, &O::pipeMaterial,
                   &O::flangeMaterial>();
}();

constexpr auto paddedOutletFields = [] {
    using O = OutletPipe;
    return inOrder<O, TypedCell, &O::number, &O::position, &O::firstLength, &O::secondLength, &O::diameter,
                   &O::wall, &O::standard, &O::dn, &O::pressure, &O::facing, &O::pipeMaterial,
                   &O::flangeMaterial, &O::pad, &O::padWall, &O::padMaterial, &O::place>();
}();

constexpr auto ringFields = inOrder<Ring, TypedCell, &Ring::position, &Ring::mounting, &Ring::profile,
                                    &Ring::thickness, &Ring::width, &Ring::size, &Ring::material>();

constexpr auto blankPartFields = [] {
    using B = BlankPart;
    return inOrder<B, TrimmedCell, &B::region, &B::distance, &B::notchWidth, &B::name, &B::drawingNumber,
                   &B::unitWeight, &B::quantity, &B::material, &B::remark>();
}();

constexpr auto vortexFields = [] {
    using V = vortex::VortexRec;
    return fields(field<&V::PosR>(1), field<&V::Angle>(2), field<&V::NozzleDN>(3, Rounded{}),
                  field<&V::BreakerType>(4, Rounded{}), field<&V::Projection>(5), field<&V::Width>(6),
                  field<&V::Material>(7, Untrimmed{}));
}();

} // namespace korvex::dovi
