#include "platform/drives.h"
#include "platform/files.h"
#include "soundness/program_test.h"
#include "support/walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace korvex::soundness {
namespace {

namespace fs = std::filesystem;

/// Which file a name holds: a save replaces the file, so the number changes once it is written.
ino_t fileNumber(const fs::path& name) {
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// The file that a name holds now, kept open so that the file system cannot hand its number to a
/// file written later: a list written twice would otherwise come back to the number it started with.
class HeldFile {
public:
    explicit HeldFile(const fs::path& name) : descriptor_{::open(name.c_str(), O_RDONLY | O_CLOEXEC)} {}
    ~HeldFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    ino_t number() const {
        struct stat status {};
        return descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 ? status.st_ino : 0;
    }

private:
    int descriptor_;
};

class LinkedNames : public EveryProgram {
protected:
    const fs::path c = hostPath(Path{"C:\\"});

    /// Makes the link `link`, from C:\, to `aim` as it is written; "@" stands for C:\ itself.
    void link(const char* link, const std::string& aim) const {
        fs::create_directories((c / link).parent_path());
        fs::create_symlink(aim[0] == '@' ? c / aim.substr(1) : fs::path{aim}, c / link);
    }
    void expectLinks(std::initializer_list<const char*> links) const {
        for (const char* name : links) EXPECT_TRUE(fs::is_symlink(c / name)) << name;
    }
};

TEST_P(LinkedNames, ASaveThroughLinksWritesTheFileThatTheSystemFindsAtTheirEnd) {
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    const std::string saved = readBytes(project);
    const std::string ext = project.extension();

    // C:\ZqTemp\B is a link to the link C:\l2, which leads to C:\real\R.
    fs::create_directories(c / "real");
    writeBytes(Path{"C:\\real\\R" + ext}, "old");
    link(("ZqTemp/B" + ext).c_str(), "../l2" + ext);
    link(("l2" + ext).c_str(), "real/R" + ext);
    const Path chained{"C:\\ZqTemp\\B" + ext};
    {
        SCOPED_TRACE("saved as the name of a chain");
        main.choose(program.saveAsItem);
        dismissMessages(Answer::No); // Dovi asks whether to save even what is saved
        answerFileDialog(chained.text());
        dismissMessages(Answer::Yes); // it is there: it is replaced
        EXPECT_NE(readBytes(Path{"C:\\real\\R" + ext}), "old");
        expectLinks({("ZqTemp/B" + ext).c_str(), ("l2" + ext).c_str()});
    }
    {
        SCOPED_TRACE("opened through the chain and saved");
        start();
        open(chained);
        const HeldFile before{c / ("real/R" + ext)};
        ASSERT_NE(before.number(), 0u);
        EXPECT_EQ(save(), Texts{});
        EXPECT_NE(fileNumber(c / ("real/R" + ext)), before.number());
        expectLinks({("ZqTemp/B" + ext).c_str(), ("l2" + ext).c_str()});
    }

    // C:\PQ is C:\deep\P, where B is the link ../x/B: the system finds C:\deep\x\B, not C:\x\B.
    fs::create_directories(c / "deep/x");
    fs::create_directories(c / "x");
    writeBytes(Path{"C:\\deep\\x\\B" + ext}, saved);
    link("PQ", "@deep/P");
    link(("deep/P/B" + ext).c_str(), "../x/B" + ext);
    {
        SCOPED_TRACE("a relative link in a linked folder");
        start();
        open(Path{"C:\\PQ\\B" + ext});
        const HeldFile before{c / ("deep/x/B" + ext)};
        ASSERT_NE(before.number(), 0u);
        EXPECT_EQ(save(), Texts{});
        EXPECT_NE(fileNumber(c / ("deep/x/B" + ext)), before.number());
        EXPECT_FALSE(fs::exists(fs::symlink_status(c / ("x/B" + ext))));
        expectLinks({"PQ", ("deep/P/B" + ext).c_str()});
    }
}

class LinkedRecentList : public LinkedNames {};

TEST_P(LinkedRecentList, ARecentListReachedThroughLinksIsWrittenWhereTheyLeadAndTheyStay) {
    sample();
    program.writeRecentList(project.text());
    const Path list = program.recentList();
    const fs::path listed = hostPath(list);
    fs::create_directories(c / "real");
    fs::rename(listed, c / "real" / list.name());
    fs::create_symlink(c / "l2.lst", listed);
    link("l2.lst", "real/" + list.name());
    const HeldFile before{c / "real" / list.name()};
    ASSERT_NE(before.number(), 0u);

    Texts said = start();
    for (const Texts& more : {open(project), save()}) said.insert(said.end(), more.begin(), more.end());
    if (!program.exitItem.empty()) {
        main.choose(program.exitItem);
        const Texts asked = dismissMessages(Answer::Yes);
        said.insert(said.end(), asked.begin(), asked.end());
    }
    for (const std::string& message : said)
        EXPECT_FALSE(contains(upper(message), upper(list.name()))) << message;
    EXPECT_NE(fileNumber(c / "real" / list.name()), before.number());
    EXPECT_TRUE(fs::is_symlink(listed));
    expectLinks({"l2.lst"});
}

INSTANTIATE_TEST_SUITE_P(, LinkedNames, testing::ValuesIn(programsWithFiles()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, LinkedRecentList, testing::ValuesIn(programsWithListFiles()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
