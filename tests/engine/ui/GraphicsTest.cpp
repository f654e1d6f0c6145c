/*
 * Checks the geometry that texts and images build and how components beside them can alter it or
 * turn the pointer away. Widgets come from the UiTest base; Rebuild makes a mesh, which the tests
 * read back vertex by vertex. Lift and PassThrough are small helpers that plug into mesh building
 * and raycasting.
 */
#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using RichText::CHARACTER_ADVANCE;
using uitest::UiTest;

TEST_F(UiTest, TextWidthIgnoresTagsAndMeshShowsOnlyVisibleCharacters)
{
    auto* label = Widget("label", 0, 0, {4, 1})->AddComponent<Text>();
    label->setFontSize(0.2f);
    label->setText("<color=#7B787E>Song</color> <b>A</b>");
    EXPECT_FLOAT_EQ(label->renderedWidth(), 6 * CHARACTER_ADVANCE * 0.2f);  // "Song A"
    EXPECT_EQ(label->GetParsedText(), "Song A");
    EXPECT_EQ(label->characterCount(), 6);
    EXPECT_FLOAT_EQ(label->GetCharacterX(5), 5 * CHARACTER_ADVANCE * 0.2f);
    // An index past the end gives the x just after the last character, which is the full width.
    EXPECT_FLOAT_EQ(label->GetCharacterX(99), label->renderedWidth());

    label->Rebuild();
    // Four vertices per character, and the space gets its quad too.
    EXPECT_EQ(label->mesh().currentVertCount(), 6 * 4);
    label->maxVisibleCharacters = 2;
    label->Rebuild();
    EXPECT_EQ(label->mesh().currentVertCount(), 2 * 4);
    EXPECT_FLOAT_EQ(label->renderedWidth(), 6 * CHARACTER_ADVANCE * 0.2f);  // the width still counts all

    // Now the tags are ordinary characters and count as well.
    label->richText = false;
    EXPECT_EQ(label->characterCount(), static_cast<int>(label->text().size()));
}

// Bends nothing, but shows it was given the widget's mesh after the widget built it.
class Lift : public Behaviour, public IMeshModifier {
public:
    void ModifyMesh(VertexHelper& vh) override
    {
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            v.position.z = -0.5f;
            // PopulateUIVertex fills a copy, so the change has to be written back to reach the
            // mesh.
            vh.SetUIVertex(v, i);
        }
    }
};

// Lets every pointer through, like a graphic marked to ignore raycasts.
class PassThrough : public Behaviour, public ICanvasRaycastFilter {
public:
    // False rejects the hit, so the pointer goes on to whatever lies behind.
    bool IsRaycastLocationValid(const Vector2&, Camera*) override { return false; }
};

TEST_F(UiTest, MeshModifiersRunAfterTheWidgetBuildsItsQuad)
{
    GameObject* go = Widget("panel", 0, 0, {2, 1});
    auto* image = go->AddComponent<Image>();
    auto* lift = go->AddComponent<Lift>();
    image->Rebuild();
    const auto& verts = image->mesh().vertices();
    ASSERT_EQ(verts.size(), 4u);
    EXPECT_EQ(verts[0].position, Vector3(-1, -0.5f, -0.5f));  // bottom-left first
    EXPECT_EQ(verts[2].position, Vector3(1, 0.5f, -0.5f));
    // Two triangles that share the diagonal between vertices 0 and 2.
    EXPECT_EQ(image->mesh().indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

    // Turned off so that it no longer takes part in the filled image's mesh.
    lift->SetEnabled(false);
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->setFillAmount(0.25f);
    image->Rebuild();
    // The quad starts at x = -1 and is 2 wide: a quarter is 0.5, so its right edge moves to -0.5.
    // The 1.5 above was clamped to 1.
    EXPECT_FLOAT_EQ(image->mesh().vertices()[3].position.x, -0.5f);  // a quarter of the width from the left
}

TEST_F(UiTest, RaycastFiltersAboveAWidgetCanLetThePointerThrough)
{
    GameObject* back = Widget("back", 0, 0, {2, 2});
    back->AddComponent<Image>();
    GameObject* front = Widget("front", 0, 0, {1, 1});
    front->AddComponent<Image>();
    auto* filter = front->AddComponent<PassThrough>();
    EXPECT_EQ(Point(0, 0, false).pointerCurrentRaycast.gameObject.get(), back);
    // A disabled filter has no say, so the front image takes the pointer again.
    filter->SetEnabled(false);
    EXPECT_EQ(Point(0, 0, false).pointerCurrentRaycast.gameObject.get(), front);
}

}  // namespace
}  // namespace engine
