#include "shared/catalogue/catalogue.h"

#include "formats/binary.h"
#include "shared/pipes/pipe_link.h"
#include "support/office.h"

namespace korvex::catalogue {
namespace {

class Catalogues : public OfficeTest {
protected:
    /// Makes the index one standard that offers 凸面 and 榫面, over a table of these DNs.
    void putStandard(const std::vector<float>& dns, std::size_t records) const {
        putLines("C:\\Korvex\\Tube\\gp.idx", {"1,'S','s.txt','s.tab'," + std::to_string(records) + ",x,3"});
        Texts text(15, "''");
        text.insert(text.end(), {"0,-1,2,-1,-1,-1,-1", "''", ".25,15,20", ".6,0,600", ".1,20,25"});
        text.insert(text.end(), 7, "0,0,0");
        text.insert(text.end(), 10, "4,25,15");
        putLines("C:\\Korvex\\Tube\\s.txt", text);

        std::string table;
        for (const float dn : dns) table += encodeBlock(std::array<float, 22>{0, dn, dn + 7, dn + 4});
        putBytes("C:\\Korvex\\Tube\\s.tab", table);
    }
};

TEST_F(Catalogues, ListTheStandardsOfThePipeSeries) {
    putLines("C:\\Korvex\\Tube\\gp.idx",
             {"1,'A','a','a',1,x,1", "2,\"*B, 2*\",'b','b',1,x,2", "3,'C','c','c',1,x,3"});
    const auto names = [&](PipeSeries series, StandardsListed listed) {
        return Catalogue{installation, series, {.standards = listed}}.standardNames();
    };
    EXPECT_EQ(names(PipeSeries::Imperial, StandardsListed::OfTheSeries), (Texts{"A", "C"}));
    EXPECT_EQ(names(PipeSeries::Metric, StandardsListed::OfTheSeries), (Texts{"B, 2", "C"}));
    EXPECT_EQ(names(PipeSeries::Imperial, StandardsListed::AllUnlessImperial), Texts{"A"});
    EXPECT_EQ(names(PipeSeries::Metric, StandardsListed::AllUnlessImperial), (Texts{"A", "B, 2", "C"}));
}

TEST_F(Catalogues, NarrowTheRisingDiametersToThePressuresRange) {
    putStandard({10, 15, 15, 20, 12, 25}, 6);
    Catalogue catalogue{installation, PipeSeries::Metric};
    catalogue.loadStandard(-1);
    const FlangeStandard& standard = catalogue.standard();

    EXPECT_EQ(standard.facings(), (Texts{"凸面", "榫面"}));
    EXPECT_EQ(standard.pressures("凸面"), (Texts{"0.25", ".1"}));
    EXPECT_EQ(standard.pressures("凹面"), Texts{});
    EXPECT_EQ(standard.allDiameters(), (Texts{"10", "15", "20", "25"}));
    EXPECT_EQ(catalogue.diameters("凸面", "0.1"), (Texts{"20", "25"}));
    EXPECT_EQ(catalogue.diameters("凸面", "9"), (Texts{"15", "20"}));
    EXPECT_EQ(catalogue.diameters("榫面", "4.0"), (Texts{"15", "20", "25"}));
    EXPECT_EQ(catalogue.outsideDiameter("20"), 24);
    EXPECT_EQ(standard.outsideDiameter("20", PipeSeries::Imperial), 27);
}

TEST_F(Catalogues, ReportAShortTableAndOfferWhatItHolds) {
    putStandard({10, 15}, 3);
    Catalogue catalogue{installation, PipeSeries::Metric, {.everyDn = true}};
    catalogue.loadStandard(0);
    EXPECT_EQ(catalogue.diameters("凸面", "0.25"), (Texts{"10", "15"}));
    EXPECT_EQ(takeTableFaults(), Texts{"文件 C:\\Korvex\\Tube\\s.tab 的数据不完整。"});
}

TEST_F(Catalogues, SearchSixteenPadRows) {
    Texts rows(15, "50,130");
    rows.insert(rows.end(), {"65,160", "80,180"});
    putLines("C:\\Korvex\\Tube\\QQQ.Txt", rows);
    const PadTable pads{installation};
    EXPECT_EQ(pads.outsideDiameter("65"), "160");
    EXPECT_EQ(pads.outsideDiameter("80"), std::nullopt);
}

TEST_F(Catalogues, HaveAPipeForEveryPressureOfTheStarterStandards) {
    for (const PipeSeries series : {PipeSeries::Metric, PipeSeries::Imperial}) {
        Catalogue catalogue{installation, series};
        ASSERT_EQ(catalogue.standardNames().size(), 3U);
        for (int position = 0; position < 3; ++position) {
            catalogue.loadStandard(position);
            for (const std::string& facing : catalogue.standard().facings())
                for (const std::string& pressure : catalogue.standard().pressures(facing))
                    EXPECT_GT(catalogue.outsideDiameter(catalogue.diameters(facing, pressure).at(0)), 0);
        }
    }
}

using BoltList = OfficeTest;

TEST_F(BoltList, OfAnExchangerGivesAnEmptyGasketAThickness) {
    PipeLinkRec link{.BoltKind = 2};
    writeBoltListWithThickness(installation.WorkDir, link, PipeSeries::Imperial);
    EXPECT_EQ(linesOf("GPLink.txt"),
              (Texts{"1", "'','双头螺栓',''", "'','螺母',''", "'','','','','01273000',0.0"}));
    EXPECT_EQ(link.GasketThickness, "0.0");
}

} // namespace
} // namespace korvex::catalogue
