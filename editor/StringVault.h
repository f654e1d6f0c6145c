#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex {

// The editor's string table: alert texts a scene may replace. The static
// properties read the single instance, or the built-in text without one.
class StringVault : public engine::Behaviour {
public:
    static inline const std::string DEFAULT_FILE_LOAD_ERROR = "The selected file doesn't exist";
    static inline const std::string DEFAULT_FILE_LOAD_NOT_ADMIN = "The selected file can't be loaded";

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
