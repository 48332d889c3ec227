#pragma once
// The name of the workstation.
#include <QString>

namespace platform::os {

// The client's name of a terminal session (ClientName) when it is usable, else the computer's
// name; in upper case.
QString stationName();
// The computer's own name, upper case, at most 15 characters.
QString computerName();

}  // namespace platform::os
