#include "outcome_notice_accessible.h"

namespace tavrilo {

QAccessible::State OutcomeNoticeAccessible::state() const {
  QAccessible::State state;
  state.invisible = true;
  state.readOnly = true;
  return state;
}

}  // namespace tavrilo
