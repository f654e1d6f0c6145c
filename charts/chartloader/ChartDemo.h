#pragma once

#include <array>
#include <memory>
#include <string>

#include "charts/chartloader/ChartLoaderChart.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace orvex::ChartLoader {

// Moves its object forward by speed × frame time at each physics step.
class ChartDemoCameraMover : public engine::Behaviour {
public:
    float speed = 1.0f;
    bool moving = false;

protected:
    void FixedUpdate() override;
};

// Shows the loaded chart's debug text over the whole screen in white.
class ChartDemoDebugOverlay : public engine::Behaviour {
public:
    engine::Text* label = nullptr;
    std::shared_ptr<Framework::Chart> chart;

protected:
    void LateUpdate() override;
};

// The demonstration scene of the ".chart" reader: reads the file at the
// application's data folder + `chartPath`, lays out one copy of the per-fret
// note object per set fret (x = fret − 2, z = speed × seconds, the child
// "Tail" scaled to the sustain), star power markers and tempo markers, then
// starts the camera mover and the music. A chart that fails to read is
// logged and nothing is laid out.
class ChartDemoScene : public engine::Behaviour {
public:
    enum class Difficulty {
        EasyGuitar,
        MediumGuitar,
        HardGuitar,
        ExpertGuitar,
        EasyDrums,
        MediumDrums,
        HardDrums,
        ExpertDrums
    };

    std::string chartPath;
    Difficulty difficulty = Difficulty::ExpertGuitar;
    float speed = 1.0f;
    std::array<engine::GameObject*, 5> notePrefabs{};  // green, red, yellow, blue, orange
    engine::GameObject* starPowerPrefab = nullptr;
    engine::GameObject* tempoPrefab = nullptr;  // with a Text for its label
    ChartDemoCameraMover* cameraMover = nullptr;
    ChartDemoDebugOverlay* debugOverlay = nullptr;
    engine::AudioSource* music = nullptr;

    // The note track a difficulty reads ("ExpertSingle", "HardDrums", ...).
    static std::string TrackName(Difficulty difficulty);

    const std::shared_ptr<Framework::Chart>& chart() const { return m_chart; }

protected:
    void Start() override;

private:
    void SpawnNote(Framework::Note& note);
    std::shared_ptr<Framework::Chart> m_chart;
};

}  // namespace orvex::ChartLoader
