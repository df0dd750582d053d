#pragma once
// What start-up asks of the layers above the frame (frame/Link.h).
#include "frame/Link.h"

namespace rudoru21::links {

// Start-up has read the settings (Initial and UnyoInitial): the return form's
// tables are built.
Link<void()>& SettingsRead();
// Initial has finished (UnyoInitial does not run it): the profit and loss
// offset engine is prepared.
Link<void()>& InitialDone();

}  // namespace rudoru21::links
