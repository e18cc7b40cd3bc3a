#include "parts/input/tray_inputs.h"

namespace korvex::parts {
namespace {

/// The programs get this whatever hole diameter is stored.
constexpr int valveHoleDiameter = 39;

} // namespace

Inputs doublePassTrayInputs(const Equipment& equipment, const internals::SectionalTrays& tray) {
    const FastenerTexts& link = equipment.LinkTexts;
    PrintFile file;
    file.line(equipment.shell(),
              numbers(tray.spacing, tray.coefficient, tray.plateThickness, tray.downcomerThickness,
                      tray.panDepth, tray.panThickness, tray.weirHeight, tray.weirThickness, tray.clearance,
                      tray.slope, tray.upperHeight, tray.upperThickness, tray.lowerThickness),
              trayKind, numbers(tray.triangleHeight), valveHoleDiameter, 0, 0, equipment.sheet(), 0, 0, 0, 0,
              75, 75, numbers(tray.inletWeirHeight, tray.height, tray.trays));
    file.line(quotedTexts(tray.material, link.BoltMat, link.BoltMat, link.NutMat, link.GasketMat, link.BoltStd,
                          link.NutStd, link.GasketStd, "", tray.valveType));
    file.line(numbers(tray.holePitch, tray.marginAcross, tray.marginAlong));
    return {file};
}

Inputs onePieceTrayInputs(const Equipment& equipment, const internals::OnePieceTrays& tray) {
    const FastenerTexts& link = equipment.LinkTexts;
    const Texts materials = quotedTexts(tray.material, tray.downcomerMaterial, tray.spacerMaterial);
    Inputs inputs;
    for (PrintFile* file : {&inputs.calculation, &inputs.generator})
        file->add(equipment.shell(), numbers(tray.sealLayers), 1,
                  numbers(tray.trays, tray.sections, tray.coefficient, tray.spacing, tray.weirHeight,
                          tray.ringHeight, tray.panWidth, tray.panHeight));

    inputs.calculation
        .line(numbers(tray.panDistance), trayKind, numbers(tray.triangleHeight), valveHoleDiameter, 12, 0, 0,
              equipment.sheet(), 0, 0, 75, 75, numbers(tray.height, tray.distanceBelow, tray.distanceAbove))
        .line(materials, quotedTexts(tray.sealMaterial, link.BoltMat, link.NutMat, link.GasketMat, link.BoltStd,
                                     link.NutStd, link.GasketStd, ""));
    inputs.generator.line(trayKind, numbers(tray.triangleHeight), valveHoleDiameter)
        .line(materials, quotedTexts(link.BoltMat, link.BoltStd, "", tray.valveType));
    return inputs;
}

} // namespace korvex::parts
