#pragma once

#include "exchangers/editors/editor_options.h"

namespace korvex::exchangers {

// The part of each program's profile that decides its editors.

EditorOptions plainlevEditors();
EditorOptions plainupEditors();
EditorOptions fixlevEditors();
EditorOptions fixupEditors();
EditorOptions bendlevEditors();
EditorOptions bendupEditors();
EditorOptions bundlookEditors();

} // namespace korvex::exchangers
