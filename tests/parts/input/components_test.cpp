#include "partek_test.h"
#include "platform/drives.h"
#include "platform/file_lock.h"
#include "support/showing_failure.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::parts {
namespace {

/// Lays out words in print zones. "#12" is the text 12 as it stands, "~" is a blank inside a word, and any
/// other word is a number or, if it begins with an apostrophe, a text.
std::string zones(std::string_view words) {
    std::string line;
    for (const std::string& word : split(words, ' ')) {
        if (!line.empty()) line += std::string(14 - byteCount(line) % 14, ' ');
        if (word[0] == '\'')
            line += word + "$'";
        else if (word[0] == '#')
            line += replaceAll(word.substr(1), "~", " ");
        else
            line += (word[0] == '-' ? "" : " ") + word + ' ';
    }
    return line;
}

std::string repeat(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

std::string joined(std::string_view words) {
    std::string line;
    for (const std::string& word : split(words, ' ')) line += fitBytes(word, 20);
    return line;
}

Texts zoneLines(const Texts& lines) {
    Texts laidOut;
    for (const std::string& line : lines) laidOut.push_back(zones(line));
    return laidOut;
}

std::string run(const std::string& program, const std::string& mark, const std::string& number = "1") {
    return fmt::format("{0}.exe|{0}{2}.In|{0}{2}.Out|{1}{0}{2}.Tdk", program, mark, number);
}

struct Buttons {
    std::string ok, cancel;
    Texts disabled;
};

const Buttons pipeButtons{"Command3", "Command2", {"Command5", "Command6"}};
const Buttons listButtons{"my_Ok", "my_Cancel", {"my_Save", "my_Add", "my_Delete", "my_UnDelete"}};

struct Case {
    int type;
    std::string dialog;
    Buttons buttons;
    /// The lines of the data file, with "|" between them.
    std::string data;
    std::map<std::string, Texts> inputs;
    Texts runs;
    std::string view;
    std::int16_t ShellDN = 2000;
};

const std::string flangeAndPad = "|HG20594-97|1.6|100|2|FM|300|6|RM";
const std::string sprayerTexts = "' ' 'PM 'FM 'BM 'NM 'GM 'RM 'HG20594-97";
const std::string sprayerSizes = "2 5590 4000 2 0 0 2000 108 4 100 1.6 12 -150";

Case sprayer(int type, const std::string& dialog, const std::string& own, const std::string& program,
             const std::string& generatorInput) {
    const bool straight = type == 15;
    const std::string sizes = sprayerSizes + (straight ? " 20 35 8" : "") + " 90 300 6",
                      end = straight ? "" : " 700";
    return {type,
            dialog,
            pipeButtons,
            "N1|90|800|108|4|回流,进料|PM|" + own + flangeAndPad,
            {{program + "1.in", zoneLines({sprayerTexts + " 'N1", sizes + " 0 0 77 1" + end})},
             {generatorInput, zoneLines({sprayerTexts, sizes + end})}},
            {run(program, type == 14 ? "" : "_")},
            "1001"};
}

Case centreTee(int number) {
    const std::string program = fmt::format("Tee{}Calculation", number);
    return {50 + number,
            fmt::format("ATxf{}Plq", number),
            pipeButtons,
            "N1|90|800|700|108|4|U|PM|0.6|150" + flangeAndPad,
            {{program + "1.in", zoneLines({"2000 12 .6 108 4 100 2 1.6 150 3 700 800",
                                           "'HG20594-97 'FM 'BM 'PM 'FM 'BM 'NM 'GM 'RM 'BS 'NS 'GS 'N1",
                                           "2 5590 4000 0 0 90 0 0 77 300 6"})}},
            {run(program, "_")},
            "1001"};
}

const std::string gridData = "3000|50|0Cr18Ni9|瓷|1500|.7|1.1|60|8|2|200|100|7|27.9|WM||2";
const std::string trayData = "0.600|3000|9|450|90|.1|3|4|5|6|7|8|30|50|40|250|";

Case doublePassTray(int type, const std::string& side) {
    return {type,
            "CLbj47",
            listButtons,
            trayData + "|TM|75|F1|10|21|22|23",
            {{side + "Calculation1.in",
              zoneLines(
                  {"2000 12 450 .6 3 4 0 5 50 6 40 .1 250 7 8 1 75 39 0 0 5590 4000 2 0 0 0 0 75 75 30 3000 9",
                   "'TM 'BM 'BM 'NM 'GM 'BS 'NS 'GS ' 'F1", "21 22 23"})}},
            {side + "Tray.exe", run(side + "Calculation", "_")},
            "0000"};
}

Case skirt() {
    Texts fields =
        split("0|14|3000|Q235-A,B|1700|2200|2300|20|30|16|1|50|60|2|90|15|1|检查孔|900|200|8|2|18", '|');
    for (std::string& field : fields) field = fit(field, 44);
    return {
        25,
        "Dquzoa",
        {"Quzo_ok", "Quzo_X"},
        join(fields, "|"),
        {{"SkirtCalculation.in",
          zoneLines({"0 0 5590 4000 2", "4600 0 65 6900 0 80", "4600 1800 65 5750 450 80", "6900 1500 45",
                     "1996 1996 14 12 40 2000 0", "500 3000 1700 2200 2300", "20 30 16 1 50",
                     "60 2 90 15 1 900 200 8 2 18", "'$ '$ '检查孔 'Q235-A,B", "0", "0 0 0 0", "0 0 0 0"})}},
        {run("SkirtCalculation", "_", "")},
        "1001"};
}

std::vector<Case> cases() {
    const std::string blanks = joined("$ $"), pad = std::string(16, '~');
    const std::string multiPipe = "2000 12 4 264 5 40 100 1.6 150 50 2 110 7 57 3.5";
    const std::string gridFasteners = joined("NM$ BM$ WM$$ BS$ NS$ $$");
    const std::string beamGrid = "2600 50 2 8 60 500 2 200 100 7 27.9";
    const std::string plate = "2000 12 159 4.5 500 400 70 6", onePiece = "600 12 3 1 5 1 .6 300 40 70 120 80";
    return {
        {12,
         "CDug",
         {"Dug_Ok", "Dug_Cancel", {"Dug_Add", "Dug_Delete"}},
         "G2| 12.5 | 8 | 0 |A,B类焊接接头详图",
         {{"Jdt.in", zoneLines({"5590 4000 2 1 0", "0 0 75 65", "'G2 12.5 8 0 'A,B类焊接接头详图"})}},
         {"WeldDetail.exe"},
         "1000"},
        sprayer(13, "AWgPlq", "700|-150|", "BentSprayerCalculation", "WgPlq.in"),
        sprayer(14, "AQkPlq", "700|-150", "NotchedSprayerCalculation", "QkPlq.in"),
        sprayer(15, "AZgPlq", "-150|8|20|35", "StraightSprayerCalculation", "ZgPlq.in"),
        {16,
         "CDgPlq",
         listButtons,
         "12500|N5|30|150|HG20594-97|1.6|2|凹面|PM|FM|4|264|5|40|100|110|7|50|57|3.5|-2|8|RM|进料口|坡口形式 B",
         {{"MultiPipeCalculation1.in",
           {zones(multiPipe + " 8 -2 0 0 5590 4000 2 30"), joined("$ $ HG20594-97$ RM$ $ $ $ $ $ N5$")}},
          {"MultiPipeAssembly.in",
           {zones(multiPipe + " 3"), joined("$ $ HG20594-97$ $ PM$ FM$ NM$ BM$ GM$ NS$ BS$ GS$")}}},
         {run("MultiPipeCalculation", "")},
         "1001"},
        {19,
         "ALptPlq",
         pipeButtons,
         "N1|90|800|108|4|U|PM|150|.2|8|20|60|1" + flangeAndPad,
         {{"ShowerHeadCalculation1.in",
           zoneLines({"90 2000 12 108 4 100 1.6 #150 .2 8 20 2 1 .2 300 6", "5590 4000 2 0 0",
                      "'HG20594-97 'FM 'U 'RM 'BM 'NM 'GM 'N1 '"})},
          {"ShowerHead.in", zoneLines({"2000 12 108 4 100 1.6 150 .2 8 20 2 1 .2",
                                       "'$ '$ 'PM 'FM 'FM 'BM 'NM 'GM 'HG20594-97 'BS 'NS 'GS"})}},
         {run("ShowerHeadCalculation", "")},
         "1001"},
        {20,
         "CTlsb",
         listButtons,
         gridData,
         {{"SupportGridCalculation1.in", {zones("2400 50 2 0 0 5590 4000 2"), blanks}},
          {"SupportGrid.in", {zones("2400 50 2"), joined("$ $ 0Cr18Ni9$$"), gridFasteners}}},
         {run("SupportGridCalculation", "")},
         "1001",
         2400},
        {20,
         "CTlsb",
         listButtons,
         gridData,
         {{"LargeGridCalculation1.in", {zones(beamGrid + " 0 0 5590 4000 2"), blanks}},
          {"LargeGridAssembly.in", {zones(beamGrid), joined("$ $ 0Cr18Ni9$$") + gridFasteners}}},
         {run("LargeGridCalculation", "")},
         "1001",
         2600},
        {21,
         "CTlyb",
         {"my_Ok", "my_Cancel", {"my_Add", "my_Delete"}},
         "3000|7.85|CM|PM|||1",
         {{"HoldDownCalculation1.in", {zones("2000 7.85 1 0 0 5590 4000 2"), blanks}},
          {"HoldDownAssembly.in", {zones("2000 7.85 1"), joined("$ $ PM$$ NM$ BM$ BS$ NS$")}}},
         {run("HoldDownCalculation", "")},
         "1001"},
        {22,
         "CYtFpp",
         listButtons,
         "3000|159|4.5|400|6|70|PM|RM",
         {{"DistributorPlateCalculation1.in", {zones(plate + " 0 0 5590 4000 2"), blanks}},
          {"Ytfpp.in", {zones(plate), joined("$ $ PM$ RM$ NM$ BM$ PM$ BS$ NS$ $")}}},
         {run("DistributorPlateCalculation", "")},
         "1001"},
        {24, "CLbj24", listButtons, "3000|1500|4|.7|1.1|K10A|1|PM|RM|IM", {}, {}, "0000"},
        skirt(),
        {26,
         "CmqNew",
         {"myOk(0)", "myOk(1)", {"myOk(2)"}},
         "|HG/T 21618|2|9000|2000|150|SP|304|316",
         {{"Demister.in",
           {"HG/T 21618$", zones("2000 12 2000 2 150 0 0 5590 4000 2"),
            zones(fmt::format("#SP$~{0} #304${0} #316${0}", pad)), " 2000 "}}},
         {"Demister.exe"},
         "1000"},
        {46,
         "AZgFpq",
         pipeButtons,
         "N1|90|800|108|4|U|PM|700|0.6|-150" + flangeAndPad,
         {{"StraightDistributorCalculation1.in",
           zoneLines({"2000 12 .6 108 4 100 2 1.6 -150 0 700 0",
                      "'HG20594-97 'BM 'FM 'PM 'FM 'BM 'NM 'GM 'RM 'BS 'NS ' 'N1",
                      "2 5590 4000 0 0 90 0 0 2000 300 6"})}},
         {run("StraightDistributorCalculation", "_")},
         "1001"},
        doublePassTray(47, "Side"),
        doublePassTray(48, "Centre"),
        {49, "CLbj49", listButtons, trayData + "45|1|2|TM|75|F1|x|10|21|22|23", {}, {}, "0000"},
        {50,
         "CLbj50",
         listButtons,
         "3000|200|250|3|5|1|0.600|300|40|70|120|80|60|TM|DM|SM|EM|75|F1|10|21",
         {{"OnePieceCalculation1.in",
           zoneLines({onePiece + " 60 1 75 39 12 0 0 5590 4000 2 0 0 75 75 3000 200 250",
                      "'TM 'DM 'SM 'EM 'BM 'NM 'GM 'BS 'NS 'GS '"})},
          {"OnePieceAssembly.in", zoneLines({onePiece + " 1 75 39", "'TM 'DM 'SM 'BM 'BS ' 'F1"})}},
         {run("OnePieceCalculation", "_")},
         "0000",
         600},
        centreTee(4),
        centreTee(5),
        centreTee(6),
        {57, "Amfp_F", {"Command1", "Command2", {"Command4"}}, "1|2500|0.6|2|50|4|PM|1", {}, {}, "0000"},
        {58,
         "Dtdwg_F",
         pipeButtons,
         "N1|90|800|108|4|U|PM|1200|250|20" + flangeAndPad,
         {{"BottomPipeCalculation1.in",
           zoneLines({"5590 4000 2", "0 0 2000 12 108 4 100 2 1.6 1200 800 20 90 6 300 40 250",
                      "'HG20594-97 'PM 'FM 'RM"})}},
         {run("BottomPipeCalculation", "_")},
         "1000"},
    };
}

class Components : public PartekTest {
protected:
    void edit(int type, const std::string& name, const Buttons& buttons, const std::string& button) {
        const auto running = request(type);
        if (type >= 51 && type <= 56) window("CTFpqxx").click("my_Ok");
        const Shown dialog = window(name);
        for (const std::string& disabled : buttons.disabled) EXPECT_FALSE(dialog.enabled(disabled)) << disabled;
        dialog.click(button);
        if (button == buttons.cancel && hasMessage()) {
            EXPECT_EQ(answer(Answer::Yes).text, "您要取消这次数据输入吗？");
        }
        EXPECT_TRUE(running.ended()) << (hasMessage() ? answer().text : "");
    }

    void expectFiles(const Case& item, const std::string& dataFile) {
        EXPECT_EQ(join(linesOf(dataFile), "|"), item.data);
        for (const auto& [file, lines] : item.inputs) {
            EXPECT_EQ(linesOf(file), lines) << file;
            remove(file);
        }
        EXPECT_EQ(takeRuns(), item.runs);
        EXPECT_EQ(outcome(), fmt::format("1{}/{}", item.type, item.view));
    }
};

TEST_F(Components, WriteTheirFilesAfterOkAndAfterCancelOnAStoredItem) {
    for (const Case& item : cases()) {
        SCOPED_TRACE(item.type);
        shared.PubDN = item.ShellDN;
        const std::string dataFile = fmt::format("CLbjxx.{}", item.type);
        for (const std::string& button : {item.buttons.cancel, item.buttons.ok}) {
            SCOPED_TRACE(button);
            putLines(dataFile, split(item.data, '|'));
            edit(item.type, item.dialog, item.buttons, button);
            expectFiles(item, dataFile);
        }
    }
}

TEST_F(Components, ATextThatWouldEndEarlyInTheInputFilesIsRefusedAndShownAgain) {
    shared.PubDN = 2400;
    putLines("CLbjxx.20", split("3000|50|0Cr18Ni9|瓷|1500|.7|1.1|60|8|2|200|100|7|27.9|WM||2", '|'));
    const auto running = request(20);
    window("CTlsb").type("TlsbMat", "0Cr18$Ni9").click("my_Ok");
    EXPECT_EQ(answer().text, "输入的文字中不能有字符“$”，请重新输入！");
    EXPECT_FALSE(exists("SupportGrid.in"));
    const Shown again = window("CTlsb");
    EXPECT_EQ(again.text("TlsbMat"), "0Cr18$Ni9");
    again.type("TlsbMat", "0Cr18Ni10").click("my_Ok");
    EXPECT_TRUE(running.ended());
    EXPECT_EQ(linesOf("SupportGrid.in").at(1), joined("$ $ 0Cr18Ni10$$"));
}

TEST_F(Components, AGridsLongTextsReachItsGeneratorInputWholeWithTheirEndMarks) {
    // Each text passes its 20 bytes once "$" is added to it.
    const std::string material = std::string(18, 'A') + "中", standard = "HG/T20609-2009不锈钢";
    shared.PubBoltMat = "12345678901234567890";
    const std::string texts = joined("$ $") + material + "$$",
                      fasteners =
                          joined("NM$") + "12345678901234567890$" + joined("WM$$ BS$ NS$") + standard + "$$";
    const std::pair<std::int16_t, Texts> cases[] = {{2400, {texts, fasteners}}, {2600, {texts + fasteners}}};
    for (const auto& [ShellDN, lines] : cases) {
        SCOPED_TRACE(ShellDN);
        shared.PubDN = ShellDN;
        putLines("CLbjxx.20", split(gridData, '|'));
        const auto running = request(20);
        window("CTlsb").type("TlsbMat", material).type("GzgDqSt", standard).click("my_Ok");
        EXPECT_TRUE(running.ended());
        const Texts generator = linesOf(ShellDN == 2400 ? "SupportGrid.in" : "LargeGridAssembly.in");
        EXPECT_EQ(Texts(generator.begin() + 1, generator.end()), lines);
        const Texts data = linesOf("CLbjxx.20");
        EXPECT_EQ(data.at(2), material);
        EXPECT_EQ(data.at(15), standard);
    }
}

TEST_F(Components, EveryJoinedLineHoldsItsLongTextsWhole) {
    const std::string text = "A" + repeat("中", 30), A20(20, 'A'), tenChinese = repeat("中", 10);
    const std::string multiPipe =
        "12500|N5|30|150|HG20594-97|1.6|2|凹面|PM|FM|4|264|5|40|100|110|7|50|57|3.5|-2|8|"
        "RM|进料口|坡口形式 B";
    const struct {
        int type;
        std::string dialog, data;
        std::vector<std::pair<std::string, std::string>> typed;
        /// The input file and its second line.
        std::vector<std::pair<std::string, std::string>> lines;
    } cases[] = {
        {16,
         "CDgPlq",
         multiPipe,
         {{"Bh", text}, {"JgMat", text}, {"FLMat", text}, {"BqqMat", text}},
         {{"MultiPipeCalculation1.in",
           joined("$ $ HG20594-97$") + text + '$' + joined("$ $ $ $ $") + text + '$'},
          {"MultiPipeAssembly.in",
           joined("$ $ HG20594-97$ $") + text + '$' + text + '$' + joined("NM$ BM$ GM$ NS$ BS$ GS$")}}},
        {21,
         "CTlyb",
         "3000|7.85|CM|PM|||1",
         {},
         {{"HoldDownAssembly.in", joined("$ $") + text + "$$" + joined("NM$ BM$ BS$ NS$")}}},
        {22,
         "CYtFpp",
         "3000|159|4.5|400|6|70|PM|RM",
         {{"FppMat", A20}, {"PipeMat", tenChinese}},
         {{"Ytfpp.in", joined("$ $") + A20 + '$' + tenChinese + '$' + joined("NM$ BM$") + A20 + '$' +
                           joined("BS$ NS$ $")}}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.type);
        putLines(fmt::format("CLbjxx.{}", item.type), split(item.data, '|'));
        const auto running = request(item.type);
        const Shown dialog = window(item.dialog);
        if (item.type == 21) dialog.typeCell("TlybGrid1", {1, 4}, text);
        dialog.fill(item.typed).click("my_Ok");
        EXPECT_TRUE(running.ended());
        for (const auto& [file, line] : item.lines) EXPECT_EQ(linesOf(file).at(1), line) << file;
        const Texts data = linesOf(fmt::format("CLbjxx.{}", item.type));
        for (const auto& [box, typed] : item.typed)
            EXPECT_NE(std::ranges::find(data, typed), data.end()) << box;
        if (item.type == 21) {
            EXPECT_EQ(data.at(3), text);
        }
    }
}

/// A dialog of a component and the number boxes in it.
struct NumberBoxes {
    int type;
    std::string boxes;
    std::int16_t ShellDN = 2000;
    /// The box of a whole number, the sprayers' count of holes.
    std::string whole{};
};

std::vector<NumberBoxes> numberBoxes() {
    const std::string pipe = "Cmb2 Cmb3 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9",
                      tray = "H TPn HT T1 Alf Ct H1(0) H1(1) H1(2) H1(3) S1(0) S1(1) S1(2) S1(3) S1(4) S1(5)";
    return {
        {13, pipe},
        {15, pipe + " Text10 Text11", 2000, "Text6"},
        {16, "HT Alf HL N A Phi Dist Dh1 S1 Dh2 S2 BqqDg BqqS"},
        {19, "Cmb2 Cmb3 Text2 Text3 Text4 Text5 Text7 Text8 Text9 Text10 Text11 Text12 Text13", 2000, "Text13"},
        {20, "TlsbHT TlHeight", 2400},
        {20,
         "TlsbHT TlHeight TlsbText(0) TlsbText(1) TlsbText(2) TlsbText(3) TlsbText(4) TlsbText(5) TlsbText(6) "
         "TlsbText(7) TlsbText(8)",
         2600},
        {21, "TlybGrid1(1,1) TlybGrid1(1,2)"},
        {22, "H Dh S A Phi Dist"},
        {24, "H Tlgd Jbsl Tlzd Ytzd"},
        {25,
         "ztxdnzj quzobh quzogd jzhnj lszxyzj jxhwj jzhhd djlssl nbwhd wbwhd jzjbs jckfwj lsqsj jckgd jckgc "
         "jqgbh gbhd"},
        {46, pipe + " Text10"},
        {47, tray},
        {49, tray + " H1(4) KzXh ZcqXs"},
        {50, "H H1 H2 TPn HT T1 L1 L2 L3 L4 L5 Mfs", 600},
        {56, pipe + " Cmb10"},
        {57, "Combo1 Text1 Combo2 Combo3 Text2"},
        {58, pipe + " Text10"},
    };
}

/// One dialog to a test, so that the dialogs are walked beside each other.
class BeyondASingle : public Components, public testing::WithParamInterface<NumberBoxes> {};

TEST_P(BeyondASingle, EveryNumberBoxRefusesANumberBeyondASingleAndStoresNothing) {
    const std::pair<std::string, std::string> typed[] = {
        {"1e40", "1E+40"}, {"1e400", "1E+400"}, {"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
    const NumberBoxes& row = GetParam();
    const std::vector<Case> all = cases();
    const Case& item = *std::find_if(all.begin(), all.end(), [&](const Case& one) {
        return one.type == row.type && one.ShellDN == row.ShellDN;
    });
    shared.PubDN = row.ShellDN;
    const std::string dataFile = fmt::format("CLbjxx.{}", item.type);
    putLines(dataFile, split(item.data, '|'));
    const auto running = request(item.type);
    if (item.type >= 54 && item.type <= 56) window("CTFpqxx").click("my_Ok");
    const Shown dialog = window(item.dialog);
    for (const std::string& box : split(row.boxes, ' ')) {
        SCOPED_TRACE(fmt::format("{} {}", item.type, box));
        const bool cell = box.starts_with("TlybGrid1");
        const Cell at{1, cell ? box[12] - '0' : 0};
        const auto enter = [&](const std::string& text) {
            if (cell)
                dialog.typeCell("TlybGrid1", at, text);
            else
                dialog.type(box, text);
        };
        const std::string shown = cell ? dialog.cell("TlybGrid1", at) : dialog.text(box);
        for (auto [text, number] : typed) {
            enter(text);
            // A cell takes 255 characters. The pad's diameter empties itself at a minus sign.
            if (cell && number == "1E+500") number = "1E+255";
            if (box == "BqqDg" && number.starts_with('-')) number.erase(0, 1);
            dialog.click(item.buttons.ok);
            const char* range = box == row.whole ? "-32768～32767" : "-3.402823E+38～3.402823E+38";
            EXPECT_EQ(answer().text, fmt::format("数值 {} 超出范围（{}）！", number, range));
        }
        enter(shown);
    }
    EXPECT_EQ(join(linesOf(dataFile), "|"), item.data);
    dialog.click(item.buttons.cancel);
    if (hasMessage()) {
        EXPECT_EQ(answer(Answer::Yes).text, "您要取消这次数据输入吗？");
    }
    EXPECT_TRUE(running.ended());
    expectFiles(item, dataFile);
}

INSTANTIATE_TEST_SUITE_P(, BeyondASingle, testing::ValuesIn(numberBoxes()),
                         [](const testing::TestParamInfo<NumberBoxes>& row) {
                             return fmt::format("Type{}At{}", row.param.type, row.param.ShellDN);
                         });

TEST_F(Components, WriteNothingAfterCancelWithoutAStoredItem) {
    for (const Case& item : cases()) {
        shared.PubDN = item.ShellDN;
        edit(item.type, item.dialog, item.buttons, item.buttons.cancel);
        EXPECT_FALSE(exists(fmt::format("CLbjxx.{}", item.type)));
        EXPECT_EQ(outcome(), fmt::format("0{}/0{}", item.type, item.view.substr(1)));
    }
    EXPECT_EQ(takeRuns(), Texts{});
}

TEST_F(Components, WaitForAnotherProgramsRunBeforeTheyWriteAndCalculate) {
    const std::vector<Case> all = cases();
    const Case& item = *std::find_if(all.begin(), all.end(), [](const Case& one) { return one.type == 13; });
    const std::string dataFile = "CLbjxx.13", before = "N0|1";
    putLines(dataFile, split(item.data, '|'));
    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());

    const auto running = request(13);
    window(item.dialog).click(item.buttons.ok);
    putLines(dataFile, split(before, '|')); // as the other program's run left it
    EXPECT_EQ(answer(Answer::Retry).text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_EQ(join(linesOf(dataFile), "|"), before);
    otherRun.unlock();
    EXPECT_EQ(answer(Answer::Retry).text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_TRUE(running.ended());
    expectFiles(item, dataFile);
}

TEST_F(Components, RunWhateverIsAtTheLocksNameAndLeaveItOrSayWhyNoLockCanBeMade) {
    using std::filesystem::perms;
    const std::vector<Case> all = cases();
    const Case& item = *std::find_if(all.begin(), all.end(), [](const Case& one) { return one.type == 13; });
    const std::string dataFile = "CLbjxx.13";
    putLines(dataFile, split(item.data, '|'));

    // A designer's file, also one that may only be read, which the lock never writes.
    for (const perms rights : {perms::owner_read | perms::owner_write, perms::owner_read}) {
        putBytes("run.lock", "2026\nPartek\n");
        std::filesystem::permissions(hostPath(installation.WorkDir / "run.lock"), rights);
        const auto running = request(13);
        withPermissions(installation.WorkDir, perms::owner_all, [&] {
            window(item.dialog).click(item.buttons.ok);
            EXPECT_TRUE(running.ended()) << (hasMessage() ? answer().text : "");
        });
        expectFiles(item, dataFile);
        EXPECT_EQ(bytesOf("run.lock"), "2026\nPartek\n");
        EXPECT_EQ(std::filesystem::status(hostPath(installation.WorkDir / "run.lock")).permissions(), rights);
        remove("run.lock");
    }

    // None can be made.
    remove("run.lock");
    const std::string before = bytesOf(dataFile);
    putLines("Temp.Txt", {"13", "T1"});
    writePubData(installation.WorkDir, shared);
    const auto running = start(showingFailure(runPartek));
    withPermissions(installation.WorkDir, perms::owner_read | perms::owner_exec, [&] {
        window(item.dialog).click(item.buttons.ok);
        EXPECT_EQ(answer(Answer::Cancel).text, "无法锁定文件 C:\\ZqTemp\\run.lock：没有写入权限。");
        // Given up, it says what it has run, where nothing can be written.
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\ViewNo.Txt：没有写入权限。");
        EXPECT_TRUE(running.ended());
    });
    EXPECT_EQ(bytesOf(dataFile), before);
    EXPECT_EQ(takeRuns(), Texts{});
}

TEST_F(Components, DropAnEmptyItemAndOneThatDoesNotFitTheShell) {
    putLines("CLbjxx.22", {"0", "", "", "", "", "", "", ""});
    edit(22, "CYtFpp", listButtons, "my_Cancel");
    EXPECT_EQ(outcome(), "022/0001");

    shared.PubDN = 1000;
    putLines("CLbjxx.22", Texts(8, "5"));
    const auto running = request(22);
    window("CYtFpp").click("my_Ok");
    EXPECT_EQ(answer().title, "警告");
    EXPECT_EQ(outcome(), "022/0001");
    EXPECT_EQ(takeRuns(), Texts{});
}

TEST_F(Components, TheFirstThreeTeesAreKeptInTheirCalculationInput) {
    for (const int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        const std::string program = fmt::format("Tee{}Calculation", number), file = program + "1.In";
        const std::string name = number == 3 ? "CLbj53" : "CLbj51";
        edit(50 + number, name, listButtons, "my_Cancel");
        EXPECT_EQ(linesOf(file), Texts{" 0 "});

        const auto running = request(50 + number);
        window("CTFpqxx").click("my_Ok");
        const Shown dialog = window(name);
        EXPECT_EQ(dialog.caption(), fmt::format("T型分配器{}", number));
        dialog.fill({{"Ctp", "0.600"}, {"St1", "HG20594-97"}, {"Mfm", "凹面"}});
        if (number != 3) dialog.pick("InAlf", "45");
        dialog.fill({{"Pg1", "1.6"},
                     {"Dg1", "100"},
                     {"HT", "9000"},
                     {"H1", "300"},
                     {"Bh", "N1,2"},
                     {"Alf", "90"},
                     {"HL", "150"},
                     {"JgMat", "PM"},
                     {"FLMat", "FM"},
                     {"S1", "7"},
                     {"BqqMat", "RM"},
                     {"JgYt", "U"}});
        dialog.pick("BqqDg", "200").type("BqqS", "8").pick("BqqXS", "坡口形式B").click("my_Ok");

        const Texts expected{
            zones(fmt::format("2000 12 {} 300 .6 108 7 100 1.6 2 150 -2 8 0 0 0 0 5590 4000 2 90 9000",
                              number == 3 ? 3 : 45)),
            zones("'HG20594-97 'FM 'RM 'N1,2 'PM 'BM 'NM 'BS 'NS 'U"),
            "HG20594-97",
            "FM",
            "RM",
            "N1,2",
            "PM",
            "U",
            "坡口形式B",
            "凹面"};
        EXPECT_EQ(linesOf(file), expected);
        for (const char* button : {"my_Cancel", "my_Ok"}) {
            edit(50 + number, name, listButtons, button);
            EXPECT_EQ(linesOf(file), expected) << button;
        }
        EXPECT_EQ(takeRuns(), Texts(3, run(program, "_")));
        EXPECT_FALSE(exists(fmt::format("CLbjxx.5{}", number)));

        putLines(file, {expected[0], expected[1], "HG20594-97"});
        edit(50 + number, name, listButtons, "my_Cancel");
        EXPECT_EQ(outcome(), fmt::format("05{}/0001", number));
    }
}

} // namespace
} // namespace korvex::parts
