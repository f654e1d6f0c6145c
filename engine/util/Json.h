#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// JSON records: plain structs that list their fields once, written and read
// the way the game's files look.
//
//   struct PlayerRecord {
//       int level = 1;
//       float speed = 0.9f;
//       std::string name;
//       std::vector<int> ids;
//       std::optional<std::string> note;
//       ORVEX_JSON_FIELDS(level, speed, name, ids, note)
//   };
//   std::string text = engine::json::write(rec);          // two-space indentation
//   bool ok = engine::json::read(text, rec);
//
// Field types: bool, every integer width, float, double, std::string, enums
// (their integer, or their name with ORVEX_JSON_ENUM_AS_TEXT), nested records,
// std::vector, std::array, std::map / std::unordered_map with string keys
// (always written in byte order of the keys), std::optional, std::unique_ptr
// and std::shared_ptr (empty = null), and nlohmann::json for free-form parts.
// Other types plug in through engine::json::Adapter<T> or
// ORVEX_JSON_EXTERNAL_FIELDS.
//
// Writing: members in declaration order; floats as their shortest
// round-trip single-precision text and doubles as their shortest round-trip
// double text ("1.68", "0.9", "1.0" for integral values, "1E-05" / "1E+20"
// outside the plain range). NaN and the infinities have no JSON number, so they
// are written as the strings "NaN", "Infinity" and "-Infinity", which the
// reader turns back into the values.
//
// Reading (lenient, like the runtime's JSON reader the files come from):
// - a declared key is matched exactly first; if absent, the first member whose
//   name equals it under Unicode simple case folding (members in byte order);
// - unknown members are ignored; a missing member keeps the field's default;
// - `null` keeps the default of a record, string, number, bool, list or map,
//   and empties an optional or pointer;
// - an integer is accepted for a float field, and a float without fraction
//   (3.0) for an integer field; a float with a fraction, an out-of-range number
//   or a value of the wrong kind is an error for that field only: the field
//   keeps its value and the field's path goes to the ReadReport;
// - a list or map element of the wrong kind becomes a default element, so the
//   list keeps its length;
// - `//` and `/* */` comments are allowed.
// After a record's fields are read its `void afterRead()` runs, if it has one.
namespace engine::json {

enum class Indent {
    Compact,  // no whitespace at all
    Two,      // the game's own records
    Four,     // the engine's JSON utility
};

// Streams JSON text. Adapters use it to write custom types.
class Writer {
public:
    explicit Writer(Indent indent = Indent::Two);

    void beginObject();
    void endObject();
    void key(std::string_view name);  // then exactly one value or container
    void beginArray();
    void endArray();

    void writeNull();
    void writeBool(bool value);
    void writeInt(std::int64_t value);
    void writeUInt(std::uint64_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeString(std::string_view utf8);  // invalid UTF-8 becomes U+FFFD
    void writeRaw(const nlohmann::json& value);

    const std::string& text() const { return m_out; }
    std::string take() { return std::move(m_out); }

private:
    struct Level {
        bool object;
        int count;
    };
    void beforeValue();
    void newline();
    void endContainer(char close);
    void appendQuoted(std::string_view utf8);

    std::string m_out;
    Indent m_indent;
    std::vector<Level> m_stack;
    bool m_afterKey = false;
};

// Where reading a value went wrong, by path ("inner.ids[2]").
struct ReadReport {
    std::vector<std::string> problems;
};

class ReadContext {
public:
    explicit ReadContext(ReadReport* report) : m_report(report) {}
    void push(std::string_view key) { m_path.push_back({key, 0, false}); }
    void pushIndex(std::size_t index) { m_path.push_back({{}, index, true}); }
    void pop() { m_path.pop_back(); }
    // Records that the value at the current path kept its previous value.
    void problem(std::string_view what);

private:
    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    ReadReport* m_report;
    std::vector<Segment> m_path;
};

// The text of a float / double as the writer puts it ("0.9", "1.0", "1E-05").
std::string formatFloat(float value);
std::string formatDouble(double value);

// The member of `object` named `key`: exact match first, then simple case folding.
const nlohmann::json* findMember(const nlohmann::json& object, std::string_view key);

// Specialise for a type that is neither a record nor a built-in kind:
//   template <> struct engine::json::Adapter<Vec3> {
//       static void write(engine::json::Writer& w, const Vec3& v);
//       static bool read(const nlohmann::json& j, Vec3& v, engine::json::ReadContext& ctx);  // false = wrong kind
//   };
template <class T>
struct Adapter {
    static constexpr bool none = true;
};

// Specialised by ORVEX_JSON_EXTERNAL_FIELDS for records that cannot carry the macro.
template <class T>
struct ExternalFields {
    static constexpr bool none = true;
};

// An enum written as text: a name for each value.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

namespace detail {

struct ProbeVisitor {
    template <class F>
    void operator()(std::string_view, F&)
    {
    }
};

template <class T>
concept HasAdapter = !requires
{
    Adapter<T>::none;
};

template <class T>
concept MemberRecord = requires(T& t, ProbeVisitor& v)
{
    T::orvexJsonFields(t, v);
};

template <class T>
concept ExternalRecord = !requires
{
    ExternalFields<T>::none;
};

template <class T>
concept Record = MemberRecord<T> || ExternalRecord<T>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p)
{
    orvexJsonEnumNames(p);
};

template <class T>
struct IsVector : std::false_type {
};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
};

template <class T>
struct IsArray : std::false_type {
};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {
};

template <class T>
struct IsOptional : std::false_type {
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
};

template <class T>
struct IsPointer : std::false_type {
};
template <class T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {
};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {
};

template <class T>
struct IsStringMap : std::false_type {
};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {
};
template <class T, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, T, H, E, A>> : std::true_type {
};

template <class T>
inline constexpr bool isInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

template <class Self, class V>
void visitFields(Self& self, V& visitor)
{
    using T = std::remove_const_t<Self>;
    if constexpr (MemberRecord<T>)
        T::orvexJsonFields(self, visitor);
    else
        ExternalFields<T>::visit(self, visitor);
}

// Non-template parts of reading, in Json.cpp.
bool readBool(const nlohmann::json& j, bool& out);
bool readSigned(const nlohmann::json& j, std::int64_t min, std::int64_t max, std::int64_t& out);
bool readUnsigned(const nlohmann::json& j, std::uint64_t max, std::uint64_t& out);
bool readDouble(const nlohmann::json& j, double& out);
bool readFloat(const nlohmann::json& j, float& out);
bool equalsFolded(std::string_view a, std::string_view b);

}  // namespace detail

