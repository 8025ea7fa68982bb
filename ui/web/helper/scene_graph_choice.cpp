#include "scene_graph_choice.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>
#include <optional>

namespace tavrilo {

namespace {

// Mesa's software rasterisers and Chromium's own.
constexpr const char* kSoftwareRenderers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                              "swiftshader"};
constexpr const char* kUserChoiceVariables[] = {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"};

bool UserChoseSceneGraph() {
  for (const char* variable : kUserChoiceVariables)
    if (qEnvironmentVariableIsSet(variable)) return true;
  return false;
}

// Asks the context that the browser shares anyway, so no second one is made.
std::optional<QByteArray> OpenGlRenderer() {
  QOpenGLContext* context = QOpenGLContext::globalShareContext();
  QOpenGLContext ownContext;
  if (!context) {
    if (!ownContext.create()) return std::nullopt;
    context = &ownContext;
  }
  if (!context->isValid()) return std::nullopt;
  QOffscreenSurface surface;
  surface.setFormat(context->format());
  surface.create();
  if (!surface.isValid() || !context->makeCurrent(&surface)) return std::nullopt;
  const auto* renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
  std::optional<QByteArray> name;
  if (renderer) name = QByteArray(renderer);
  context->doneCurrent();
  return name;
}

}  // namespace

bool IsSoftwareRenderer(QByteArrayView renderer) {
  const QByteArray lower = renderer.toByteArray().toLower();
  for (const char* software : kSoftwareRenderers)
    if (lower.contains(software)) return true;
  return false;
}

void ChooseSceneGraph() {
  if (UserChoseSceneGraph()) return;
  const std::optional<QByteArray> renderer = OpenGlRenderer();
  if (!renderer || IsSoftwareRenderer(*renderer))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace tavrilo
