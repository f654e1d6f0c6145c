#include "editor/Navu_DialogManager.h"

#include "charts/Serializer.h"
#include "editor/StringVault.h"
#include "engine/core/Log.h"

namespace orvex {

void Navu_DialogManager::ShowDialog(DialogType type, const std::string& message)
{
    if (!s_instance) {
        engine::Log::Info(message);
        return;
    }
    s_instance->Show(type, message);
}

void Navu_DialogManager::LinkReaderAlerts()
{
    Serializer::showAlert = [](Serializer::Alert alert) {
        ShowDialog(DialogType::Alert, alert == Serializer::Alert::FileLoadError ? StringVault::Alert_FileLoadError()
                                                                                : StringVault::Alert_FileLoadNotAdmin());
    };
}

void Navu_DialogManager::Awake()
{
    if (!s_instance) s_instance = this;
    LinkReaderAlerts();
}

void Navu_DialogManager::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

void Navu_DialogManager::Show(DialogType type, const std::string& message)
{
    // Hidden first so a repeat of the same alert is seen as a new one.
    m_bannerVisible = false;
    m_dialogType = type;
    m_messageText = message;
    m_bannerVisible = true;
    ++m_shownCount;
    DialogShown.Raise(type, message);
}

}  // namespace orvex
