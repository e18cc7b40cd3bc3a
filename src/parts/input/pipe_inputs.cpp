#include "parts/input/pipe_inputs.h"

namespace korvex::parts {
namespace {

/// The two inputs of the three pipe sprayers, up to the projection. The second line is left under way.
Inputs beginSprayerInputs(const Equipment& equipment, const PipeEntry& pipe) {
    const FastenerTexts& link = equipment.LinkTexts;
    const Texts texts = quotedTexts("", "", pipe.pipeMaterial, pipe.flangeMaterial, link.BoltMat, link.NutMat,
                                    link.GasketMat, pipe.padMaterial, pipe.standard);
    Inputs inputs;
    inputs.calculation.line(texts, QuoteText(pipe.number));
    inputs.generator.line(texts);
    for (PrintFile* file : {&inputs.calculation, &inputs.generator})
        file->add(numbers(pipe.facing), equipment.sheet(), 0, 0, equipment.PubDN,
                  numbers(pipe.outsideDiameter, pipe.wall, pipe.dn, pipe.pressure), equipment.PubThick,
                  numbers(pipe.projection));
    return inputs;
}

/// The first line of a distributor's input, up to the projection.
void beginDistributor(PrintFile& file, const Equipment& equipment, const PipeEntry& pipe) {
    file.add(equipment.shell(), numbers(pipe.coefficient, pipe.outsideDiameter, pipe.wall, pipe.dn, pipe.facing,
                                        pipe.pressure, pipe.projection));
}

void endDistributor(PrintFile& file, const Equipment& equipment, const PipeEntry& pipe, int size) {
    file.line(equipment.SheetCode, equipment.FrameWidth, equipment.FrameHeight, 0, 0, numbers(pipe.azimuth), 0,
              0, size, numbers(pipe.pad, pipe.padThickness));
}

} // namespace

Inputs openSprayerInputs(const Equipment& equipment, const PipeEntry& pipe) {
    const auto placing = numbers(pipe.azimuth, pipe.pad, pipe.padThickness);
    Inputs inputs = beginSprayerInputs(equipment, pipe);
    inputs.calculation.line(placing, 0, 0, equipment.flangeSize, 1, numbers(pipe.distance));
    inputs.generator.line(placing, numbers(pipe.distance));
    return inputs;
}

Inputs straightSprayerInputs(const Equipment& equipment, const PipeEntry& pipe) {
    const auto sizes =
        numbers(pipe.holeCount, pipe.holeSpacing, pipe.holeDiameter, pipe.azimuth, pipe.pad, pipe.padThickness);
    Inputs inputs = beginSprayerInputs(equipment, pipe);
    inputs.calculation.line(sizes, 0, 0, equipment.flangeSize, 1);
    inputs.generator.line(sizes);
    return inputs;
}

Inputs showerHeadInputs(const Equipment& equipment, const PipeEntry& pipe) {
    const FastenerTexts& link = equipment.LinkTexts;
    const auto nozzle = numbers(pipe.outsideDiameter, pipe.wall, pipe.dn, pipe.pressure);
    // The programs expect the inlet pressure twice, and the projection once as the text that was typed.
    const auto head = numbers(pipe.inletPressure, pipe.holeDiameter, pipe.holeCount, pipe.facing,
                              pipe.innerJoint, pipe.inletPressure);
    Inputs inputs;
    inputs.calculation
        .line(numbers(pipe.azimuth), equipment.shell(), nozzle, pipe.projection, head,
              numbers(pipe.pad, pipe.padThickness))
        .line(equipment.sheet(), 0, 0)
        .line(quotedTexts(pipe.standard, pipe.flangeMaterial, pipe.purpose, pipe.padMaterial, link.BoltMat,
                          link.NutMat, link.GasketMat, pipe.number, ""));
    inputs.generator.line(equipment.shell(), nozzle, numbers(pipe.projection), head)
        .line(quotedTexts("$", "$", pipe.pipeMaterial, pipe.flangeMaterial, pipe.flangeMaterial, link.BoltMat,
                          link.NutMat, link.GasketMat, pipe.standard, link.BoltStd, link.NutStd,
                          link.GasketStd));
    return inputs;
}

Inputs straightDistributorInputs(const Equipment& equipment, const PipeEntry& pipe) {
    const FastenerTexts& link = equipment.LinkTexts;
    PrintFile file;
    beginDistributor(file, equipment, pipe);
    file.line(0, numbers(pipe.distance), 0);
    file.line(quotedTexts(pipe.standard, link.BoltMat, pipe.flangeMaterial, pipe.pipeMaterial,
                          pipe.flangeMaterial, link.BoltMat, link.NutMat, link.GasketMat, pipe.padMaterial,
                          link.BoltStd, link.NutStd, "", pipe.number));
    endDistributor(file, equipment, pipe, equipment.PubDN);
    return {file};
}

Inputs centreTeeInputs(const Equipment& equipment, const PipeEntry& pipe) {
    const FastenerTexts& link = equipment.LinkTexts;
    PrintFile file;
    beginDistributor(file, equipment, pipe);
    file.line(Value3, numbers(pipe.distance, pipe.height));
    file.line(quotedTexts(pipe.standard, pipe.flangeMaterial, link.BoltMat, pipe.pipeMaterial,
                          pipe.flangeMaterial, link.BoltMat, link.NutMat, link.GasketMat, pipe.padMaterial,
                          link.BoltStd, link.NutStd, link.GasketStd, pipe.number));
    endDistributor(file, equipment, pipe, equipment.flangeSize);
    return {file};
}

Inputs bottomPipeInputs(const Equipment& equipment, const PipeEntry& pipe) {
    PrintFile file;
    file.line(equipment.sheet());
    file.line(0, 0, equipment.shell(),
              numbers(pipe.outsideDiameter, pipe.wall, pipe.dn, pipe.facing, pipe.pressure, pipe.distance,
                      pipe.height, pipe.mountingRadius, pipe.azimuth, pipe.padThickness, pipe.pad),
              equipment.HeadStraightHeight, numbers(pipe.bendRadius));
    file.line(quotedTexts(pipe.standard, pipe.pipeMaterial, pipe.flangeMaterial, pipe.padMaterial));
    return {file};
}

} // namespace korvex::parts
