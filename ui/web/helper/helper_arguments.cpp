#include "helper_arguments.h"

#include <QUrl>

#include "ui/common/web_channel/web_channel.h"

namespace tavrilo {

namespace {

std::optional<QString> AddressArgument(const QStringList& arguments, std::string_view prefix) {
  const QString name = QString::fromLatin1(prefix.data(), qsizetype(prefix.size()));
  for (const QString& argument : arguments) {
    if (!argument.startsWith(name)) continue;
    const QString address = argument.mid(name.size());
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    return address;
  }
  return std::nullopt;
}

}  // namespace

std::optional<WebAddresses> AddressesFromArguments(const QStringList& arguments) {
  const auto guidePage = AddressArgument(arguments, web_link::kGuidePageArgument);
  const auto siteRoot = AddressArgument(arguments, web_link::kSiteRootArgument);
  if (!guidePage || !siteRoot) return std::nullopt;
  return WebAddresses{*guidePage, *siteRoot};
}

}  // namespace tavrilo
