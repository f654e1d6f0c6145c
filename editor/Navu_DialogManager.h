#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace orvex {

// The editor's message banner. ShowDialog hides the banner, gives it the
// look of the dialog type and the text, and shows it again at the end of the
// frame, so its appearance starts over even for a repeat of the same message
// (the last message of a frame is the one shown). With no dialog manager in
// the scene the message only goes to the console. Main thread only.
class Navu_DialogManager : public engine::Behaviour {
public:
    enum class DialogType { Info = 0, Alert = 1 };

    static void ShowDialog(DialogType type, const std::string& message);
    // Makes the container reader's alerts show here, in the string table's
    // words. The banner and the string table each do it when they wake.
    static void LinkReaderAlerts();

    static Navu_DialogManager* instance() { return s_instance; }

    bool bannerVisible() const { return m_bannerVisible; }
    DialogType dialogType() const { return m_dialogType; }
    const std::string& messageText() const { return m_messageText; }
    // How many times the banner came up (lets a caller see a repeat).
    int shownCount() const { return m_shownCount; }

    // Raised at each ShowDialog, once the banner has the message (before it
    // comes up at the end of the frame).
    engine::Event<DialogType, const std::string&> DialogShown;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(DialogType type, const std::string& message);
    engine::Routine ShowAtEndOfFrame();

    static inline Navu_DialogManager* s_instance = nullptr;
    bool m_bannerVisible = false;
    DialogType m_dialogType = DialogType::Info;
    std::string m_messageText;
    int m_shownCount = 0;
    bool m_showPending = false;
};

}  // namespace orvex
