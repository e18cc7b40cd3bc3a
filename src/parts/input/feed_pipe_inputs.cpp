#include "parts/input/feed_pipe_inputs.h"

#include "parts/input/edit_run.h"
#include "platform/files.h"

namespace korvex::parts {
namespace {

using Tee = internals::TeeDistributor;

// The first line holds the shell, these numbers, four zeros, the sheet, and then the placing.
constexpr std::array teeSizes{&Tee::inletAngle, &Tee::distance,    &Tee::coefficient, &Tee::pipeDiameter,
                              &Tee::pipeWall,   &Tee::dn,          &Tee::pressure,    &Tee::facingCode,
                              &Tee::projection, &Tee::padDiameter, &Tee::padThickness};
constexpr int itemsBeforePlacing = 7;
constexpr std::array teePlacing{&Tee::azimuth, &Tee::height};
constexpr std::array teeTexts{&Tee::standard,     &Tee::flangeMaterial, &Tee::padMaterial, &Tee::mark,
                              &Tee::pipeMaterial, &Tee::purpose,        &Tee::grooveType,  &Tee::facing};

} // namespace

Inputs multiPipeInputs(const Equipment& equipment, const internals::MultiPipeRec& sprayer) {
    const FastenerTexts& link = equipment.LinkTexts;
    const auto sizes =
        numbers(sprayer.rows, sprayer.rowSpacing, sprayer.holeDiameter, sprayer.holeSpacing, sprayer.dn,
                sprayer.pressure, sprayer.projection, sprayer.branchDn, sprayer.facingCode,
                sprayer.pipeDiameter, sprayer.pipeWall, sprayer.branchDiameter, sprayer.branchWall);
    Inputs inputs;
    inputs.calculation
        .line(equipment.shell(), sizes, numbers(sprayer.padThickness, sprayer.padDiameter), 0, 0,
              equipment.sheet(), numbers(sprayer.azimuth))
        .line(joinedTexts("", "", sprayer.standard, sprayer.padMaterial, "", "", "", "", "", sprayer.mark));
    inputs.generator.line(equipment.shell(), sizes, link.GasketThick)
        .line(joinedTexts("", "", sprayer.standard, "", sprayer.pipeMaterial, sprayer.flangeMaterial,
                          link.NutMat, link.BoltMat, link.GasketMat, link.NutStd, link.BoltStd,
                          link.GasketStd));
    return inputs;
}

Inputs teeInputs(const Equipment& equipment, const Tee& tee, int LbjKind) {
    const FastenerTexts& link = equipment.LinkTexts;
    Tee written = tee;
    if (LbjKind == 3) written.inletAngle = numberText(Value3);

    PrintFile file;
    file.add(equipment.shell());
    for (const auto member : teeSizes) file.add(numberValue(written.*member));
    file.add(0, 0, 0, 0, equipment.sheet());
    for (const auto member : teePlacing) file.add(numberValue(tee.*member));
    file.line();
    file.line(quotedTexts(tee.standard, tee.flangeMaterial, tee.padMaterial, tee.mark, tee.pipeMaterial,
                          link.BoltMat, link.NutMat, link.BoltStd, link.NutStd, tee.purpose));
    for (const auto member : teeTexts) file.line(tee.*member);
    return {file};
}

std::optional<Texts> readBackTee(const Path& calculationInput) {
    appendBytes(calculationInput, encodeLines(PrintFile{}.line(0).lines()));
    ItemReader file{calculationInput};
    const auto skipNumbers = [&](int count) {
        while (count-- > 0) file.number();
    };
    if (file.number() <= 0) return std::nullopt;
    skipNumbers(1);

    Tee tee;
    for (const auto member : teeSizes) tee.*member = numberText(file.number());
    if (tee.pressure.starts_with('.')) tee.pressure.insert(0, "0");
    skipNumbers(itemsBeforePlacing);
    for (const auto member : teePlacing) tee.*member = numberText(file.number());
    file.line();
    for (const auto member : teeTexts)
        if (!file.atEnd()) tee.*member = trim(file.line());

    // A facing's name is Chinese. Anything else is not a file that we have written.
    if (byteCount(left(tee.facing, 1)) < 2) return std::nullopt;
    return layoutOf<Tee>(Tee::members()).write(tee);
}

} // namespace korvex::parts
