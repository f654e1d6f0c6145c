#pragma once

#include "online/server/BoardRecords.h"

#include <nlohmann/json.hpp>

#include <string>

namespace orvex::serverjson {

// The object with every key lower-cased, so the server's fields match in any case.
nlohmann::json Folded(const nlohmann::json& object);

// Copies a present, non-null field.
template <class T>
void Take(const nlohmann::json& j, const char* key, T& field)
{
    if (auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<T>();
}

// A score field of a folded record; none when missing or null.
std::optional<Score> ReadOptionalScore(const nlohmann::json& folded, const char* key);

}  // namespace orvex::serverjson
