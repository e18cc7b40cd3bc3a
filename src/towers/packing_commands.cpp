#include "towers/packing_commands.h"

#include "shared/internals/distributor_plates.h"
#include "shared/internals/hold_down_plates.h"
#include "shared/internals/injection_plates.h"
#include "shared/internals/redistribution_cones.h"
#include "shared/internals/support_grids.h"
#include "towers/list_commands.h"
#include "towers/packed_counts.h"

namespace korvex::towers {

using namespace internals;

Command distributorPlatesCommand() {
    using P = DistPlateRec;
    return internalsCommand(packedList(packedCount::distributorPlates, 165, 351),
                            fields(field<&P::height>(1), field<&P::riserDiameter>(2), field<&P::riserWall>(3),
                                   constant(4, "450"), field<&P::riserPitch>(5), field<&P::holePitch>(6),
                                   field<&P::holeDiameter>(7), field<&P::plateMaterial>(8),
                                   field<&P::riserMaterial>(9)),
                            editDistributorPlates);
}

Command holdDownPlatesCommand() {
    using P = HoldDownRec;
    return internalsCommand(packedList(packedCount::holdDownPlates, 170, 361),
                            fields(field<&P::height>(1), field<&P::density>(2), field<&P::materialClass>(3),
                                   field<&P::clampMaterial>(4), field<&P::plateMaterial>(5)),
                            editHoldDownPlates);
}

Command supportGridsCommand() {
    using G = SupportGridRec;
    return internalsCommand(
        packedList(packedCount::supportGrids, 175, 371),
        fields(field<&G::height>(1), field<&G::packingHeight>(2), field<&G::ringDiameter>(3),
               field<&G::packingMaterial>(4), field<&G::packingDensity>(5), field<&G::liquidDensity>(6),
               field<&G::materialClass>(7), field<&G::material>(8), field<&G::beamHeight>(9),
               field<&G::beamWidth>(10), field<&G::washerMaterial>(11), field<&G::washerStandard>(12),
               field<&G::barHeight>(13), field<&G::barThickness>(14), field<&G::beamWeb>(15),
               field<&G::beamWeight>(16), field<&G::corrosion>(17), field<&G::beamDesignation>(18)),
        editSupportGrids);
}

Command gasInjectionPlatesCommand() {
    using P = InjectPlateRec;
    return internalsCommand(packedList(packedCount::gasInjectionPlates, 180, 381),
                            fields(field<&P::height>(1), field<&P::packingHeight>(2), field<&P::ribs>(3),
                                   field<&P::packingDensity>(4), field<&P::liquidDensity>(5),
                                   field<&P::plateMaterial>(6), field<&P::ringMaterial>(7),
                                   field<&P::beamMaterial>(8), field<&P::clampPosition>(9)),
                            editInjectionPlates);
}

Command conesCommand() {
    using C = ConeRec;
    return internalsCommand(packedList(packedCount::cones, 186, 391),
                            fields(field<&C::height>(1), field<&C::type>(2), field<&C::coneHeight>(3),
                                   field<&C::angle>(4), field<&C::largeDiameter>(5), field<&C::holeDiameter>(6),
                                   field<&C::holes>(7), field<&C::coneMaterial>(8), field<&C::pipeMaterial>(9),
                                   field<&C::pipeThickness>(10)),
                            editCones);
}

} // namespace korvex::towers
