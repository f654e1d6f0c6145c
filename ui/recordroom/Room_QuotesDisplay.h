#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <string>

namespace engine {
class Text;
}

namespace orvex {

// The lines the record-player room's screen picks from.
class Utill_MovieQuotes {
public:
    static constexpr std::size_t COUNT = 57;
    static const std::array<std::string, COUNT>& Quotes();
    // One line, drawn uniformly with the game's seeded generator.
    static const std::string& GetRandomQuote();
};

// A screen that shows another line each time it is switched on.
class Room_QuotesDisplay : public engine::Behaviour {
public:
    engine::Text* m_QuotesField = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace orvex
