#pragma once

#include "exchangers/editors/editors.h"
#include "exchangers/editors/variants.h"
#include "exchangers/project/defaults.h"
#include "support/driver.h"

namespace korvex::exchangers {

struct Program {
    Construction construction;
    EditorOptions (*options)();
};

constexpr Program plainlev{{Body::Plain, Stance::Horizontal}, plainlevEditors};
constexpr Program plainup{{Body::Plain, Stance::Vertical}, plainupEditors};
constexpr Program fixlev{{Body::Flanged, Stance::Horizontal}, fixlevEditors};
constexpr Program fixup{{Body::Flanged, Stance::Vertical}, fixupEditors};
constexpr Program bendlev{{Body::UTube, Stance::Horizontal}, bendlevEditors};
constexpr Program bendup{{Body::UTube, Stance::Vertical}, bendupEditors};
constexpr Program bundlook{{Body::UTube, Stance::Horizontal}, bundlookEditors};

/// A new project, and a host that notes what the editors ask of it.
class EditorTest : public WindowTest {
protected:
    EditorTest() { use(plainlev); }

    void use(const Program& program) {
        project = SetNewFileDefaults(Path{"C:\\ZqTemp\\E1.05"}, program.construction, {});
        host.options = program.options();
    }

    auto open(std::unique_ptr<Window> (*editor)(EditorHost&)) {
        return start([this, editor] { editor(host)->showAndWait(); });
    }

    /// Since the last call: "changed -Asemble +lagan update"
    std::string takeRequests() { return join(std::exchange(requests, {}), " "); }

    Project project;
    Texts requests;
    EditorHost host{.installation = installation,
                    .project = project,
                    .markChanged = [this] { requests.emplace_back("changed"); },
                    .enableItem = [this](std::string_view item,
                                         bool on) { requests.push_back((on ? '+' : '-') + std::string{item}); },
                    .UpdateMenuState = [this] { requests.emplace_back("update"); }};
};

inline const std::string withdrawn = "-Asemble -lbjsj -Component";

} // namespace korvex::exchangers
