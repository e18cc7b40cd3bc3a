#include "exchangers/floating_head/dialogs/list_files.h"

#include "formats/print_file.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace korvex::floating_head {

Path FqDir(const Installation& installation) {
    return installation.file("fq\\");
}

Path MatNameFile(const Installation& installation) {
    return installation.file("com\\MATNAME8.TXT");
}

void fillCombo(List& combo, std::string_view value, const Path& listFile, const Installation& installation) {
    const std::string wanted = cutAtDoubleBlank(trim(value));
    int match = 0;

    combo.clear();
    Texts lines;
    if (!fileExists(listFile))
        installation.report({TableFault::Missing, listFile, "找不到" + listFile.text() + "文件!", true});
    else
        try {
            lines = readLines(listFile);
        } catch (const Failure& failure) {
            installation.report({TableFault::Other, listFile, failure.what(), true}); // as any table
        }
    for (const std::string& line : lines) {
        const std::string entry = cutAtDoubleBlank(trim(line));
        if (entry == wanted) match = combo.count();
        combo.add(entry);
    }

    if (match > 0)
        combo.select(wanted.empty() ? 0 : match);
    else
        combo.setText(wanted);
}

} // namespace korvex::floating_head
