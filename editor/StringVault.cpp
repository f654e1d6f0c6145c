/*
 * Gives each message its reader function and keeps one message table alive across scenes. The
 * readers look at s_instance, which Awake sets and OnDestroy or a runtime reset clears.
 */
#include "editor/StringVault.h"

#include <mutex>

#include "editor/Navu_DialogManager.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace orvex {

#define ORVEX_VAULT_PROPERTY(name, text)                                                                               \
    std::string StringVault::name()                                                                                    \
    {                                                                                                                  \
        static const std::string fallback = text;                                                                      \
        return s_instance ? s_instance->m_##name : fallback;                                                           \
    }
// Makes one reader per table row. The text is returned by value, so it outlives the table it came
// from.
ORVEX_STRING_VAULT_TABLE(ORVEX_VAULT_PROPERTY)
#undef ORVEX_VAULT_PROPERTY

void StringVault::Awake()
{
    static std::once_flag resettable;
    // Registered once however many tables wake, since the handler touches static state alone.
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { s_instance = nullptr; }); });

    if (s_instance && s_instance != this) {
        // The first table already serves every scene.
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(gameObject());
    s_instance = this;
    Navu_DialogManager::LinkReaderAlerts();
}

void StringVault::OnDestroy()
{
    // A duplicate removed in Awake also ends here and must not clear the first table's pointer.
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::StringVault);
