/*
 * Checks percent-escaping in both directions, query strings built from ordered fields, and the two
 * bodies a WebForm can encode, without sending anything. Expected strings are compared whole where
 * order and exact escapes matter, while the multipart body is probed in pieces because its
 * boundary is picked by the encoder.
 */
#include "engine/web/UrlEscape.h"
#include "engine/web/WebForm.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(UrlEscape, EscapesEverythingOutsideTheUnreservedSet)
{
    struct Case {
        const char* raw;
        const char* escaped;
    } cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a%20b"},
        {"rock&roll=1#2?x/y", "rock%26roll%3D1%232%3Fx%2Fy"},
        {"J\xC3\xB6rg", "J%C3%B6rg"},
        {"100%+", "100%25%2B"},
        {"", ""},
    };
    // Each row runs both ways, so the right column has to be the exact form Escape writes, with
    // uppercase hex digits.
    for (const auto& c : cases) {
        EXPECT_EQ(url::Escape(c.raw), c.escaped) << c.raw;
        EXPECT_EQ(url::Unescape(c.escaped), c.raw) << c.escaped;
    }
}

TEST(UrlEscape, UnescapeKeepsMalformedEscapesAndReadsPlusOnlyForForms)
{
    // "%G1" has a non-hex digit and "%4" is one digit short, so both pass through unchanged.
    EXPECT_EQ(url::Unescape("%G1%4"), "%G1%4");
    EXPECT_EQ(url::Unescape("a%"), "a%");
    EXPECT_EQ(url::Unescape("a+b"), "a+b");
    // The plus has to become a space before "%2B" is decoded; the other order would turn the
    // decoded plus into a space as well.
    EXPECT_EQ(url::Unescape("a+b%2B", true), "a b+");
    EXPECT_EQ(url::FormEscape("a b*c&"), "a+b*c%26");
}

TEST(UrlEscape, QueryIsBuiltFromEscapedFieldsInOrder)
{
    url::QueryFields fields{{"q", "drum & bass"}, {"page", "2"}, {"a b", ""}};
    EXPECT_EQ(url::BuildQuery(fields), "q=drum%20%26%20bass&page=2&a%20b=");

    struct Case {
        const char* base;
        const char* expected;
    } cases[] = {
        {"http://h/api", "http://h/api?k=v%2Fw"},
        {"http://h/api?x=1", "http://h/api?x=1&k=v%2Fw"},
        {"http://h/api?", "http://h/api?k=v%2Fw"},
        {"http://h/api#top", "http://h/api?k=v%2Fw#top"},
    };
    // The separator depends on the base: "?" if there is no query, "&" after "x=1", nothing after
    // a bare "?". A fragment stays last.
    for (const auto& c : cases) EXPECT_EQ(url::AppendQuery(c.base, {{"k", "v/w"}}), c.expected) << c.base;
    EXPECT_EQ(url::AppendQuery("http://h/api", {}), "http://h/api");
}

TEST(WebForm, TextFieldsGoUrlEncodedInTheOrderAdded)
{
    WebForm form;
    form.AddField("authType", 1);
    form.AddField("nonce", "");
    form.AddField("friends", "1,2");
    form.AddField("name", "A b&c");
    EXPECT_FALSE(form.IsMultipart());
    EXPECT_EQ(form.ContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(form.Encode(), "authType=1&nonce=&friends=1%2C2&name=A+b%26c");
}

TEST(WebForm, MultipartBoundaryNeverOccursInsideAPart)
{
    WebForm form;
    form.AddField("note", "----orvex-form-boundary0 sits in the text");
    form.AddBinaryData("file", {0x89, 'P', 'N', 'G', 0x00}, "a.png", "image/png");
    ASSERT_TRUE(form.IsMultipart());
    std::string type = form.ContentType();
    std::string boundary = type.substr(type.find("boundary=") + 9);
    EXPECT_NE(boundary, "----orvex-form-boundary0");
    std::string body = form.Encode();
    // The closing line is two dashes, the boundary, two dashes and CRLF, hence boundary size plus
    // 6, and nothing may follow it.
    EXPECT_EQ(body.rfind("--" + boundary + "--\r\n"), body.size() - boundary.size() - 6);
    EXPECT_NE(body.find("filename=\"a.png\""), std::string::npos);
    EXPECT_NE(body.find(std::string("PNG\0", 4)), std::string::npos);
}

}  // namespace
