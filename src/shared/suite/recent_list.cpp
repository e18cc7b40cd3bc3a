#include "shared/suite/recent_list.h"

#include "forms/messages.h"
#include "platform/failure.h"

namespace korvex {

void noteSavedInRecentList(const Path& project, const std::function<void()>& write) {
    try {
        write();
    } catch (const Failure& failure) {
        warn("数据文件 " + project.text() + " 已存盘，只是最近文件列表没能更新：\n" + failure.what());
    }
}

} // namespace korvex
