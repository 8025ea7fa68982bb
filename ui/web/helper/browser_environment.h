#pragma once

namespace tavrilo {

// Sets up the process for the browser; call before QApplication exists.
// Nothing of the browser's may reach the disk, and Chromium's sandbox stays
// on except as root, where Chromium refuses to start with it. Where the
// session has no bus, none is started for it.
void PrepareBrowserEnvironment();

}  // namespace tavrilo
