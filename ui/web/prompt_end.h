#pragma once

// The helper's end. Chromium's processes (zygotes, renderers, the GPU
// process) are the helper's descendants; the helper adopts any of them whose
// parent goes first, so that none can slip away, and ends them all before it
// exits itself. By the time the game sees the helper gone, nothing of the web
// window runs any more.

namespace tavrilo {

// Call first thing: the browser's processes start later.
void AdoptOrphanedBrowserProcesses();

// Ends every process of the helper's tree and then the helper, with none of
// the teardown that the system does anyway: the browser's profile keeps
// nothing on disk, so there is nothing to save. Call once the web window and
// its page are gone.
[[noreturn]] void EndPromptly(int status);

}  // namespace tavrilo
