#include "parts/input/program.h"

#include "formats/numbers.h"
#include "formats/text_file.h"
#include "forms/messages.h"
#include "parts/input/components.h"
#include "parts/input/tee_choice.h"
#include "platform/files.h"
#include "shared/flanges/connection_parts_editor.h"

namespace korvex::parts {
namespace {

/// It stands for the drawing name where the caller has given none.
void appendBlankLine(const Path& file) {
    const std::string bytes = readBytes(file);
    appendBytes(file, bytes.empty() || bytes.ends_with('\n') ? " \r\n" : "\r\n \r\n");
}

/// After Cancel the record keeps the texts that it has.
void askForConnectionParts(const Installation& installation, PubDataRecord& record) {
    // The component's input files end its texts with "$". The list is written here, once the record holds
    // the choice: a start that finds the list asks nothing, and so a record that could not be written must
    // leave none, for the next start to ask again.
    const auto parts = flanges::editConnectionParts(
        installation, {.series = pipeSeriesOf(record)},
        {.refusedMarks = ",$", .writeBoltList = [](const Path&, PipeLinkRec&, PipeSeries) {}});
    if (!parts) return;

    PipeLinkRec link = parts->link;
    record.PubPipeSeries = static_cast<std::int16_t>(parts->series);
    record.PubBoltStd = trim(link.BoltStandard);
    record.PubNutStd = trim(link.NutStandard);
    record.PubBoltMat = trim(link.BoltMaterial);
    record.PubNutMat = trim(link.NutMaterial);
    record.PubGasketStd = trim(link.GasketStandard);
    record.PubGasketMat = trim(link.GasketMaterial);
    record.PubGasketThickness = toInt16(link.GasketThickness);
    writePubData(installation.WorkDir, record);
    WriteBoltList(installation.WorkDir, link, parts->series);
}

void writeViewNumbers(const Path& workDir, int ItemCount, View view) {
    const int count = view == View::None ? 0 : ItemCount;
    const int ViewFlag = view == View::Flagged ? 1 : 0;
    replaceFile(workDir / "ViewNo.Txt", encodeLines({numberText(count), "0", "0", numberText(ViewFlag)}));
}

} // namespace

void runPartek() {
    setProgramTitle("Partek");
    const std::optional<Installation> installation = enterWorkDir();
    if (!installation) return;
    const Path& workDir = installation->WorkDir;
    removeFile(workDir / scriptFile);
    removeFile(workDir / resultFile); // or, after a fault, Partova would draw the previous component

    if (!requireDataFile(workDir / requestFile)) return;
    appendBlankLine(workDir / requestFile);
    Request request = readRequest(workDir);
    if (!requireDataFile(pubDataFile(workDir))) return;
    PubDataRecord record = loadSharedRecord(workDir);

    std::optional<Component> component = componentOf(request.type);
    if (component && component->flanged && !fileExists(workDir / "GPLink.Txt"))
        askForConnectionParts(*installation, record);
    if (isTee(request.type)) {
        request.type = chooseTee(*installation, request.type);
        writeRequest(workDir, request);
        component = componentOf(request.type);
    }

    const int ItemCount = component && editComponent(*installation, Equipment{record}, *component) ? 1 : 0;
    // The outcome comes last, so that a run that fails on the way leaves none beside the numbers of an
    // earlier one.
    writeViewNumbers(workDir, ItemCount, component ? component->view : View::None);
    writeResult(workDir, {ItemCount, request.type});
}

} // namespace korvex::parts
