#pragma once

#include <QString>

#include "main_window_layout.h"

class QWidget;

namespace tavrilo {

class LabelView;

// Lets assistive technology read the main window, its labels and its frame: each
// label's name says where it is and what it shows, e.g. "Row 1, column 3: +5"
// or "Score: 1000", and its value is the caption alone. The cursor's cell
// holds the focus and describes the cell above it ("next: End"); the score
// reads as the status bar; the tick bar reads as one progress bar, and stays
// quiet unless asked. Installing is cheap and happens once; interfaces are
// made only when a tool asks for them.
void InstallMainWindowAccessibility();

// Where a label sits, as a person would say it ("Row 1, column 3", "Score");
// empty for labels whose caption says it all ("Level", "WEB").
QString LabelPlaceName(LabelPlace place);

// Tell listening tools that the caption of a label, the frame or the window
// changed, or that the cursor's highlight came to or left a bottom cell.
// Nothing is done while no tool listens.
void NotifyCaptionChanged(QWidget* control);
void NotifyHighlightChanged(LabelView* label);

// Tell a screen reader, to speak wherever its focus is, what a scroll or a
// click that moved no focus left: the caption under the cursor and the score.
// Paced so that speech keeps up with the game (speech_pacer.h); nothing is
// told of a game behind another window.
void NotifyOutcome(LabelView* cursorCell);

}  // namespace tavrilo
