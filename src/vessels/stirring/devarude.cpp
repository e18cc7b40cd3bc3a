#include "vessels/stirring/devarude.h"

#include "formats/print_file.h"
#include "formats/text_file.h"
#include "platform/files.h"
#include "platform/processes.h"

#include <algorithm>
#include <numbers>
#include <span>

namespace korvex::vessels {
namespace {

std::string item(std::string_view text) {
    return textItem(trim(text));
}

double lowerHeadDepth(const StirredVessel& vessel) {
    const int kind = vessel.LowerHeadKind;
    if (vessel.hasDishedBottom()) return vessel.ShellDN / 4.0;
    if (kind == 1 || kind == 8) return vessel.ShellDN / 2.0;
    if (kind == 2 || kind == 9) return vessel.ShellDN * std::numbers::sqrt3 / 2;
    return 0;
}

void printSeal(PrintFile& out, const DevarudeVars& device) {
    if (device.AgiSealKind != packingSeal && device.AgiSealKind != mechanicalSeal) return;
    out.line(item(device.AgiGasketMat));
    if (device.AgiSealKind == packingSeal)
        out.line(item(device.AgiSealStandard), device.AgiPackingPressure);
    else
        out.line(item(device.AgiSealType));
}

void printBottomCover(PrintFile& out, const DevarudeVars& device) {
    out.line(device.AgiBPType, device.AgiBPDiameter, item(device.AgiBPMat), item(device.AgiFlangeMat),
             item(device.AgiFGasketMat));
    if (isLinedBottomCover(device.AgiBPType)) out.line(item(device.AgiLiningMat), item(device.AgiLiningMat));
}

std::string inputOf(const DevarudeVars& device, const StirredVessel& vessel, int headCode) {
    const int layers = std::clamp<int>(device.AgiLayerCount, 0, mostLayers);
    PrintFile out{Spacing::Zones};
    out.line(vessel.ShellDN, vessel.ShellHeight + HeadAllowance(vessel), vessel.UpHeadThick, headCode);
    out.line(device.AgiSupplier, device.AgiRotation);
    out.line(device.AgiShaftDiameter, item(device.AgiShaftMat));
    out.line(item(device.AgiMotor), item(device.AgiDrive), layers, device.AgiMaterial);
    for (const LayerEntry& layer : std::span{device.AgiLayers}.first(layers))
        out.line(item(layer.standard), layer.diameter, layer.distance);
    out.line(item(device.AgiOCoupling), item(device.AgiOCMat));
    out.line(device.AgiFrameDiameter, item(device.AgiFrameType), device.AgiSealKind);
    printSeal(out, device);
    if (vessel.hasFlatCover())
        out.line(item(vessel.CoverChannelSize), device.AgiHeightF);
    else
        printBottomCover(out, device);
    out.line(device.AgiWithIC);
    if (device.AgiWithIC == 1) out.line(item(device.AgiICName), item(device.AgiICMat));
    return encodeLines(out.lines());
}

} // namespace

bool isLinedBottomCover(int type) {
    return type == 3 || type == 4 || type == 7 || type == 8;
}

float HeadAllowance(const StirredVessel& vessel) {
    const double upperHead = vessel.hasFlatCover() ? 0 : vessel.ShellDN / 4.0;
    return static_cast<float>(upperHead + lowerHeadDepth(vessel));
}

std::string openedJbq2(const DevarudeVars& device, const StirredVessel& vessel) {
    return inputOf(device, vessel, vessel.hasFlatCover() ? 2 : 1);
}

std::string editedJbq2(const DevarudeVars& device, const StirredVessel& vessel) {
    return inputOf(device, vessel, vessel.UpperHeadKind);
}

void WriteJbq2(RunFile& input, const DevarudeVars& device, const StirredVessel& vessel) {
    input.write(openedJbq2(device, vessel));
}

void writeEditedDevarude(const Path& workDir, const DevarudeVars& device, const StirredVessel& vessel) {
    RunLock::unlessOtherRun(workDir, [&] {
        if (const Path placeholder = workDir / "btdat"; !fileExists(placeholder))
            writeLines(placeholder, {"'$' '$' '$' '$' '$' '$' '$' '$' '$' '$'"});
        else
            refuseToHandOver(placeholder);
        writeBytes(workDir / "jbq2.in", editedJbq2(device, vessel));
    });
}

} // namespace korvex::vessels