template <class T>
void writeValue(Writer& w, const T& value);
template <class T>
bool readValue(const nlohmann::json& j, T& value, ReadContext& ctx);

namespace detail {

struct FieldWriter {
    Writer& w;
    template <class F>
    void operator()(std::string_view key, const F& field)
    {
        w.key(key);
        writeValue(w, field);
    }
};

struct FieldReader {
    const nlohmann::json& object;
    ReadContext& ctx;
    template <class F>
    void operator()(std::string_view key, F& field)
    {
        const nlohmann::json* member = findMember(object, key);
        if (!member) return;
        ctx.push(key);
        readValue(*member, field, ctx);
        ctx.pop();
    }
};

}  // namespace detail

template <class T>
void writeValue(Writer& w, const T& value)
{
    using namespace detail;
    if constexpr (HasAdapter<T>) {
        Adapter<T>::write(w, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.writeBool(value);
    } else if constexpr (isInteger<T> && std::is_signed_v<T>) {
        w.writeInt(static_cast<std::int64_t>(value));
    } else if constexpr (isInteger<T>) {
        w.writeUInt(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        w.writeFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        w.writeDouble(value);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        w.writeRaw(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        w.writeString(std::string_view(value));
    } else if constexpr (NamedEnum<T>) {
        for (const auto& entry : orvexJsonEnumNames(static_cast<T*>(nullptr))) {
            if (entry.value == value) {
                w.writeString(entry.name);
                return;
            }
        }
        w.writeInt(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        writeValue(w, static_cast<U>(value));
    } else if constexpr (IsOptional<T>::value || IsPointer<T>::value) {
        if (value)
            writeValue(w, *value);
        else
            w.writeNull();
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        w.beginArray();
        for (const auto& item : value) writeValue(w, item);
        w.endArray();
    } else if constexpr (IsStringMap<T>::value) {
        std::vector<const typename T::value_type*> items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(&item);
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->first < b->first; });
        w.beginObject();
        for (auto* item : items) {
            w.key(item->first);
            writeValue(w, item->second);
        }
        w.endObject();
    } else if constexpr (Record<T>) {
        w.beginObject();
        FieldWriter visitor{w};
        visitFields(value, visitor);
        w.endObject();
    } else {
        static_assert(sizeof(T) == 0, "engine::json cannot write this type; add ORVEX_JSON_FIELDS or an Adapter");
    }
}

// Reads `j` into `value`. Returns false (and leaves `value` as it was) when `j`
// has the wrong kind; problems inside containers and records are reported
// through `ctx` and do not fail the whole value.
template <class T>
bool readValue(const nlohmann::json& j, T& value, ReadContext& ctx)
{
    using namespace detail;
    bool ok = true;
    if constexpr (HasAdapter<T>) {
        ok = Adapter<T>::read(j, value, ctx);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type inner{};
        if (value) inner = *value;
        if (!readValue(j, inner, ctx)) return false;
        value = std::move(inner);
        return true;
    } else if constexpr (IsPointer<T>::value) {
        using E = typename T::element_type;
        if (j.is_null()) {
            value.reset();
            return true;
        }
        T fresh(new E{});
        if (!readValue(j, *fresh, ctx)) return false;
        value = std::move(fresh);
        return true;
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        value = j;
    } else if (j.is_null()) {
        return true;  // null keeps the default
    } else if constexpr (std::is_same_v<T, bool>) {
        ok = readBool(j, value);
    } else if constexpr (isInteger<T> && std::is_signed_v<T>) {
        std::int64_t v = 0;
        ok = readSigned(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v);
        if (ok) value = static_cast<T>(v);
    } else if constexpr (isInteger<T>) {
        std::uint64_t v = 0;
        ok = readUnsigned(j, std::numeric_limits<T>::max(), v);
        if (ok) value = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        ok = readFloat(j, value);
    } else if constexpr (std::is_same_v<T, double>) {
        ok = readDouble(j, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ok = j.is_string();
        if (ok) value = j.template get_ref<const std::string&>();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                const auto& text = j.template get_ref<const std::string&>();
                auto names = orvexJsonEnumNames(static_cast<T*>(nullptr));
                for (const auto& entry : names) {
                    if (entry.name == text) {
                        value = entry.value;
                        return true;
                    }
                }
                for (const auto& entry : names) {
                    if (equalsFolded(entry.name, text)) {
                        value = entry.value;
                        return true;
                    }
                }
                ctx.problem("unknown enum name");
                return false;
            }
        }
        U raw{};
        ok = readValue(j, raw, ctx);
        if (ok) value = static_cast<T>(raw);
        return ok;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            ok = false;
        } else {
            T items;
            items.reserve(j.size());
            std::size_t index = 0;
            for (const auto& element : j) {
                ctx.pushIndex(index++);
                typename T::value_type item{};
                if (!readValue(element, item, ctx)) item = typename T::value_type{};
                items.push_back(std::move(item));
                ctx.pop();
            }
            value = std::move(items);
        }
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array()) {
            ok = false;
        } else {
            std::size_t n = std::min(j.size(), value.size());
            for (std::size_t i = 0; i < n; ++i) {
                ctx.pushIndex(i);
                readValue(j[i], value[i], ctx);
                ctx.pop();
            }
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) {
            ok = false;
        } else {
            T items;
            for (auto it = j.begin(); it != j.end(); ++it) {
                ctx.push(it.key());
                typename T::mapped_type item{};
                if (!readValue(it.value(), item, ctx)) item = typename T::mapped_type{};
                items.emplace(it.key(), std::move(item));
                ctx.pop();
            }
            value = std::move(items);
        }
    } else if constexpr (Record<T>) {
        if (!j.is_object()) {
            ok = false;
        } else {
            FieldReader visitor{j, ctx};
            visitFields(value, visitor);
            if constexpr (requires { value.afterRead(); }) value.afterRead();
        }
    } else {
        static_assert(sizeof(T) == 0, "engine::json cannot read this type; add ORVEX_JSON_FIELDS or an Adapter");
    }
    if (!ok) ctx.problem("wrong kind of value");
    return ok;
}

