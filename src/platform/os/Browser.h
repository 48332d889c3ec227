#pragma once
// Opening a web page in the user's browser. The address goes as one argument, never through a
// shell line.
#include <QUrl>

#include <functional>

namespace platform::os {

// Opens the page; false when it could not be started.
using UrlOpener = std::function<bool(const QUrl& url)>;
// The opener in use (tests put one of their own here); the default runs xdg-open through the
// process launcher.
UrlOpener& urlOpener();

bool openUrl(const QUrl& url);

}  // namespace platform::os
