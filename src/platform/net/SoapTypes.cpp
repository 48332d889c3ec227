#include "platform/net/SoapTypes.h"

#include <cstring>
#include <stdexcept>

namespace platform::net::soap {

namespace {

QString nameKey(const Module& m, const char* name) { return QString::fromUtf8(m.name) + u'\n' + QString::fromUtf8(name); }
QString xmlKey(const Module& m, const QString& ns, const QString& xml) { return QString::fromUtf8(m.name) + u'\n' + ns + u'\n' + xml; }

[[noreturn]] void tableFault(const Module& m, const QString& what) {
    throw std::logic_error(("SOAP module " + QString::fromUtf8(m.name) + ": " + what).toStdString());
}

bool needsType(Kind k) { return k == Kind::Enum || k == Kind::Class || k == Kind::Array; }

}  // namespace

Registry& Registry::instance() {
    static Registry r;
    return r;
}

bool Registry::contains(const Module& module) const {
    for (auto* m : modules_)
        if (m == &module) return true;
    return false;
}

void Registry::add(const Module& m) {
    if (contains(m)) return;
    QHash<QString, TypeRef> names, xmls;
    auto put = [&](const char* name, const char* xmlName, const char* ns, TypeRef ref) {
        if (!name || !*name || !xmlName || !*xmlName || !ns) tableFault(m, "a type without name or namespace");
        if (names.contains(nameKey(m, name))) tableFault(m, "type " + QString::fromUtf8(name) + " declared twice");
        names.insert(nameKey(m, name), ref);
        const QString xk = xmlKey(m, QString::fromUtf8(ns), QString::fromUtf8(xmlName));
        if (xmls.contains(xk))
            tableFault(m, "XML name " + QString::fromUtf8(xmlName) + " in " + QString::fromUtf8(ns) + " declared twice");
        xmls.insert(xk, ref);
    };
    for (auto& c : m.classes) put(c.name, c.xmlName, c.ns, TypeRef{&c, nullptr, nullptr, &m});
    for (auto& a : m.arrays) put(a.name, a.xmlName, a.ns, TypeRef{nullptr, &a, nullptr, &m});
    for (auto& e : m.enums) {
        if (e.values.size() == 0) tableFault(m, "enumeration " + QString::fromUtf8(e.name) + " without values");
        put(e.name, e.xmlName, e.ns, TypeRef{nullptr, nullptr, &e, &m});
    }
    for (auto& al : m.aliases) {
        if (!al.name || !*al.name || !al.target) tableFault(m, "an alias without name or class");
        if (names.contains(nameKey(m, al.name))) tableFault(m, "alias " + QString::fromUtf8(al.name) + " is already a type's name");
        if (al.from && !contains(*al.from)) tableFault(m, "alias " + QString::fromUtf8(al.name) + " names a module not added");
        const TypeRef r = al.from ? byName_.value(nameKey(*al.from, al.target)) : names.value(nameKey(m, al.target));
        if (!r) tableFault(m, "alias " + QString::fromUtf8(al.name) + " names the unknown type " + QString::fromUtf8(al.target));
        names.insert(nameKey(m, al.name), r);
    }
    auto checkType = [&](const QString& where, Kind k, const char* type) {
        if (!needsType(k)) return;
        if (!type) tableFault(m, where + " names no type");
        const TypeRef r = names.value(nameKey(m, type));
        const bool ok = (k == Kind::Class && r.cls) || (k == Kind::Array && r.array) || (k == Kind::Enum && r.enumeration);
        if (!ok) tableFault(m, where + " names the unknown type " + QString::fromUtf8(type));
    };
    for (auto& c : m.classes) {
        QStringList seen;
        for (auto& mb : c.members) {
            const QString where = QString::fromUtf8(c.name) + "." + QString::fromUtf8(mb.name);
            if (seen.contains(QString::fromUtf8(mb.name))) tableFault(m, where + " declared twice");
            seen << QString::fromUtf8(mb.name);
            checkType(where, mb.kind, mb.type);
            if ((mb.flags & Unwrapped) && mb.kind != Kind::Array) tableFault(m, where + " unwrapped but not an array");
        }
    }
    for (auto& a : m.arrays) {
        if (a.itemKind == Kind::Array) tableFault(m, "array " + QString::fromUtf8(a.name) + " of arrays");
        checkType("array " + QString::fromUtf8(a.name), a.itemKind, a.itemType);
        if (!a.itemName && !isByteArray(a)) tableFault(m, "array " + QString::fromUtf8(a.name) + " without item name");
    }
    for (auto& i : m.interfaces) {
        if (!i.ns || !i.actionPattern) tableFault(m, "interface " + QString::fromUtf8(i.name) + " without namespace or action");
        for (auto& op : i.operations) {
            const QString where = QString::fromUtf8(i.name) + "." + QString::fromUtf8(op.name);
            for (auto& p : op.params) checkType(where + "(" + QString::fromUtf8(p.name) + ")", p.kind, p.type);
            if (op.result.name) checkType(where + " result", op.result.kind, op.result.type);
        }
    }
    for (auto& c : m.classes) owner_.insert(&c, &m);
    for (auto& a : m.arrays) owner_.insert(&a, &m);
    byName_.insert(names);
    QHash<QByteArray, TypeRef>& proprios = porModulo_[&m];
    for (auto it = names.cbegin(); it != names.cend(); ++it) proprios.insert(it.key().section(u'\n', 1).toUtf8(), it.value());
    byXml_.insert(xmls);
    modules_.push_back(&m);
}

TypeRef Registry::find(const Module& module, const char* programName) const {
    if (const auto t = porModulo_.constFind(&module); programName && t != porModulo_.cend())
        return t->value(QByteArray::fromRawData(programName, qsizetype(std::strlen(programName))));
    return byName_.value(nameKey(module, programName));
}

TypeRef Registry::findXml(const Module& module, const QString& ns, const QString& xmlName) const {
    return byXml_.value(xmlKey(module, ns, xmlName));
}

const ClassDef& Registry::cls(const Module& module, const char* programName) const {
    const TypeRef r = find(module, programName);
    if (!r.cls) throw std::logic_error("SOAP: unknown class " + std::string(programName));
    return *r.cls;
}

const ArrayDef& Registry::array(const Module& module, const char* programName) const {
    const TypeRef r = find(module, programName);
    if (!r.array) throw std::logic_error("SOAP: unknown array " + std::string(programName));
    return *r.array;
}

const EnumDef& Registry::enumeration(const Module& module, const char* programName) const {
    const TypeRef r = find(module, programName);
    if (!r.enumeration) throw std::logic_error("SOAP: unknown enumeration " + std::string(programName));
    return *r.enumeration;
}

const Module& Registry::moduleOf(const ClassDef& cls) const {
    const Module* m = owner_.value(&cls);
    if (!m) throw std::logic_error("SOAP: class " + std::string(cls.name) + " of no registered module");
    return *m;
}

const Module& Registry::moduleOf(const ArrayDef& array) const {
    const Module* m = owner_.value(&array);
    if (!m) throw std::logic_error("SOAP: array " + std::string(array.name) + " of no registered module");
    return *m;
}

const Module& added(const Module& module) {
    Registry::instance().add(module);
    return module;
}

std::string setting(const char* name, const char* fallback) {
    const QString v = qEnvironmentVariable(name).trimmed();
    return v.isEmpty() ? std::string(fallback) : v.toStdString();
}

std::string_view namespaceSetting(const char* ns) {
    if (!ns) return {};
    const std::string_view v(ns);
    if (v.empty() || v.back() != '}') return {};
    const size_t open = v.rfind('{');
    if (open == std::string_view::npos || open + 2 >= v.size()) return {};
    return v.substr(open + 1, v.size() - open - 2);
}

QString maxAnswerSetting(const InterfaceDef& intf) { return QStringLiteral("VELMO_SOAP_MAX_MB_") + QString::fromUtf8(intf.name).toUpper(); }

qsizetype maxAnswerBytes(const InterfaceDef& intf) {
    bool ok = false;
    const int mb = qEnvironmentVariableIntValue(maxAnswerSetting(intf).toLatin1().constData(), &ok);
    const int fallback = intf.maxAnswerMb > 0 ? intf.maxAnswerMb : kDefaultMaxAnswerMb;
    return qsizetype(ok && mb > 0 ? mb : fallback) * 1024 * 1024;
}

int memberIndex(const ClassDef& cls, QStringView name) {
    int i = 0;
    for (auto& m : cls.members) {
        if (name == QLatin1String(m.name)) return i;
        ++i;
    }
    return -1;
}

const Member* findMember(const ClassDef& cls, QStringView name) {
    const int i = memberIndex(cls, name);
    return i < 0 ? nullptr : cls.members.begin() + i;
}

const Operation* findOperation(const InterfaceDef& intf, QStringView name) {
    for (auto& op : intf.operations)
        if (name == QLatin1String(op.name)) return &op;
    return nullptr;
}

int enumOrdinal(const EnumDef& e, QStringView wireName) {
    int i = 0;
    for (const char* v : e.values) {
        if (v && wireName == QString::fromUtf8(v)) return i;
        ++i;
    }
    return -1;
}

const char* enumWireName(const EnumDef& e, int ordinal) {
    if (ordinal < 0 || ordinal >= int(e.values.size()))
        throw std::logic_error("SOAP: ordinal " + std::to_string(ordinal) + " out of range for " + std::string(e.name));
    const char* v = e.values.begin()[ordinal];
    if (!v) throw std::logic_error("SOAP: ordinal " + std::to_string(ordinal) + " of " + std::string(e.name) + " has no wire name");
    return v;
}

QString enumName(const EnumDef& e, int ordinal) { return QString::fromUtf8(enumWireName(e, ordinal)); }

}  // namespace platform::net::soap
