/*
 * Lays a chart out along z, where one second of the song takes `speed` units. Start reads the
 * file, spawns the notes, star power and tempo markers of the chosen track, and only then hands
 * the chart to the overlay and the speed to the camera mover. Positions and camera share that one
 * speed, so changing it for one side alone would pull the view away from the music.
 */
#include "charts/chartloader/ChartDemo.h"

#include "charts/chartloader/ChartReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace orvex::ChartLoader {

using Framework::Note;

void ChartDemoCameraMover::FixedUpdate()
{
    if (!moving) return;
    transform()->Translate(engine::Vector3(0, 0, speed * engine::Time::deltaTime()));
}

void ChartDemoDebugOverlay::LateUpdate()
{
    // Start hands over the chart only after a successful read, so a failed one leaves the label as
    // it was.
    if (!label || !chart) return;
    label->setColor(engine::Color::white);
    label->setText(chart->ToString());
}

std::string ChartDemoScene::TrackName(Difficulty d)
{
    switch (d) {
    case Difficulty::EasyGuitar: return "EasySingle";
    case Difficulty::MediumGuitar: return "MediumSingle";
    case Difficulty::HardGuitar: return "HardSingle";
    case Difficulty::ExpertGuitar: return "ExpertSingle";
    case Difficulty::EasyDrums: return "EasyDrums";
    case Difficulty::MediumDrums: return "MediumDrums";
    case Difficulty::HardDrums: return "HardDrums";
    case Difficulty::ExpertDrums: return "ExpertDrums";
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return "ExpertSingle";
}

namespace {

void tint(engine::GameObject* go, const engine::Color& color, bool add)
{
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true)) {
        auto m = r->material();
        if (!m) continue;
        engine::Color c = m->color();
        // Adding keeps the material's own alpha; replacing takes over the alpha of `color` too.
        m->setColor(add ? engine::Color(c.r + color.r, c.g + color.g, c.b + color.b, c.a) : color);
    }
}

}  // namespace

void ChartDemoScene::SpawnNote(Note& note)
{
    const float z = speed * note.Seconds();
    const bool hammerOn = note.IsHammerOn();
    for (int fret = 0; fret < 5; ++fret) {
        auto* prefab = notePrefabs[static_cast<std::size_t>(fret)];
        // A fret without a prefab is skipped alone; the other frets of the chord still appear.
        if (!note.ButtonIndexes()[static_cast<std::size_t>(fret)] || !prefab) continue;
        auto* go = engine::Object::Instantiate(prefab, transform());
        go->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(fret - 2), 0, z));
        if (auto* tail = go->transform()->Find("Tail")) {
            engine::Vector3 s = tail->localScale();
            s.z = speed * note.DurationSeconds();
            tail->SetLocalScale(s);
        }
        // The file's own HOPO mark wins over the computed hammer-on, so a note that is both turns
        // purple instead of being brightened.
        if (note.IsHOPO())
            tint(go, engine::Color(0.75f, 0, 0.75f, 1), false);
        else if (hammerOn)
            tint(go, engine::Color(0.75f, 0.75f, 0.75f, 0), true);
    }
}

void ChartDemoScene::Start()
{
    Utils::ChartReader reader;
    try {
        // The two parts are joined with no separator added, so `chartPath` must bring its own
        // unless the data path ends in one.
        m_chart = reader.ReadChartFile(engine::Application::dataPath() + chartPath);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Chart could not be read: ") + e.what());
        return;
    }
    const std::string track = TrackName(difficulty);
    // A track the chart lacks gives an empty list, so nothing is spawned for it.
    for (const auto& event : m_chart->GetNotes(track))
        if (auto* note = dynamic_cast<Note*>(event.get())) SpawnNote(*note);
    if (starPowerPrefab)
        for (const auto& sp : m_chart->GetStarPower(track)) {
            auto* go = engine::Object::Instantiate(starPowerPrefab, transform());
            go->transform()->SetLocalPosition(engine::Vector3(0, 0, speed * sp->Seconds()));
            engine::Vector3 s = go->transform()->localScale();
            s.z = speed * sp->DurationSeconds();
            go->transform()->SetLocalScale(s);
        }
    if (tempoPrefab)
        for (const auto& synch : m_chart->SynchTracks()) {
            auto* go = engine::Object::Instantiate(tempoPrefab, transform());
            // x = 3 keeps the tempo markers beside the five lanes, which span -2 to 2.
            go->transform()->SetLocalPosition(engine::Vector3(3, 0, speed * synch->Seconds()));
            const std::string measures = std::to_string(synch->Measures());
            // Tempo is held in thousandths, so 120000 reads as 120; the measure count fills both
            // halves of the signature, 4 giving 4/4.
            if (auto* label = go->GetComponentInChildren<engine::Text>(true))
                label->setText("BPM: " + std::to_string(synch->BeatsPerMinute() / 1000) + " " + measures + "/" +
                               measures);
        }
    if (debugOverlay) debugOverlay->chart = m_chart;
    if (cameraMover) {
        // Speed is set before `moving`, so the first step already uses it.
        cameraMover->speed = speed;
        cameraMover->moving = true;
    }
    if (music) music->Play();
}

}  // namespace orvex::ChartLoader

ENGINE_DORMANT_COMPONENT(orvex::ChartLoader::ChartDemoCameraMover,
                         "nothing in the game uses it: it belongs to the \".chart\" reader's demonstration scene");
ENGINE_DORMANT_COMPONENT(orvex::ChartLoader::ChartDemoDebugOverlay,
                         "nothing in the game uses it: it belongs to the \".chart\" reader's demonstration scene");
ENGINE_DORMANT_COMPONENT(
    orvex::ChartLoader::ChartDemoScene,
    "nothing in the game uses it: a demonstration of the \".chart\" reader, outside the game's scenes");
