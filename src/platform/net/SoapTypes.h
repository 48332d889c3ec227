#pragma once
// The type tables of the SOAP services. Each service module declares its classes, arrays,
// enumerations and interfaces once, as constant tables; the registry checks them when the
// module is first used and finds a type by module and program name (writing) or by module,
// namespace and XML name (reading). One XML name in two namespaces is two types; two modules
// of one service may each declare the same XML name in the same namespace.
#include <QHash>
#include <QString>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net::soap {

enum class Kind {
    String,
    Int,           // xs:int
    Long,          // xs:long
    Short,         // xs:short
    UnsignedByte,  // xs:unsignedByte
    Double,
    Boolean,
    Decimal,   // rtl::Decimal
    DateTime,  // XsDateTime
    Base64,    // bytes
    Xml,       // an XML subtree kept as text
    Enum,      // `type` names the enumeration
    Class,     // `type` names the class
    Array,     // `type` names the array type
    Any,       // xs:anyType: one simple value, written with the xsi:type of its kind
};

// Member and parameter flags.
enum Flag : unsigned {
    Optional = 0,        // written only when set
    Always = 1u << 0,    // written in every message, set or not
    Nillable = 1u << 1,  // a member without value goes as xsi:nil
    Unqualified = 1u << 2,  // the element is in no namespace
    Unwrapped = 1u << 3,    // an array as repeated elements named as the member, without a wrapper
    Valued = 1u << 4,       // with Always: a member that has no form without a value; writing it unset is refused
};

struct Member {
    const char* name;
    Kind kind;
    const char* type = nullptr;  // program name of the class, array or enumeration
    unsigned flags = Optional;
    const char* itemName = nullptr;  // array members: the item element (the array type's when null)
    // The namespace of the member's element when it is not the class's: a member a data contract
    // inherits goes in the namespace of the contract that declares it.
    const char* ns = nullptr;
};

struct ClassDef {
    const char* name;     // program name
    const char* xmlName;
    const char* ns;
    std::initializer_list<Member> members;  // in wire order
};

// An array of UnsignedByte items is a byte string on the wire: one base64 text, no items.
struct ArrayDef {
    const char* name;
    const char* xmlName;
    const char* ns;
    Kind itemKind;
    const char* itemType = nullptr;  // class or enumeration of the items
    const char* itemName = nullptr;  // item element name
};

struct EnumDef {
    const char* name;
    const char* xmlName;
    const char* ns;
    // Ordinal 0 first, wire names exact. A null entry is a member without a wire name: it keeps
    // its ordinal, is never written and never matches a name read.
    std::initializer_list<const char*> values;
};

struct Param {
    const char* name;
    Kind kind;
    const char* type = nullptr;
    unsigned flags = Optional;
    const char* ns = nullptr;        // namespace of the parameter's content, when another one
    const char* itemName = nullptr;  // array parameters
};

enum class Style { Document, Rpc };
enum class Version { Soap11, Soap12 };

struct Operation {
    const char* name;
    std::initializer_list<Param> params;  // in slot order
    Param result{};                       // name null: no result
    bool refused = false;                 // part of the contract, never called by the library
};

struct InterfaceDef {
    const char* name;
    const char* ns;
    const char* actionPattern;  // "%operationName%" is replaced by the operation
    Style style;
    Version version;
    std::initializer_list<Operation> operations;  // in slot order
    std::initializer_list<const char*> secrets = {};  // further elements the log masks
    // The largest answer read, in MB (kDefaultMaxAnswerMb when 0): the setting
    // VELMO_SOAP_MAX_MB_<interface name in capitals> overrides it.
    int maxAnswerMb = 0;
    // The character set of the envelopes sent ("ISO-8859-1" or "utf-8"); UTF-8 when null.
    // Characters the set lacks go as character references.
    const char* encoding = nullptr;
};

constexpr int kDefaultMaxAnswerMb = 16;
// The largest answer of the interface, in bytes, and the setting that overrides it.
qsizetype maxAnswerBytes(const InterfaceDef& intf);
QString maxAnswerSetting(const InterfaceDef& intf);

// A second program name of a type (the element class of a service description's global
// element, or a second declaration of one XML type): found by name like the type, never a type
// of its own. With `from`, the name of a type of that module (already added), so that services
// sharing data contracts declare them once.
struct Module;
struct Alias {
    const char* name;
    const char* target;
    const Module* from = nullptr;
};

struct Module {
    const char* name;
    std::initializer_list<ClassDef> classes;
    std::initializer_list<ArrayDef> arrays;
    std::initializer_list<EnumDef> enums;
    std::initializer_list<InterfaceDef> interfaces;
    std::initializer_list<Alias> aliases = {};
};

// One found type: exactly one of the pointers is set.
struct TypeRef {
    const ClassDef* cls = nullptr;
    const ArrayDef* array = nullptr;
    const EnumDef* enumeration = nullptr;
    const Module* module = nullptr;
    explicit operator bool() const { return cls || array || enumeration; }
};

class Registry {
public:
    static Registry& instance();

    // Checks the module's tables and adds them; a second call with the same module does
    // nothing. A faulty table raises std::logic_error naming the fault.
    void add(const Module& module);
    bool contains(const Module& module) const;

    TypeRef find(const Module& module, const char* programName) const;
    TypeRef findXml(const Module& module, const QString& ns, const QString& xmlName) const;
    const ClassDef& cls(const Module& module, const char* programName) const;
    const ArrayDef& array(const Module& module, const char* programName) const;
    const EnumDef& enumeration(const Module& module, const char* programName) const;
    // The module that declared a registered class or array: the names its members use.
    const Module& moduleOf(const ClassDef& cls) const;
    const Module& moduleOf(const ArrayDef& array) const;

private:
    QHash<const void*, const Module*> owner_;
    std::vector<const Module*> modules_;
    QHash<QString, TypeRef> byName_;  // module name + '\n' + program name
    // The same by each added module's own program names: what every element written or read
    // looks up, found without building a key.
    QHash<const Module*, QHash<QByteArray, TypeRef>> porModulo_;
    QHash<QString, TypeRef> byXml_;   // module name + '\n' + namespace + '\n' + XML name
};

// The module once added to the registry, for the module's own first use.
const Module& added(const Module& module);
// A text setting (a namespace URI, say), trimmed; `fallback` when unset or blank.
std::string setting(const char* name, const char* fallback);

// A namespace may end in a setting's name between braces ("...Rest.{VELMO_X}"): the setting's
// value takes the mark's place at each use, so that a name the system must not build in stays a
// setting. While the setting is unset, no value of a type in that namespace is written or read.
// The setting a namespace ends in; empty when it ends in none.
std::string_view namespaceSetting(const char* ns);

// The member of a class by name; null when the class has none.
const Member* findMember(const ClassDef& cls, QStringView name);
int memberIndex(const ClassDef& cls, QStringView name);
const Operation* findOperation(const InterfaceDef& intf, QStringView name);

// The enumeration's ordinal of a wire name; -1 when it has none.
int enumOrdinal(const EnumDef& e, QStringView wireName);
// The wire name of an ordinal; std::logic_error naming the enumeration and the ordinal when it
// is out of range or the member has no wire name.
const char* enumWireName(const EnumDef& e, int ordinal);
QString enumName(const EnumDef& e, int ordinal);

// An array of bytes, sent as one base64 text.
inline bool isByteArray(const ArrayDef& a) { return a.itemKind == Kind::UnsignedByte; }

}  // namespace platform::net::soap
