#include "shared/suite/project_run.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvex {
namespace {

const Path a{"C:\\P\\A.091"}, b{"C:\\P\\B.091"};

/// What a follow-on command of the open project says: nothing where it goes on, else its refusal.
std::string refusal(const ProjectRun& run, const Path& open) {
    try {
        run.require(open);
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(ProjectRun, CountsOnlyARunThatSucceededForTheOpenProjectUntilAnotherTakesItsName) {
    const std::string notYet = "当前项目还没有运行总图，请先运行总图。";
    const std::string failed = "当前项目上次运行总图没有成功，请先重新运行总图。";
    struct Case {
        const char* what;
        std::function<void(ProjectRun&)> steps;
        Path open;
        std::string said;
    };
    const auto succeeded = [](const Path& project) {
        return [project](ProjectRun& run) {
            run.begin(project);
            run.succeed();
        };
    };
    const std::vector<Case> cases{
        {"nothing run", [](ProjectRun&) {}, a, notYet},
        {"A's run", succeeded(a), a, ""},
        {"A's run, in other letters", succeeded(Path{"c:\\p\\a.091"}), a, ""},
        {"A's run, B open", succeeded(a), b, notYet},
        {"A's run, then B's fails",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.begin(b);
         },
         b, failed},
        {"A's run, then B's fails, A open again",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.begin(b);
         },
         a, notYet},
        {"A's second run fails",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.begin(a);
         },
         a, failed},
        {"A's run, B saved as A",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.savedAs(b, a);
         },
         a, notYet},
        {"A's run, B saved as A, where a run follows its project",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.savedAs(b, a, true);
         },
         a, notYet},
        {"A's run, A saved as B",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.savedAs(a, b);
         },
         b, notYet},
        {"A's run, A saved as B, where a run follows its project",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.savedAs(a, b, true);
         },
         b, ""},
        {"A's run, A saved as itself",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.savedAs(a, Path{"C:\\P\\a.091"});
         },
         a, ""},
        {"A's run, a new project made as A",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.madeAs(a);
         },
         a, notYet},
        {"A's run, a new project made as B",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.madeAs(b);
         },
         a, ""},
        {"A's run, forgotten",
         [&](ProjectRun& run) {
             succeeded(a)(run);
             run.forget();
         },
         a, notYet},
    };
    for (const Case& test : cases) {
        ProjectRun run;
        test.steps(run);
        EXPECT_EQ(refusal(run, test.open), test.said) << test.what;
        EXPECT_EQ(run.isFor(test.open), test.said.empty()) << test.what;
    }
}

} // namespace
} // namespace korvex
