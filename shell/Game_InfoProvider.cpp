#include "shell/Game_InfoProvider.h"

#include "charts/OrvexFileManager.h"
#include "engine/core/GameObject.h"
#include "engine/util/Crypto.h"

#include <mutex>

namespace orvex {

namespace detail {
std::mutex& LogLock();
void StartLogClock();
}  // namespace detail

Game_InfoProvider* Game_InfoProvider::Create()
{
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    return go->AddComponent<Game_InfoProvider>();
}

void Game_InfoProvider::SetInstance(Game_InfoProvider* instance)
{
    std::lock_guard lock(detail::LogLock());
    s_instance = instance;
}

void Game_InfoProvider::ResetStatics() { SetInstance(nullptr); }

void Game_InfoProvider::Awake()
{
    // A second "[InfoProvider]" (its scene loaded again) goes away before it
    // touches any file, so the first instance and its data stay as they are.
    if (s_instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    m_recordFolder = OrvexFileManager::GetUserContentSaveFolder("/", true);
    m_logFilePath = m_recordFolder + "ErrorLog.txt";
    detail::StartLogClock();
    SetInstance(this);
    engine::Object::DontDestroyOnLoad(gameObject());

    // Asked once so the user content folder exists from the first start.
    (void)OrvexFileManager::GetUserContentSaveFolder("/", false);
}

void Game_InfoProvider::OnEnable()
{
    if (s_instance != this) return;
    // Registered once, however often the object is enabled again, so an
    // exception is never written twice.
    if (m_logHandler == 0)
        m_logHandler = engine::Log::AddCallback(
            [](const std::string& message, const std::string& stack, engine::LogType type) {
                HandleLog(message, stack, type);
            });
}

void Game_InfoProvider::OnDestroy()
{
    if (m_logHandler != 0) {
        engine::Log::RemoveCallback(m_logHandler);
        m_logHandler = 0;
    }
    if (s_instance == this) SetInstance(nullptr);
}

std::string Game_InfoProvider::sha256_hash(const std::string& value) { return engine::crypto::sha256Hex(value); }

}  // namespace orvex
