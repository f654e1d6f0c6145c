#pragma once

#include <string>

#include "charts/Serializer.h"
#include "engine/core/Behaviour.h"

namespace orvex {

// The editor's string table: alert texts a scene may replace. The static
// properties read the single instance, or the built-in text without one.
class StringVault : public engine::Behaviour {
public:
    static inline const std::string DEFAULT_FILE_LOAD_ERROR = Serializer::FILE_LOAD_ERROR_TEXT;
    static inline const std::string DEFAULT_FILE_LOAD_NOT_ADMIN = Serializer::FILE_LOAD_NOT_ADMIN_TEXT;

    static std::string Alert_FileLoadError();
    static std::string Alert_FileLoadNotAdmin();

    // Scene values.
    std::string m_alertFileLoadError = DEFAULT_FILE_LOAD_ERROR;
    std::string m_alertFileLoadNotAdmin = DEFAULT_FILE_LOAD_NOT_ADMIN;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline StringVault* s_instance = nullptr;
};

}  // namespace orvex
