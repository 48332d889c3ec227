#pragma once
// Opening and printing files with the programs the desktop associates with them. Programs run
// from an argument vector, never from a shell line.
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::os {

// Starts a program without waiting for it; false when it could not be started.
using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
// The launcher in use (tests put one of their own here); the default starts the process
// detached.
Launcher& launcher();

// xdg-open on the file; false when the file does not exist or the program could not be started.
bool openFile(const QString& path);
// lp on the file, to the named printer (the default printer when the name is empty), that many
// copies (at least one), under a job title when one is given; false when the file does not
// exist or the program could not be started.
bool printFile(const QString& path, const QString& printer = {}, int copies = 1, const QString& title = {});

}  // namespace platform::os
