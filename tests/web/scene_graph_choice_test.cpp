#include "ui/web/helper/scene_graph_choice.h"

#include <gtest/gtest.h>

namespace tavrilo {
namespace {

struct RendererCase {
  const char* renderer;
  bool software;
};

TEST(SceneGraphChoice, SoftwareRenderersAreToldFromRealOnes) {
  const RendererCase cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      // A real GPU whose shader compiler is LLVM.
      {"AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
      {"", false},
  };
  for (const RendererCase& c : cases) EXPECT_EQ(IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace tavrilo
