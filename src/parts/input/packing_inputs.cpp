#include "parts/input/packing_inputs.h"

#include "parts/hand_off/component_programs.h"

namespace korvex::parts {
namespace {

/// The generators expect some texts of a joined line to end in "$$".
std::string suffixed(std::string_view text) {
    return PadText20(trim(text) + '$');
}

/// Both inputs begin with the same numbers. The generator's texts are still to come.
template <class... Items>
Inputs beginInputs(const Equipment& equipment, const Items&... items) {
    Inputs inputs;
    inputs.calculation.line(items..., 0, 0, equipment.sheet()).line(joinedTexts("", ""));
    inputs.generator.line(items...);
    return inputs;
}

} // namespace

Inputs supportGridInputs(const Equipment& equipment, const internals::SupportGridRec& grid) {
    const FastenerTexts& link = equipment.LinkTexts;
    const std::string material = joinedTexts("", "") + suffixed(grid.material);
    const std::string fasteners = joinedTexts(link.NutMat, link.BoltMat) + suffixed(grid.washerMaterial) +
                                  joinedTexts(link.BoltStd, link.NutStd) + suffixed(grid.washerStandard);
    if (equipment.PubDN <= widestStandardGrid) {
        Inputs inputs = beginInputs(equipment, equipment.PubDN, numbers(grid.ringDiameter, grid.materialClass));
        inputs.generator.line(material).line(fasteners);
        return inputs;
    }
    Inputs inputs = beginInputs(
        equipment, equipment.PubDN,
        numbers(grid.ringDiameter, grid.corrosion, grid.barThickness, grid.barHeight), Value500,
        numbers(grid.materialClass, grid.beamHeight, grid.beamWidth, grid.beamWeb, grid.beamWeight));
    inputs.generator.line(material + fasteners);
    return inputs;
}

Inputs holdDownInputs(const Equipment& equipment, const internals::HoldDownRec& plate) {
    const FastenerTexts& link = equipment.LinkTexts;
    Inputs inputs = beginInputs(equipment, equipment.PubDN, numbers(plate.density, plate.materialClass));
    inputs.generator.line(joinedTexts("", "") + suffixed(plate.plateMaterial) +
                          joinedTexts(link.NutMat, link.BoltMat, link.BoltStd, link.NutStd));
    return inputs;
}

Inputs distributorPlateInputs(const Equipment& equipment, const internals::DistPlateRec& plate) {
    const FastenerTexts& link = equipment.LinkTexts;
    Inputs inputs = beginInputs(equipment, equipment.shell(), numbers(plate.riserDiameter, plate.riserWall),
                                Value500, numbers(plate.riserPitch, plate.holePitch, plate.holeDiameter));
    inputs.generator.line(joinedTexts("", "", plate.plateMaterial, plate.riserMaterial, link.NutMat,
                                      link.BoltMat, plate.plateMaterial, link.BoltStd, link.NutStd, ""));
    return inputs;
}

Inputs demisterInputs(const Equipment& equipment, const internals::DemisterRec& demister) {
    PrintFile file;
    file.line(trim(demister.StandardNo) + '$');
    file.line(equipment.shell(), numbers(demister.Dg1, demister.Locate, demister.H), 0, 0, equipment.sheet());
    file.line(PadText20(demister.Xsdh), PadText20(demister.Wkdh), PadText20(demister.Cldh));
    file.line(equipment.PubDN);
    return {file};
}

} // namespace korvex::parts
