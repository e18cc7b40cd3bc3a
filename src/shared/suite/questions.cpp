#include "shared/suite/questions.h"

namespace korvex {
namespace {

Answer askWarning(const std::string& question) {
    return ask(question, Choices::YesNoCancel, {"警告", Icon::Question});
}

} // namespace

Answer askToSave(const Path& project) {
    return askWarning("当前数据文件 " + project.text() + " 已打开!\n是否要保存?");
}

Answer askToOverwrite(const Path& file) {
    return askWarning("文件 " + file.text() + " 已存在!\n是否要覆盖该文件?");
}

} // namespace korvex
