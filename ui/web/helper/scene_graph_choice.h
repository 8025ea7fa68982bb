#pragma once

#include <QByteArrayView>

namespace tavrilo {

// Draws the web window's Qt Quick layer in software where OpenGL would be
// drawn in software anyway (a software renderer such as llvmpipe) or cannot
// be had at all: setting up GL for the window and the browser's compositor
// then costs more time and memory than it saves. Where the GL is real, the
// GPU stays in use and WebGL with it. A scene graph the user chose through
// the environment is left as it is. Call after QApplication exists, before
// the first browser profile or window.
void ChooseSceneGraph();

// Whether an OpenGL renderer string names a renderer that runs on the CPU.
bool IsSoftwareRenderer(QByteArrayView renderer);

}  // namespace tavrilo
