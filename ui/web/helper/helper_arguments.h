#pragma once

#include <QStringList>
#include <optional>

#include "ui/web/window/window.h"

namespace tavrilo {

// The addresses the game passed on tavrilo-web's command line, or nothing
// when either is missing or not a valid address. Other arguments are left to
// the browser.
std::optional<WebAddresses> AddressesFromArguments(const QStringList& arguments);

}  // namespace tavrilo
