#pragma once

namespace orvane {

// Shows the cursor stack's cursors as the application's override cursor
// (done by the application object at start).
void InstallerCurseursQt();

} // namespace orvane
