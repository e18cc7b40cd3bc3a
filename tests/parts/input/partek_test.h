#pragma once

#include "formats/numbers.h"
#include "parts/input/program.h"
#include "shared/suite/pub_data.h"
#include "support/driver.h"

namespace korvex::parts {

class PartekTest : public WindowTest {
protected:
    PartekTest() {
        installStandIns("Partek");
        putLines("GPLink.Txt", {});
    }

    /// The frame is 5590 by 4000; the lower head takes the shell's 12 mm, and so a straight part of 40.
    PubDataRecord shared{.PubDN = 2000,
                         .PubShellThickness = 12,
                         .PubShellHeight = 20000,
                         .PubFlangeSize = 77,
                         .PubScale = 10,
                         .PubBoltStd = "BS",
                         .PubNutStd = "NS",
                         .PubBoltMat = "BM",
                         .PubNutMat = "NM",
                         .PubGasketStd = "GS",
                         .PubGasketMat = "GM",
                         .PubGasketThickness = 3};

    [[nodiscard]] auto request(int type, const std::string& name = "T1") const {
        putLines("Temp.Txt", {numberText(type), name});
        writePubData(installation.WorkDir, shared);
        return start(runPartek);
    }

    /// "CLbjxx.ok" without its blanks, and "ViewNo.Txt": "113/1001".
    std::string outcome() const {
        return withoutBlanks(linesOf("CLbjxx.ok").at(0)) + '/' + join(linesOf("ViewNo.Txt"), "");
    }
};

} // namespace korvex::parts
