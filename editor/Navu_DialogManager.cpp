/*
 * Routes messages to the live banner, or to the log when there is none. Show stores the text and
 * type at once, while a coroutine makes the banner visible at the end of the frame. The chart
 * reader's alerts take the same path through a small adapter.
 */
#include "editor/Navu_DialogManager.h"

#include "charts/Serializer.h"
#include "editor/StringVault.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace orvex {

void Navu_DialogManager::ShowDialog(DialogType type, const std::string& message)
{
    if (!s_instance) {
        engine::Log::Info(message);
        return;
    }
    s_instance->Show(type, message);
}

namespace {

// Stateless: each alert goes to the banner that lives then, as ShowDialog does.
class ReaderAlertBanner final : public Serializer::AlertBanner {
public:
    void ShowAlert(Serializer::Alert alert) override
    {
        Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Alert,
                                       alert == Serializer::Alert::FileLoadError
                                           ? StringVault::Alert_FileLoadError()
                                           : StringVault::Alert_FileLoadNotAdmin());
    }
};

}  // namespace

void Navu_DialogManager::LinkReaderAlerts()
{
    // Static because Serializer keeps its address, which must stay valid after any one manager is
    // destroyed.
    static ReaderAlertBanner banner;
    Serializer::alertBanner = &banner;
}

void Navu_DialogManager::Awake()
{
    // The first manager to wake keeps the role; a later one doesn't replace it.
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
    // One coroutine serves the whole frame: two messages raise DialogShown twice, but the banner
    // comes up once, with the second text.
    if (!m_showPending) {
        m_showPending = true;
        StartCoroutine(ShowAtEndOfFrame());
    }
    DialogShown.Raise(type, message);
}

engine::Routine Navu_DialogManager::ShowAtEndOfFrame()
{
    co_await engine::WaitForEndOfFrame{};
    m_showPending = false;
    m_bannerVisible = true;
    ++m_shownCount;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Navu_DialogManager);
