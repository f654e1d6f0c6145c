#pragma once

#include "engine/util/Json.h"

#include <string>
#include <vector>

namespace orvex {

// A list that the score files write in their numbered form:
//   {"$id": "3", "$values": [ ... ]}
// where "$id" counts the lists of one file in writing order from "1". The
// reader takes that form or a plain array. Wrap a nullable list in
// std::optional (written as null).
template <class T>
struct NumberedList : std::vector<T> {
    using std::vector<T>::vector;
    NumberedList() = default;
    NumberedList(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

// Numbers the lists written while it lives on this thread, from 1.
class ListNumbering {
public:
    ListNumbering() : m_previous(s_next) { s_next = 1; }
    ~ListNumbering() { s_next = m_previous; }
    ListNumbering(const ListNumbering&) = delete;
    ListNumbering& operator=(const ListNumbering&) = delete;

    static int Take() { return s_next++; }

private:
    int m_previous;
    static inline thread_local int s_next = 1;
};

}  // namespace orvex

template <class T>
struct engine::json::Adapter<orvex::NumberedList<T>> {
    static void write(Writer& w, const orvex::NumberedList<T>& list)
    {
        w.beginObject();
        w.key("$id");
        w.writeString(std::to_string(orvex::ListNumbering::Take()));
        w.key("$values");
        w.beginArray();
        for (const T& item : list) writeValue(w, item);
        w.endArray();
        w.endObject();
    }
    static bool read(const nlohmann::json& j, orvex::NumberedList<T>& list, ReadContext& ctx)
    {
        const nlohmann::json* values = &j;
        if (j.is_object()) {
            values = findMember(j, "$values");
            if (!values) {
                list.clear();  // a "$ref" to another list, or an empty object
                return true;
            }
        }
        if (!values->is_array()) return false;
        std::vector<T>& items = list;
        return readValue(*values, items, ctx);
    }
};
