/*
 * Tests general helpers for text, lists and folders: first letter and word count of a title, a
 * repeatable shuffle, and clearing a folder. Shuffle draws from a generator shared between calls,
 * so its order depends on earlier draws unless ResetGenerator runs first.
 */
#include "state/OrvexExtensions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace {

using orvex::Util::Extensions::OrvexExtensions;

TEST(OrvexExtensionsTest, FirstLetterAndWordCountReadTheTextAsTheCellsShowIt)
{
    struct Case {
        std::string text;
        std::string letter;
        int words;
    };
    // The letter "0" stands for a text without any letter or digit. In "?!. " the exclamation mark
    // still counts as one word but offers no letter, and in "#1 hits" the search passes over the
    // hash sign. An accented letter comes back as a whole character, not as its first byte.
    const Case cases[] = {
        {"  #1 hits", "1", 2}, {"?!. ", "0", 1},  // only blanks, full stops and question marks part words
        {" ?. .", "0", 0},     {"", "0", 0},     {"one. two?", "o", 2}, {"a.b c?", "a", 3}, {"..éclair  now", "é", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrvexExtensions::FirstLetter(c.text), c.letter) << c.text;
        EXPECT_EQ(OrvexExtensions::WordCount(c.text), c.words) << c.text;
    }
}

TEST(OrvexExtensionsTest, ShuffleKeepsEveryElementAndRepeatsFromTheFirstDraw)
{
    std::vector<int> none, one{7};
    OrvexExtensions::Shuffle(none);
    OrvexExtensions::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> listed(20);
    std::iota(listed.begin(), listed.end(), 0);
    // Resetting before each shuffle makes both runs use the same draws, so the inequality below
    // can't fail now and then by chance.
    OrvexExtensions::ResetGenerator();
    std::vector<int> first = listed;
    OrvexExtensions::Shuffle(first);
    EXPECT_NE(first, listed);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), listed.begin()));
    OrvexExtensions::ResetGenerator();
    std::vector<int> again = listed;
    OrvexExtensions::Shuffle(again);
    EXPECT_EQ(again, first) << "the same draws give the same order";
}

TEST(OrvexExtensionsTest, EmptyClearsAFolderButKeepsIt)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("orvex-extensions-empty-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "sub" / "deeper");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // folder is emptied.
    std::ofstream(folder / "a.playlist") << "x";
    std::ofstream(folder / "sub" / "deeper" / "b.profile") << "y";
    EXPECT_TRUE(OrvexExtensions::Empty(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    // A folder that doesn't exist is reported as false.
    EXPECT_FALSE(OrvexExtensions::Empty(folder / "missing"));
    fs::remove_all(folder);
}

}  // namespace
