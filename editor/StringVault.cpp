#include "editor/StringVault.h"

#include "editor/Navu_DialogManager.h"

namespace orvex {

std::string StringVault::Alert_FileLoadError()
{
    return s_instance ? s_instance->m_alertFileLoadError : DEFAULT_FILE_LOAD_ERROR;
}

std::string StringVault::Alert_FileLoadNotAdmin()
{
    return s_instance ? s_instance->m_alertFileLoadNotAdmin : DEFAULT_FILE_LOAD_NOT_ADMIN;
}

void StringVault::Awake()
{
    if (!s_instance) s_instance = this;
    Navu_DialogManager::LinkReaderAlerts();
}

void StringVault::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace orvex
