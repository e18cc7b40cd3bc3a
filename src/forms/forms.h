#pragma once

// What nearly every dialog needs. The rarer controls have headers of their own: grid.h, menus.h,
// modeless.h, steppers.h, timer.h, file_dialog.h, file_lists.h, desktop.h.

#include "forms/buttons.h"
#include "forms/containers.h"
#include "forms/lists.h"
#include "forms/messages.h"
#include "forms/picture_box.h"
#include "forms/texts.h"
#include "forms/window.h"
