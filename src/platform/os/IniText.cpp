#include "platform/os/IniText.h"

namespace platform::os {

IniText IniText::parse(const QString& text) {
    IniText ini;
    Section* current = nullptr;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u';')) continue;
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            const QString name = t.mid(1, t.size() - 2);
            current = ini.findSection(name);
            if (!current) {
                ini.sections_.push_back({name, {}});
                current = &ini.sections_.back();
            }
            continue;
        }
        const qsizetype eq = t.indexOf(u'=');
        if (!current || eq <= 0) continue;
        const QString key = t.left(eq).trimmed();
        bool seen = false;
        for (const Entry& e : current->entries) seen = seen || e.key.compare(key, Qt::CaseInsensitive) == 0;
        if (!seen) current->entries.push_back({key, t.mid(eq + 1)});
    }
    return ini;
}

IniText::Section* IniText::findSection(const QString& name) {
    for (Section& s : sections_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const IniText::Section* IniText::findSection(const QString& name) const {
    return const_cast<IniText*>(this)->findSection(name);
}

QString IniText::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
    return defaultValue;
}

void IniText::writeString(const QString& section, const QString& key, const QString& value) {
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    for (Entry& e : s->entries)
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    s->entries.push_back({key, value});
}

QStringList IniText::sections() const {
    QStringList l;
    for (const Section& s : sections_) l << s.name;
    return l;
}

QString IniText::toText() const {
    QString out;
    for (const Section& s : sections_) {
        out += u'[' + s.name + QStringLiteral("]\r\n");
        for (const Entry& e : s.entries) out += e.key + u'=' + e.value + QStringLiteral("\r\n");
        out += QStringLiteral("\r\n");
    }
    return out;
}

}  // namespace platform::os
