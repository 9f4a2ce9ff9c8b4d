// The settings file's text: values found without regard to case, and changes
// that leave every other byte as it was.

#include "ini_text.h"

#include <gtest/gtest.h>

using keyspell::IniText;

// Looks up values in INI text and then changes some, comparing the resulting bytes with the whole
// expected text. value() returns the first match without regard to case, or nullopt, and
// setValue() edits the text that bytes() gives back. Line endings may be mixed within one text,
// and both reading and writing have to cope with that.
TEST(IniText, FindsValuesAsInitialisationFilesDo)
{
    const IniText ini(
        "\xEF\xBB\xBF"
        "[ Position ]\r\n"
        "  LEFT =  -12  \r\n"
        "Top=100 ; note\r\n"
        "Top=7\r\n"
        "# Beeps=1\n"
        "[Settings]\n"
        "Beeps=\"1\"\n"
        "[position]\n"
        "Width=5\n");
    EXPECT_EQ(ini.value("position", "left"), "-12");
    EXPECT_EQ(ini.value("Position", "Top"), "100 ; note");   // the first one, comment and all
    EXPECT_EQ(ini.value("Settings", "Beeps"), "1");          // quotes removed
    EXPECT_EQ(ini.value("Position", "Width"), std::nullopt); // only the first section of a name
    EXPECT_EQ(ini.value("Position", "# Beeps"), std::nullopt);
    EXPECT_EQ(ini.value("Missing", "Left"), std::nullopt);

    // A CR, an LF and a CR LF each end a line.
    const IniText mixed("[Position]\nLeft=120\rTop=60\r; note\r\n[Settings]\rBeeps=1");
    // Were the lone CR not a line end, this value would run on through Top=60.
    EXPECT_EQ(mixed.value("Position", "Left"), "120");
    EXPECT_EQ(mixed.value("Position", "Top"), "60");
    EXPECT_EQ(mixed.value("Settings", "Beeps"), "1");
}

TEST(IniText, ChangesOnlyWhatItSets)
{
    // Spaces around a replaced value survive, as in "Left = 40 ". A missing key goes after the
    // section's last value, ahead of comments and blank lines. In the last row Top=30 takes the LF
    // of the line before it; a CR there would merge with the blank line's LF into one ending.
    const struct {
        const char *name;
        const char *before;
        const char *after;
    } cases[] = {
        {"values in place, CR LF kept", "[Position]\r\nLeft = 1 \r\nTop=2\r\n[Settings]\r\nBeeps=0\r\n",
         "[Position]\r\nLeft = 40 \r\nTop=30\r\n[Settings]\r\nBeeps=1\r\n"},
        {"a missing key joins its section", "[Position]\nLeft=1\n; about the top\n\n[Other]\nA=b\n",
         "[Position]\nLeft=40\nTop=30\n; about the top\n\n[Other]\nA=b\n[Settings]\nBeeps=1\n"},
        {"new sections at the end, in order", "; mine\n[Other Stuff]\nPath=C:\\dir\\file",
         "; mine\n[Other Stuff]\nPath=C:\\dir\\file\n[Position]\nLeft=40\nTop=30\n[Settings]\nBeeps=1\n"},
        {"an empty file", "", "[Position]\nLeft=40\nTop=30\n[Settings]\nBeeps=1\n"},
        {"a section at the end without a line ending", "[Settings]\nBeeps=0\n[Position]",
         "[Settings]\nBeeps=1\n[Position]\nLeft=40\nTop=30\n"},
        {"lone CRs end lines", "[Position]\nLeft=120\rTop=60\r; note\r\n[Settings]\rBeeps=0\r",
         "[Position]\nLeft=40\rTop=30\r; note\r\n[Settings]\rBeeps=1\r"},
        {"new lines follow an old Mac file's CRs", "[Other]\rA=b\r[Settings]\rBeeps=0",
         "[Other]\rA=b\r[Settings]\rBeeps=1\r[Position]\rLeft=40\rTop=30\r"},
        {"a new line ends as the line before it, never joining a blank line's LF",
         "x\r[Position]\nLeft=1\n\n[Settings]\r\nBeeps=0\r\n",
         "x\r[Position]\nLeft=40\nTop=30\n\n[Settings]\r\nBeeps=1\r\n"},
    };
    for (const auto &c : cases) {
        // The three calls share one object, so in the empty file the second must find the
        // [Position] that the first added.
        IniText ini(c.before);
        ini.setValue("Position", "Left", "40");
        ini.setValue("Position", "Top", "30");
        ini.setValue("Settings", "Beeps", "1");
        EXPECT_EQ(ini.bytes(), c.after) << c.name;
    }
}
