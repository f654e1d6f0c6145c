#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {

// A networked object as the room knows it. View ids are the creator's actor
// number times 1000 plus a count (actor 0: the scene's objects, from the
// master).
struct NetworkObjectInfo {
    int viewId = 0;
    int owner = 0;
    int creator = 0;
    std::string prefab;
    nlohmann::json data;  // the instantiation data
    bool sceneObject = false;
    int components = 0;  // observed components, each with its own segment
};

constexpr int kViewIdsPerActor = 1000;

// One observed component's segment of an object's stream send. Writing, the
// component adds items; reading, it takes them in the same order. Reading
// past the segment or as the wrong type gives nothing, and never reaches
// into the next component's segment.
class RoomStream {
public:
    RoomStream() : m_writing(true), m_items(nlohmann::json::array()) {}
    explicit RoomStream(nlohmann::json segment)
        : m_writing(false),
          m_items(segment.is_array() ? std::move(segment) : nlohmann::json::array())
    {
    }

    bool IsWriting() const { return m_writing; }
    bool IsReading() const { return !m_writing; }
    int Count() const { return static_cast<int>(m_items.size()); }

    void SendNext(nlohmann::json value)
    {
        if (m_writing) m_items.push_back(std::move(value));
    }

    // The next item when it is a T (bool, an integer, a floating type,
    // std::string or nlohmann::json for any); the item is taken either way,
    // so later reads stay in step with the writer.
    template <typename T>
    std::optional<T> ReceiveNext()
    {
        if (m_writing || m_next >= m_items.size()) return std::nullopt;
        const nlohmann::json& item = m_items[m_next++];
        if (!Is<T>(item)) return std::nullopt;
        return item.get<T>();
    }

    std::optional<nlohmann::json> PeekNext() const
    {
        if (m_writing || m_next >= m_items.size()) return std::nullopt;
        return m_items[m_next];
    }

    const nlohmann::json& items() const { return m_items; }

private:
    template <typename T>
    static bool Is(const nlohmann::json& v)
    {
        if constexpr (std::is_same_v<T, nlohmann::json>)
            return true;
        else if constexpr (std::is_same_v<T, bool>)
            return v.is_boolean();
        else if constexpr (std::is_integral_v<T>)
            return v.is_number_integer();
        else if constexpr (std::is_floating_point_v<T>)
            return v.is_number();
        else if constexpr (std::is_same_v<T, std::string>)
            return v.is_string();
        else
            return false;
    }

    bool m_writing;
    nlohmann::json m_items;
    std::size_t m_next = 0;
};

}  // namespace engine
