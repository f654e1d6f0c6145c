/*
 * Keeps one process-wide string behind a mutex; GetText returns a copy, so callers hold nothing
 * that needs the lock.
 */
#include "engine/vr/Clipboard.h"

#include <mutex>

namespace engine {

namespace {

std::mutex g_mutex;
std::string g_text;

}  // namespace

std::string Clipboard::GetText()
{
    std::lock_guard lock(g_mutex);
    return g_text;
}

void Clipboard::SetText(const std::string& text)
{
    std::lock_guard lock(g_mutex);
    g_text = text;
}

}  // namespace engine
