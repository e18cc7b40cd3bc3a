#include "forms/log_box.h"

#include <QListWidget>

namespace korvex {

void LogBox::highlight(int position) {
    const auto* list = as<QListWidget>();
    if (QListWidgetItem* line = list->item(position)) {
        line->setBackground(list->palette().highlight());
        line->setForeground(list->palette().highlightedText());
    }
}

} // namespace korvex
