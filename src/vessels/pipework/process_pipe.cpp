#include "vessels/pipework/process_pipe.h"

#include "formats/numbers.h"
#include "formats/text.h"

namespace korvex::vessels {
namespace {

const Texts sealingFaces{"平面", "凹面", "凸面", "榫面", "槽面", "突平面", "全平面", "环连接面"};

class FaultReport {
public:
    explicit FaultReport(const std::string& pipe) : header_(pipe + "数据错误：\n") {}

    void addIf(bool fault, std::string_view line) {
        if (fault) lines_.append(line).push_back('\n');
    }
    std::optional<std::string> text() const {
        return lines_.empty() ? std::nullopt : std::optional{header_ + lines_};
    }

private:
    std::string header_, lines_;
};

bool isMissing(std::string_view material) {
    return material.empty() || material.starts_with("  ");
}

void checkShape(FaultReport& report, const ProcPipeRec& pipe, bool isBent) {
    report.addIf(pipe.Structure == 0, "    结构形式没有输入; ");
    report.addIf(pipe.SizeC == 0, "    安装尺寸c没有输入；");
    report.addIf(pipe.LengthA == 0, "    接管伸出长度没有输入；");
    report.addIf(isBent && pipe.RadiusR == 0, "    弯曲半径没有输入；");
}

void checkFlange(FaultReport& report, const FlangedPipe& pipe) {
    report.addIf(pipe.FlangeStd.empty(), "    法兰标准号没有输入；");
    report.addIf(pipe.PN == 0, "    公称压力没有输入；");
    report.addIf(pipe.DN == 0, "    公称直径没有输入；");
    report.addIf(pipe.FaceCode == 0, "    密封面形式没有输入；");
}

void checkPipeSize(FaultReport& report, const FlangedPipe& pipe) {
    report.addIf(pipe.PipeOD == 0, "    接管外径没有输入；");
    report.addIf(pipe.PipeThick == 0, "    接管壁厚没有输入；");
}

void checkPadThickness(FaultReport& report, const FlangedPipe& pipe) {
    report.addIf(pipe.PadCode > 0 && pipe.PadThick == 0, "    补强圈壁厚没有输入；");
}

void checkSleeve(FaultReport& report, const ProcPipeRec& pipe) {
    if (pipe.Structure != sleevedStructure) return;
    report.addIf(pipe.SleeveOD == 0, "    套管外径没有输入；");
    report.addIf(pipe.SleeveThick == 0, "    套管壁厚没有输入；");
    report.addIf(pipe.SleeveDN == 0, "    套管法兰公称直径没有输入；");
}

} // namespace

std::string sealingFace(int code) {
    return entryAt(sealingFaces, code - 1);
}

std::int16_t sealingFace(std::string_view name) {
    return toInt16(indexOf(sealingFaces, name) + 1);
}

std::optional<std::string> CheckPipeData(const ProcPipeRec& feedPipe) {
    const bool sleeved = feedPipe.Structure == sleevedStructure;
    FaultReport report{"进料管" + feedPipe.Number};
    checkShape(report, feedPipe, !sleeved);
    checkFlange(report, feedPipe);
    report.addIf(isMissing(feedPipe.FlangeMat), "    法兰材料名没有输入；");
    checkPipeSize(report, feedPipe);
    report.addIf(isMissing(feedPipe.PipeMat), "    接管材料没有输入；");
    checkPadThickness(report, feedPipe);
    report.addIf(feedPipe.PadCode > 0 && isMissing(feedPipe.PadMat), "    补强圈材料没有输入；");
    report.addIf(sleeved && feedPipe.LengthB == 0, "    接管内伸长度没有输入；");
    checkSleeve(report, feedPipe);
    return report.text();
}

std::optional<std::string> checkDischargePipe(const ProcPipeRec& pipe) {
    FaultReport report{"压料管" + trim(pipe.Number)};
    checkShape(report, pipe, true);
    checkFlange(report, pipe);
    checkPipeSize(report, pipe);
    checkSleeve(report, pipe);
    return report.text();
}

std::optional<std::string> CheckOutletData(const OutletRec& pipe) {
    FaultReport report{"出料管" + trim(pipe.Number)};
    report.addIf(pipe.Height == 0, "    安装高度b没有输入；");
    report.addIf(pipe.Length == 0, "    接管伸出长度a没有输入；");
    checkFlange(report, pipe);
    checkPipeSize(report, pipe);
    checkPadThickness(report, pipe);
    return report.text();
}

} // namespace korvex::vessels
