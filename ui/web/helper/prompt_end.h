#pragma once

// The helper's end. Chromium's processes (zygotes, renderers) are the
// helper's descendants; the helper adopts any of them whose parent goes
// first, so that none can slip away while it lives.

namespace tavrilo {

// Call first thing: the browser's processes start later.
void AdoptOrphanedBrowserProcesses();

// Kills every process the browser started; they go while the helper ends its
// window. The game waits for them and for the helper.
void EndBrowserProcesses();

// Exits with none of the teardown that the system does anyway: the
// browser's profile keeps nothing on disk, so there is nothing to save. Call
// once the web window and its page are gone.
[[noreturn]] void ExitPromptly(int status);

}  // namespace tavrilo