// The JSON text of `value` (a record, list, map or single value).
template <class T>
std::string write(const T& value, Indent indent = Indent::Two)
{
    Writer w(indent);
    writeValue(w, value);
    return w.take();
}

// Arrays and objects nested deeper than this are refused by the parsers: a
// value is copied, written and destroyed recursively, so a file of a few
// hundred kilobytes of brackets would exhaust the stack.
inline constexpr std::size_t MAX_DEPTH = 128;

// Where a parse stopped: the count of bytes read up to the fault (1 for the
// first byte), and whether the text nests too deeply (rather than being no
// JSON, or holding a number beyond the range of a double).
struct ParseError {
    std::size_t byte = 0;
    bool tooDeep = false;
};

// Parses `text` once; nullopt when it is not JSON, nests deeper than
// `maxDepth`, or holds a number beyond double range. Comments are allowed.
// Never throws for bad text; `error` (when given) says where it stopped.
std::optional<nlohmann::json> parse(std::string_view text, ParseError* error = nullptr,
                                    std::size_t maxDepth = MAX_DEPTH);

// Reads an already parsed value into `value`. For a record, false when `j` is
// not an object (value untouched); otherwise true, with field problems in `report`.
template <class T>
bool fromJson(const nlohmann::json& j, T& value, ReadReport* report = nullptr)
{
    if constexpr (detail::Record<T>) {
        if (!j.is_object()) return false;
    }
    ReadContext ctx(report);
    return readValue(j, value, ctx);
}

