#pragma once

// Private to this library.

#include "exchangers/floating_head/record/record.h"
#include "formats/print_file.h"

namespace korvex::floating_head {

/// Writes the generators' input files of one project. The generators read them by position, so what
/// looks repeated, missing or out of order here has to stay.
class InputWriter {
public:
    InputWriter(const FtHrqRecord& data, Path workDir) : data(data), workDir(std::move(workDir)) {}

    // vessel_inputs.cpp
    void writeGasketInputs() const;
    void writeMainInputs() const;
    void writeChannelInputs() const;
    void writeChannelCoverInputs() const;
    void writeFlangeInputs() const;
    void writeSpecialFlangeInputs() const;
    void writeShellInputs() const;
    void writeSaddleInputs() const;
    void writeShellCoverInputs() const;
    void writeNozzleInputs() const;
    void writeFloatingHeadInputs() const;
    void writeSplitRingInputs() const;

    // bundle_inputs.cpp
    void writeBaffleInputs() const;
    void writeSlideRailInputs() const;
    void writeBundleInputs() const;

    // document_inputs.cpp
    void writeTitleBlockInputs() const;
    void writeTechDataInputs() const;
    void writeWeldDetailInputs() const;
    void writeBlankPartInputs() const;

private:
    void writeJackBolts(const std::string& stem, const JackBolts& bolts, int fitted) const;
    void writeNozzle(const std::string& name, const NozzleEntry& nozzle) const;
    void writeTubesheetInputs() const;
    void addBafflesAndTieRods(PrintFile& out) const;
    void addAccessories(PrintFile& out) const;
    void addTubeSize(PrintFile& out) const;
    /// Between the shell and the top of the impingement plate.
    double impingementGap() const;
    int nozzleOffsetSign() const;

    /// A file of one item a line.
    template <class... Items>
    void write(std::string_view name, const Items&... items) const {
        PrintFile{}.each(items...).save(workDir / name);
    }

    const FtHrqRecord& data;
    const Path workDir;

    const MainParaBlock& mainPara = data.mainPara;
    const ChannelBlock& channel = data.body.tubeBox;
    const ShellBlock& shell = data.body.shell;
    const OutCapBlock& shellCover = data.body.outCap;
    const BundleBlock& bundle = data.body.bundle;
    const Tubesheet& tubesheet = bundle.tubesheet;
    const Accessories& acc = bundle.acc;
    const FloatCover& floatCover = data.body.other.floatCover;
    const SplitRing& splitRing = data.body.other.splitRing;
    const std::array<JointEntry, 6>& joints = data.body.other.joints.entry;
};

/// A stored text, a number or any other text as a generator's text item.
template <class Value>
std::string quoteItem(const Value& value) {
    if constexpr (std::is_arithmetic_v<Value>)
        return QuoteText(numberText(value));
    else if constexpr (std::is_convertible_v<const Value&, std::string_view>)
        return QuoteText(value);
    else
        return QuoteText(value.text());
}

template <class... Values>
Texts quoteItems(const Values&... values) {
    return {quoteItem(values)...};
}

/// A text item that lacks its "$".
inline std::string bareItem(const std::string& text) {
    return '\'' + cutAtDoubleBlank(text) + '\'';
}

} // namespace korvex::floating_head
