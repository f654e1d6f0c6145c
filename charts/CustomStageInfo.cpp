/*
 * Turns the "CustomStageInfo" entry of an asset bundle into a component, through a reader
 * registered under that type name which copies the three text fields.
 */
#include "charts/CustomStageInfo.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetBundle.h"

namespace orvex {

namespace {

std::string TextField(const nlohmann::json& fields, const char* key)
{
    // A missing key, or a value that is not text, such as a number, gives an empty string instead
    // of an exception.
    auto it = fields.find(key);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void CustomStageInfo::RegisterBundleReader()
{
    engine::AssetBundle::RegisterComponentReader(
        "CustomStageInfo",
        [](engine::GameObject& object, const nlohmann::json& fields, engine::AssetBundle::ReadContext&) {
            auto* info = object.AddComponent<CustomStageInfo>();
            info->StageName = TextField(fields, "StageName");
            info->Author = TextField(fields, "Author");
            info->ExperienceTag = TextField(fields, "ExperienceTag");
        });
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::CustomStageInfo, "a custom stage bundle brings it");
