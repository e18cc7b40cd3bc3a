#include "platform/scratch_directory.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/qt_text.h"

#include <QTemporaryDir>

namespace korvex {

struct ScratchDirectory::Directory {
    QTemporaryDir made{QDir::tempPath() + "/korvex-XXXXXX"};
};

ScratchDirectory::ScratchDirectory() : directory_(std::make_unique<Directory>()) {
    if (!directory_->made.isValid()) throw Failure("无法建立临时目录 " + fromQt(QDir::tempPath()));
    path_ = fromHostPath(fromQt(directory_->made.path()));
}

ScratchDirectory::~ScratchDirectory() = default;

} // namespace korvex
