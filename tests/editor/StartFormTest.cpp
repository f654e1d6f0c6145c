/*
 * Tests the form that starts a new chart or opens a saved one, with files on disk and the alerts a
 * user would see. Loads of audio and artwork run as coroutines over several frames, whereas
 * opening a container returns its result at once. A successful start leaves the chart in the
 * Serializer and the audio path in a static of Track, from where the editor takes them.
 */
#include "tests/editor/charts/SerializerFixture.h"

#include "editor/ChartFiles.h"
#include "editor/Navu_LoadFileHelper.h"
#include "editor/Track.h"
#include "engine/render/Texture.h"

#include <fstream>

namespace charttest {
namespace {

using orvex::Navu_LoadFileHelper;

class StartFormTest : public SerializerTest {
protected:
    void SetUp() override
    {
        SerializerTest::SetUp();
        // Web replies arrive at a fixed point of the frame.
        engine::Runtime::SetAwaitBackgroundWork(true);
        auto* go = engine::GameObject::Create("[Start Form]");
        m_button = engine::GameObject::Create("New Chart")->AddComponent<engine::Button>();
        form = go->AddComponent<Navu_LoadFileHelper>();
        form->m_newChartButton = m_button;
    }

    // Starts a load and steps four frames, within which it has to finish, since the checks follow
    // directly.
    void Run(engine::Routine routine)
    {
        form->StartCoroutine(std::move(routine));
        for (int i = 0; i < 4; ++i) Frame();
    }

    fs::path Png(int w, int h)
    {
        engine::Texture2D texture(w, h);
        auto bytes = texture.EncodeToPNG();
        // The size goes into the name, so images in one test don't overwrite each other and the
        // form's field can be checked against it.
        fs::path path = m_tmp / ("art" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    static fs::path Ogg() { return fs::path(ORVEX_SOURCE_DIR) / "content/songs/Mirela Voss-Lantern Run/audio.ogg"; }

    Navu_LoadFileHelper* form = nullptr;
    engine::Button* m_button = nullptr;
};

TEST_F(StartFormTest, TheNewChartButtonWaitsForAudioAndBadFilesOnlyAlert)
{
    form->SetName("Night Drive");
    form->SetAuthor("Mirela Voss");
    Frame();
    // Name and author are set, yet the button stays off until audio has loaded.
    EXPECT_FALSE(m_button->interactable());

    fs::path notAudio = m_tmp / "notes.txt";
    std::ofstream(notAudio) << "not audio";
    Run(form->LoadAudioTrack(notAudio.string()));
    EXPECT_EQ(m_dialogs->messageText(), "Please select an audio clip");
    EXPECT_FALSE(m_button->interactable());

    Run(form->LoadAudioTrack(Ogg().string()));
    EXPECT_TRUE(form->newAudioSelected);
    EXPECT_EQ(form->TrackName(), "audio.ogg");
    EXPECT_TRUE(m_button->interactable());

    // One pixel over in a single dimension is enough to refuse the image, and nothing is kept from
    // it.
    Run(form->LoadTrackArtwork(Png(513, 512).string(), false));
    EXPECT_EQ(m_dialogs->messageText(), "Artwork max size allowed is 512x512");
    EXPECT_TRUE(form->loadedArtwork.empty());
    Run(form->LoadTrackArtwork(notAudio.string(), false));
    EXPECT_EQ(m_dialogs->messageText(), "Please select an image file");
    Run(form->LoadTrackArtwork(Png(512, 512).string(), false));
    EXPECT_FALSE(form->loadedArtwork.empty());
    EXPECT_EQ(form->artWorkField, "art512x512.png");
}

TEST_F(StartFormTest, StartingHandsANewChartWithItsAudioToTheEditor)
{
    form->SetName("Night Drive");
    form->SetAuthor("Mirela Voss");
    Run(form->LoadAudioTrack(Ogg().string()));
    ASSERT_TRUE(form->IsFormValid());
    form->StartEditor();
    auto chart = Serializer::ChartData();
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->Name, "Night Drive");
    EXPECT_EQ(chart->AudioName, "audio.ogg");
    EXPECT_EQ(chart->BPM, 120);
    ASSERT_TRUE(chart->AudioData);
    EXPECT_EQ(chart->AudioData->size(), form->audioData.size());
    EXPECT_EQ(orvex::NaVu::Track::s_newChartAudioFile, Ogg().string());
    orvex::NaVu::Track::s_newChartAudioFile.clear();

    form->ClearFields();
    // Clearing the form also drops the chart already handed to the Serializer.
    EXPECT_EQ(Serializer::ChartData(), nullptr);
    EXPECT_FALSE(form->IsFormValid());
}

TEST_F(StartFormTest, OpeningAContainerWithoutAudioAlertsAndKeepsTheFormUsable)
{
    const std::string text = R"({"Name": "Silent", "BPM": 120, "UpdatedWithMovementPositions": true})";
    // The container holds only the metadata entry, so it is read but refused for want of audio. A
    // path that doesn't exist gets its own alert.
    EXPECT_FALSE(form->LoadAudioChart(MakeZip("silent.orvex", {{"beatmap.meta.bin", text}}).string()));
    EXPECT_EQ(m_dialogs->messageText(), "The loaded chart doesn't have audio data");
    EXPECT_FALSE(form->LoadAudioChart((m_tmp / "gone.orvex").string()));
    EXPECT_EQ(m_dialogs->messageText(), "The selected file doesn't exist");

    auto chart = orvex::NaVu::ChartFiles::NewChart("With Audio", "A", "audio.ogg");
    ASSERT_TRUE(orvex::NaVu::ChartFiles::Save(*chart, Ogg().string()).ok());
    // After Save, FilePath names a container that the same form opens, despite the two failures
    // before.
    ASSERT_TRUE(form->LoadAudioChart(chart->FilePath));
    EXPECT_EQ(Serializer::ChartData()->Artwork, "Default Artwork");
    EXPECT_TRUE(Serializer::ChartData()->AudioData);
}

}  // namespace
}  // namespace charttest
