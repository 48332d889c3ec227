#pragma once
// Ini text kept in memory: sections of "key=value" lines. Section and key names are matched
// without regard to case, as Windows ini files are.
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::os {

class IniText {
public:
    IniText() = default;
    static IniText parse(const QString& text);

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    QStringList sections() const;
    // "[section]" lines, each followed by its keys and a blank line; CR LF line ends.
    QString toText() const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    std::vector<Section> sections_;
};

}  // namespace platform::os
