// Ini text as read from a station's file: whatever parses writes back to a text that parses to
// the same sections, keys and values.
#include <cstdio>
#include <cstdlib>

#include "platform/os/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::os::IniText;
    const IniText ini = IniText::parse(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString once = ini.toText();
    const QString twice = IniText::parse(once).toText();
    if (once != twice) {
        std::fprintf(stderr, "the ini text written back reads differently\n--- first:\n%s\n--- second:\n%s\n", qPrintable(once), qPrintable(twice));
        std::abort();
    }
    for (const QString& s : ini.sections()) ini.readString(s, QStringLiteral("x"), {});
    return 0;
}