// Parses `text` into `value`. False when the text is not JSON or (for a
// record) its top level is not an object; then `value` is untouched. A
// record with bad fields still reads (true): those fields keep their values
// and their paths go to `report`.
template <class T>
bool read(std::string_view text, T& value, ReadReport* report = nullptr)
{
    auto parsed = parse(text);
    if (!parsed) return false;
    return fromJson(*parsed, value, report);
}

}  // namespace engine::json

// --- field lists --------------------------------------------------------------

#define ORVEX_JSON_PARENS ()
#define ORVEX_JSON_EXPAND(...)                                                                                         \
    ORVEX_JSON_EXPAND4(ORVEX_JSON_EXPAND4(ORVEX_JSON_EXPAND4(ORVEX_JSON_EXPAND4(__VA_ARGS__))))
#define ORVEX_JSON_EXPAND4(...)                                                                                        \
    ORVEX_JSON_EXPAND3(ORVEX_JSON_EXPAND3(ORVEX_JSON_EXPAND3(ORVEX_JSON_EXPAND3(__VA_ARGS__))))
#define ORVEX_JSON_EXPAND3(...)                                                                                        \
    ORVEX_JSON_EXPAND2(ORVEX_JSON_EXPAND2(ORVEX_JSON_EXPAND2(ORVEX_JSON_EXPAND2(__VA_ARGS__))))
#define ORVEX_JSON_EXPAND2(...)                                                                                        \
    ORVEX_JSON_EXPAND1(ORVEX_JSON_EXPAND1(ORVEX_JSON_EXPAND1(ORVEX_JSON_EXPAND1(__VA_ARGS__))))
#define ORVEX_JSON_EXPAND1(...) __VA_ARGS__
// Applies `macro` to each argument (at least 256 of them; a longer list fails
// to compile rather than losing fields).
#define ORVEX_JSON_FOR_EACH(macro, ...) __VA_OPT__(ORVEX_JSON_EXPAND(ORVEX_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ORVEX_JSON_FOR_EACH_STEP(macro, first, ...)                                                                    \
    macro(first) __VA_OPT__(ORVEX_JSON_FOR_EACH_AGAIN ORVEX_JSON_PARENS(macro, __VA_ARGS__))
#define ORVEX_JSON_FOR_EACH_AGAIN() ORVEX_JSON_FOR_EACH_STEP

#define ORVEX_JSON_VISIT_FIELD(member) orvexVisit(#member, orvexSelf.member);

// Inside a struct: declares its JSON fields, keyed by their own names, in this
// order. A record whose keys differ from its member names (or that adds a
// base's fields) writes the same function by hand:
//   template <class Self, class V> static void orvexJsonFields(Self& self, V& visit)
//   { Base::orvexJsonFields(self, visit); visit("Level", self.level); }
#define ORVEX_JSON_FIELDS(...)                                                                                         \
    template <class OrvexSelf, class OrvexVisitor>                                                                     \
    static void orvexJsonFields(OrvexSelf& orvexSelf, OrvexVisitor& orvexVisit)                                        \
    {                                                                                                                  \
        ORVEX_JSON_FOR_EACH(ORVEX_JSON_VISIT_FIELD, __VA_ARGS__)                                                       \
    }

// At global scope: the fields of a type we cannot edit (e.g. a math vector).
#define ORVEX_JSON_EXTERNAL_FIELDS(Type, ...)                                                                          \
    template <>                                                                                                        \
    struct engine::json::ExternalFields<Type> {                                                                        \
        template <class OrvexSelf, class OrvexVisitor>                                                                 \
        static void visit(OrvexSelf& orvexSelf, OrvexVisitor& orvexVisit)                                              \
        {                                                                                                              \
            ORVEX_JSON_FOR_EACH(ORVEX_JSON_VISIT_FIELD, __VA_ARGS__)                                                   \
        }                                                                                                              \
    };

#define ORVEX_JSON_ENUM_ENTRY(name) {OrvexEnum::name, #name},

// In the namespace of an enum (after it): write and read it by the names of
// its values instead of its integer. Integers are still accepted when read.
#define ORVEX_JSON_ENUM_AS_TEXT(Enum, ...)                                                                             \
    [[maybe_unused]] inline std::span<const ::engine::json::EnumName<Enum>> orvexJsonEnumNames(Enum*)                  \
    {                                                                                                                  \
        using OrvexEnum = Enum;                                                                                        \
        static const ::engine::json::EnumName<Enum> names[] = {                                                        \
            ORVEX_JSON_FOR_EACH(ORVEX_JSON_ENUM_ENTRY, __VA_ARGS__)};                                                  \
        return names;                                                                                                  \
    }
