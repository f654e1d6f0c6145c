/*
 * Feeds literal input to the parsing, filtering, link and text functions of the news feed and
 * compares the exact results. The feed tests follow a notice from JSON body to filtered list,
 * button, address and link, and the last two follow its text from raw markup to the composed
 * display string. The tests use no fixture and set up no scene, so none depends on another having
 * run. The table tests print the input or cause of a failing row.
 */
#include "online/news/NewsText.h"
#include "online/news/Notice.h"

#include <gtest/gtest.h>

namespace {

using orvex::NewsUpdates::DeepLink;
using orvex::NewsUpdates::NewsText;
using orvex::NewsUpdates::Notice;
using orvex::NewsUpdates::NoticeButton;
using orvex::NewsUpdates::NoticeFeed;

// Fills just what the filter tests need: the tags go into platform, the member Filter reads to
// decide visibility, and the title follows from the id.
Notice Item(std::int64_t id, std::string tags)
{
    Notice n;
    n.id = id;
    n.title = "News " + std::to_string(id);
    n.platform = std::move(tags);
    return n;
}

// Keeps order and repeats, so one comparison shows which notices survived, how often and in what
// sequence.
std::vector<std::int64_t> Ids(const std::vector<Notice>& notices)
{
    std::vector<std::int64_t> ids;
    for (const Notice& n : notices) ids.push_back(n.id);
    return ids;
}

TEST(NoticeFeedTest, ParseReadsNoticesAndRefusesWhatIsNotAListOfThem)
{
    std::string error;
    auto notices = NoticeFeed::Parse(
        R"([{"id":7,"date":"2026-12-01","title":"T","content":"C","url":"u","build_version":"0.1v",)"
        R"("action":"play","platform":"all","image":"https://x/p.png"},{"title":"only a title","id":"eight"}])",
        error);
    // The lines below dereference the result, so a refused feed has to stop the test here.
    ASSERT_TRUE(notices) << error;
    ASSERT_EQ(notices->size(), 2u);
    EXPECT_EQ((*notices)[0].id, 7);
    EXPECT_EQ((*notices)[0].image, "https://x/p.png");
    EXPECT_EQ((*notices)[1].id, 0);  // missing or mistyped members read empty
    EXPECT_EQ((*notices)[1].title, "only a title");
    EXPECT_EQ((*notices)[1].content, "");

    struct Case {
        std::string body;
        const char* cause;
    };
    // One element that is no object refuses the whole feed, even after a good notice. The last
    // body is a well-formed empty array of MAX_FEED_BYTES + 2 bytes, so its size is the one reason
    // left to refuse it.
    const Case refused[] = {
        {"not json", "not JSON"},
        {R"({"id":1})", "not an array"},
        {R"([{"id":1}, 3])", "not an array"},
        {"[" + std::string(NoticeFeed::MAX_FEED_BYTES, ' ') + "]", "over"},
    };
    for (const Case& c : refused) {
        // Without this, a cause left by the previous row could satisfy the search below.
        error.clear();
        EXPECT_FALSE(NoticeFeed::Parse(c.body, error)) << c.cause;
        EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    }
}

TEST(NoticeFeedTest, DuplicatesAreDroppedOnlyWhenSomethingWasHidden)
{
    // Every notice is visible here, so the repeated 1 stays. In the next call 3 is hidden, and
    // that also makes the second 1 drop out.
    EXPECT_EQ(Ids(NoticeFeed::Filter({Item(1, "all"), Item(1, "all"), Item(2, "")})),
              (std::vector<std::int64_t>{1, 1, 2}));
    EXPECT_EQ(Ids(NoticeFeed::Filter({Item(1, "all"), Item(3, "pc-only"), Item(1, "all"), Item(2, "quest")})),
              (std::vector<std::int64_t>{1, 2}));
}

TEST(NoticeFeedTest, ActionsChooseTheirButton)
{
    // Case does not matter, and an empty action falls back to Visit.
    const std::pair<const char*, NoticeButton> cases[] = {
        {"play", NoticeButton::Play},
        {"TRY", NoticeButton::Try},
        {"add-profile", NoticeButton::AddProfile},
        {"Add-Playlist", NoticeButton::AddPlaylist},
        {"visit", NoticeButton::Visit},
        {"", NoticeButton::Visit},
    };
    for (const auto& c : cases) EXPECT_EQ(NoticeFeed::ButtonFor(c.first), c.second) << c.first;
}

TEST(NoticeFeedTest, OnlyHttpsAddressesAreTaken)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://news.example/p.png", true},
        {"HTTPS://news.example/a", true},
        {"http://news.example/p.png", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///local", false},
        {"", false},
        {"ftp://news.example/x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NoticeFeed::IsHttpsAddress(c.first), c.second) << c.first;
}

TEST(NoticeFeedTest, LinksAreSplitAndCheckedAgainstOurContentNames)
{
    // A link needs its colon. Dots split what stands before it into tokens, and what follows is
    // the target, which may be empty.
    EXPECT_FALSE(NoticeFeed::ParseLink("SongSelection.MusicPack"));
    auto link = NoticeFeed::ParseLink("SongSelection.MusicPack.NeonNights:");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->tokens, (std::vector<std::string>{"SongSelection", "MusicPack", "NeonNights"}));
    EXPECT_EQ(link->target, "");
    EXPECT_EQ(NoticeFeed::ParseLink("Indicator:PlayButton")->target, "PlayButton");

    // Names go in with their spaces and are matched without them: "Neon Nights" admits NeonNights,
    // while the spaced form in a link is refused.
    const auto words = NoticeFeed::Whitelist({"Neon Nights"}, {"Full Force"});
    EXPECT_TRUE(NoticeFeed::IsAllowed(*link, words));
    EXPECT_TRUE(NoticeFeed::IsAllowed(*NoticeFeed::ParseLink("Profiles.FullForce:"), words));
    EXPECT_FALSE(NoticeFeed::IsAllowed(*NoticeFeed::ParseLink("SongSelection.Neon Nights:"), words));
    EXPECT_FALSE(NoticeFeed::IsAllowed(*NoticeFeed::ParseLink("songselection:"), words));  // exact case
}

TEST(NoticeFeedTest, CleaningFollowsItsStepsInOrder)
{
    // Tabs and carriage returns vanish and a run of newlines shrinks to one. An entity that names
    // no valid character, such as the surrogate D800, stays as written. A lone ">" is removed, so
    // "3 > 2" keeps both its spaces, while a "<" that is never closed stays.
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb\r\nc\n\n\nd", "ab\nc\nd"},
        {"\u201CQuoted\u201D it\u2019s", "\"Quoted\" it's"},
        {"&#8220;x&#8221; &apos;y&apos;", "\"x\" 'y'"},
        {"caf&eacute; &amp; &#233;&#xE9; &#x1F600;", "caf\u00E9 & \u00E9\u00E9 \U0001F600"},
        {"&unknown; &#xD800; &#; & alone", "&unknown; &#xD800; &#; & alone"},
        {"<p>Hello <b>world</b></p> 3 > 2", "Hello world 3  2"},
        // Decoded brackets are tags too, as the steps run in this order.
        {"&lt;script&gt;x", "x"},
        {"open < no end", "open < no end"},
    };
    for (const auto& c : cases) EXPECT_EQ(NewsText::Clean(c.first), c.second) << c.first;
}

TEST(NoticeFeedTest, ComposedTextCleansEachPart)
{
    Notice n;
    n.title = "<h1>Big</h1>";
    n.date = "Dec\t1";
    n.content = "Line&nbsp;one";
    // Cleaning has to come before the wrapping, or it would strip the colour and size tags added
    // here as well. The non-breaking space stays U+00A0 and does not become a plain space.
    EXPECT_EQ(NewsText::Compose(n), "<color=#8019FA><size=7><line-height=50%>Big</line-height></size></color>\n"
                                    "<color=#FFFFFF><size=3><voffset=-0.2em>Dec1</voffset></size></color>"
                                    "<color=#FFFFFF><size=5>\n\nLine\u00A0one</size></color>");
}

}  // namespace
