#pragma once
// The current user's settings store, in place of the registry's branch of the user: string values
// under a key path ("Software\Firma\preferencias\Tela", either slash). Kept per user under the
// user's configuration folder.
#include <QString>

namespace platform::os {

// The value, or an empty text when the key or the value is missing or the store cannot be read.
QString readUserSetting(const QString& key, const QString& name);
// Writes the value, creating the key when missing; raises rtl::Exception when the store cannot
// be written.
void writeUserSetting(const QString& key, const QString& name, const QString& value);

}  // namespace platform::os
