/*
 * Refuses an invalid address before the opener runs; an opener assigned through urlOpener's
 * reference serves later openUrl calls.
 */
#include "platform/os/Browser.h"

#include "platform/os/Shell.h"

namespace platform::os {

UrlOpener& urlOpener() {
    static UrlOpener opener = [](const QUrl& url) {
        return launcher()(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
    };
    return opener;
}

bool openUrl(const QUrl& url) { return url.isValid() && urlOpener()(url); }

}  // namespace platform::os
