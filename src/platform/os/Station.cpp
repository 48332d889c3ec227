#include "platform/os/Station.h"

#include <QSysInfo>

namespace platform::os {

QString computerName() {
    QString n = QSysInfo::machineHostName();
    const qsizetype dot = n.indexOf(u'.');
    if (dot > 0) n.truncate(dot);
    return n.left(15).toUpper();
}

QString stationName() {
    const QString client = qEnvironmentVariable("ClientName");
    const QString t = client.trimmed();
    // Values that terminal servers leave when there is no real client name.
    const bool unusable = t.isEmpty() || t == QLatin1String("Console") || t == QLatin1String("MS Sans Serif") ||
                          t.size() < 4 || client.contains(u'?') || client.contains(QChar(0x00FF));
    return unusable ? computerName() : client.toUpper();
}

}  // namespace platform::os
