/*
 * Turns string ids into text in the current language and masks banned words in given text. The
 * difficulty and mode labels pick a fixed id and go through the same lookup. InitFilterWordsList
 * has to run before the filter has words to work with.
 */
#include "state/Game_InfoProvider.h"

#include "engine/core/Application.h"
#include "engine/util/Files.h"
#include "state/Strings.h"

#include <exception>

namespace orvex {

std::string LocalisedText::GetString(const std::string& stringID)
{
    const Game_InfoProvider* self = Game_InfoProvider::s_instance;
    // Tested before the empty id, so without an instance an empty id comes back empty and not as
    // "Empty".
    if (!self) return stringID;
    if (stringID.empty()) return "Empty";
    try {
        Strings& table = Game_InfoProvider::Record(self->orvexStrings);
        return table.GetString(Game_InfoProvider::CurrentLangString(), stringID);
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was and erro in GetString method, ") + e.what());
        // A failed lookup shows the id itself, so a label still has some text.
        return stringID;
    }
}

std::string LocalisedText::GetLocalizedDiff(int diff)
{
    switch (diff) {
    case 1: return GetString("labelNormalDiff");
    case 2: return GetString("labelHardDiff");
    case 3: return GetString("labelExpertDiff");
    case 4: return GetString("labelMasterDiff");
    case 5: return GetString("labelCustomDiff");
    // 0 and values outside 1 to 5 read as easy.
    default: return GetString("labelEasyDiff");
    }
}

std::string Game_InfoProvider::GetLocalizedGameMode(OrvexSettings::ModifiersMode mode)
{
    using Mode = OrvexSettings::ModifiersMode;
    return GetString(mode == Mode::Normal || mode == Mode::Challenge ? "labelRhythmMode" : "labelForceMode");
}

void Game_InfoProvider::InitFilterWordsList()
{
    // A list already set on the instance wins; the asset file is read only when that is empty.
    std::string list = bannedWordsList;
    if (list.empty()) {
        // The list ships with the game's assets; without it nothing is masked.
        const std::string path = engine::Application::streamingAssetsPath() + "/BannedWords.txt";
        if (auto text = engine::files::readText(path)) list = *text;
    }
    m_bannedWordFilter.Build(list);
}

std::string Game_InfoProvider::FilterTextOfBannedWords(const std::string& target)
{
    if (!s_instance) return target;
    return s_instance->m_bannedWordFilter.Filter(target);
}

}  // namespace orvex
