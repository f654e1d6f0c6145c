#include "editor/kit/BeforeQuit.h"

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"

namespace orvex {

void BeforeQuit::Start()
{
    if (m_DialogObject) m_DialogObject->SetActive(false);
    m_guard = engine::Application::AddQuitGuard([this] {
        if (canQuit) return true;
        ShowDialog();
        return false;
    });
}

void BeforeQuit::OnDestroy()
{
    if (m_guard) engine::Application::RemoveQuitGuard(m_guard);
    m_guard = 0;
}

void BeforeQuit::ShowDialog()
{
    // Hidden now and shown at the end of the frame, so a second request
    // plays the dialog's entrance again.
    if (m_DialogObject) m_DialogObject->SetActive(false);
    StartCoroutine(ShowAtEndOfFrame());
}

engine::Routine BeforeQuit::ShowAtEndOfFrame()
{
    co_await engine::WaitForEndOfFrame{};
    if (m_DialogObject) m_DialogObject->SetActive(true);
    if (m_DialogAnimator) m_DialogAnimator->Play(m_DialogAnimationName);
}

void BeforeQuit::DoQuitAction()
{
    canQuit = true;
    engine::Application::Quit();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::BeforeQuit);
