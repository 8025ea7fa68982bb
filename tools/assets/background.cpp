#include "background.h"

#include <array>

#include "art_style.h"
#include "palette.h"
#include "shapes.h"

namespace tavrilo::art {
namespace {

// The level labels and the "WEB" label sit on the tabs, the logo on the
// header bar and the board's frame on the main panel, so these places are
// fixed by the window's layout.
const QRectF kPicture = PixelSpan(0, 567, 0, 240);
const QRectF kHeaderBar = PixelSpan(40, 526, 15, 63);
const QRectF kLeftStrip = PixelSpan(39, 137, 15, 225);
// Reaches left to the divider line, so the panel joins the strip.
const QRectF kMainPanel = PixelSpan(138, 526, 94, 225);
const QRectF kGap = PixelSpan(139, 567, 77, 80);
const QRectF kDividerLine = PixelSpan(138, 138, 0, 240);

constexpr int kTabLeft = 19;
constexpr int kTabRight = 118;
struct Rows {
  int top;
  int bottom;
};
// The green inside of each tab; its outline lies just outside.
constexpr std::array<Rows, 7> kTabBodies{
    {{37, 51}, {62, 76}, {87, 101}, {112, 126}, {137, 151}, {161, 175}, {186, 200}}};

constexpr qreal kOuterRadius = 14;
constexpr qreal kGapEndRadius = 2;
constexpr qreal kGapCornerRadius = 6;
constexpr qreal kFieldRadius = 8;
constexpr qreal kFieldInnerRadius = 5;

QPainterPath Body() {
  const qreal left = kPicture.left(), right = kPicture.right();
  const qreal top = kPicture.top(), bottom = kPicture.bottom();
  QPainterPath body = RoundConvexCorners(RectPath(kPicture),
                                         {{{left, top}, {1, 1}},
                                          {{right, top}, {-1, 1}},
                                          {{right, bottom}, {-1, -1}},
                                          {{left, bottom}, {1, -1}}},
                                         kOuterRadius);
  body = RoundConvexCorners(body, {{{right, kGap.top()}, {-1, -1}}, {{right, kGap.bottom()}, {-1, 1}}},
                            kGapCornerRadius);
  // The gap runs out past the right edge; only its left end is rounded.
  const QRectF gap = kGap.adjusted(0, 0, kGapEndRadius * 2, 0);
  return body.subtracted(RoundedBox(gap, kGapEndRadius));
}

QPainterPath LightField() {
  const QPainterPath joined = RectPath(kHeaderBar).united(RectPath(kLeftStrip)).united(RectPath(kMainPanel));
  const qreal left = kLeftStrip.left(), right = kHeaderBar.right();
  QPainterPath field = RoundConvexCorners(joined,
                                          {{{left, kHeaderBar.top()}, {1, 1}},
                                           {{right, kHeaderBar.top()}, {-1, 1}},
                                           {{right, kHeaderBar.bottom()}, {-1, -1}},
                                           {{right, kMainPanel.top()}, {-1, 1}},
                                           {{right, kMainPanel.bottom()}, {-1, -1}},
                                           {{left, kLeftStrip.bottom()}, {1, -1}}},
                                          kFieldRadius);
  // The strip meets the header bar and the panel in rounded inner corners.
  const qreal join = kLeftStrip.right();
  field = field.united(CornerFillet({join, kHeaderBar.bottom()}, kFieldInnerRadius, {1, 1}));
  return field.united(CornerFillet({join, kMainPanel.top()}, kFieldInnerRadius, {1, -1}));
}

QRectF TabWithOutline(const Rows& body) {
  return PixelSpan(kTabLeft, kTabRight, body.top, body.bottom).adjusted(0, -kTabEdgeWidth, 0, kTabEdgeWidth);
}

}  // namespace

void DrawBackground(QPainter& painter) {
  painter.fillRect(kPicture, palette::kGround);
  PaintBody(painter, Body(), kPicture);
  PaintLightField(painter, LightField(), palette::kLightField);
  for (const Rows& body : kTabBodies) PaintTab(painter, TabWithOutline(body));
  painter.fillRect(kDividerLine, palette::kDividerLine);
}

}  // namespace tavrilo::art
