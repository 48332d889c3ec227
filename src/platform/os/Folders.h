#pragma once
// Folders of the workstation: the user's temporary folder and the special folders the screens
// ask for by their old numbers.
#include <QString>

namespace platform::os {

// The user's temporary folder with a trailing separator.
QString tempFolder();
// The folder behind a special-folder number (0 desktop, 5 documents, 26 the user's application
// data, 28 the local application data, 35 the common application data, 39 pictures); empty
// text for a number without meaning here.
QString specialFolder(int number);
// The folder shared by every user of the station for the library's data: VELMO_DADOS_COMUNS
// when set, else /var/lib/velmo.
QString commonDataFolder();
// The user's own folder inside the temporary folder (mode 0700, made when missing), with a
// trailing separator: files other users must neither read nor replace go there. Raises
// std::runtime_error when it cannot be made or is not the user's own private folder.
QString privateTempFolder();
// The user's own folder of that name under the user's cache location (mode 0700, made when
// missing), with a trailing separator; raises as privateTempFolder does.
QString privateCacheFolder(const QString& name);
// The folder of the host's executable, where the kit's ini files stand beside it; a test points
// it elsewhere with setExecutableFolder (empty: back to the executable's own).
QString executableFolder();
void setExecutableFolder(const QString& folder);

}  // namespace platform::os
