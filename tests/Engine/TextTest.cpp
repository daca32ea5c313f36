// Text measuring and drawing: exact widths that grow with the text, the
// face per language with fallback for what a face lacks, wrapping, the
// current language, and missing fonts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/RenderBackend/RenderDevice.h"
#include "Engine/Text/FontLibrary.h"
#include "Engine/Text/TextLanguage.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextStyle.h"
#include "Engine/Text/Utf8.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

TextStyle Style(const char* language = "en", float size = 32) {
    TextStyle s;
    s.size = size;
    s.language = language;
    return s;
}

/// Code points no face of the layout draws (they would show as boxes).
int MissingGlyphs(const TextLayout& layout) {
    FontLibrary& fonts = FontLibrary::Instance();
    // The library hands out shared fonts whose size Get changes, so the lock is kept for as long
    // as the returned pointers are used.
    auto lock = fonts.Lock();
    int missing = 0;
    for (const TextLine& line : layout.lines)
        for (const TextRun& run : line.runs) {
            TTF_Font* font = fonts.Get(run.face, layout.bold, layout.pixelSize);
            // Spaces are not counted. With a null font every other code point counts as missing,
            // so "a b" would give 2.
            for (char32_t c : utf8::Decode(run.utf8))
                if (c != ' ' && (!font || !TTF_GlyphIsProvided32(font, uint32_t(c)))) ++missing;
        }
    return missing;
}

class TextTest : public ::testing::Test {
protected:
    // The current language outlives a test, so it is put back here, where it also happens after a
    // failed assertion.
    void TearDown() override { TextLanguage::SetCurrent("en"); }
};

TEST_F(TextTest, MeasureGrowsWithTheTextAndTheSize) {
    Vec2 a = TextMetrics::Measure(Style(), "Line");
    Vec2 b = TextMetrics::Measure(Style(), "Line Guard");
    Vec2 big = TextMetrics::Measure(Style("en", 64), "Line Guard");
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x);
    EXPECT_EQ(a.y, b.y) << "one line either way";
    EXPECT_NEAR(big.x / b.x, 2.0f, 0.15f);
    EXPECT_GT(big.y, b.y);
    // Not the estimate (half the size per letter): real fonts measure "iii" narrower than "WWW".
    EXPECT_LT(TextMetrics::Measure(Style(), "iii").x, TextMetrics::Measure(Style(), "WWW").x * 0.6f);
    // Height follows the number of lines alone: three one-letter lines are as tall as three times
    // the single line "Line".
    EXPECT_NEAR(TextMetrics::Measure(Style(), "a\nb\nc").y, 3 * a.y, 0.5f);
}

TEST_F(TextTest, OneFontPerFaceServesEverySize) {
    FontLibrary& fonts = FontLibrary::Instance();
    auto lock = fonts.Lock();
    TTF_Font* small = fonts.Get(FontFace::Latin, false, 20);
    ASSERT_TRUE(small);
    // Must be read before the next Get. That call returns the same font set to 40, so a height
    // taken through small afterwards would be the larger one.
    const int smallHeight = TTF_FontHeight(small);
    TTF_Font* big = fonts.Get(FontFace::Latin, false, 40);
    EXPECT_EQ(big, small) << "one face, set to the size asked for";
    EXPECT_NEAR(TTF_FontHeight(big), 2 * smallHeight, 2);
    // Asking for 20 again has to set the shared font back from 40, or the height would still be
    // about double.
    EXPECT_EQ(TTF_FontHeight(fonts.Get(FontFace::Latin, false, 20)), smallHeight);
    EXPECT_NE(fonts.Get(FontFace::Latin, true, 20), small) << "bold is another file";
}

TEST_F(TextTest, EachLanguageGetsItsFace) {
    struct Case {
        const char* language;
        const char* text;
        std::vector<FontFace> faces;
    };
    const Case cases[] = {
        {"zh", "画一条线", {FontFace::SimplifiedChinese}},
        {"zh-TW", "畫一條線", {FontFace::TraditionalChinese}},
        {"ja", "線を引く", {FontFace::Japanese}},
        {"ko", "선을 그려", {FontFace::Korean}},
        {"en", "Draw a line", {FontFace::Latin}},
        // Latin first; what DejaVu lacks comes from a CJK face.
        {"en", "Hi 你好", {FontFace::Latin, FontFace::SimplifiedChinese}},
        {"fr", "Déjà vu", {FontFace::Latin}},
    };
    for (const Case& c : cases) {
        auto layout = TextLayouts::Get(Style(c.language), c.text, 0);
        ASSERT_TRUE(layout->ok) << "fonts missing on this machine (scripts/setup installs them)";
        // Faces are compared as an ordered list, so the mixed "Hi 你好" must give Latin first and
        // then SimplifiedChinese, with neither repeated.
        EXPECT_EQ(layout->Faces(), c.faces) << c.language << ": " << c.text;
        EXPECT_EQ(MissingGlyphs(*layout), 0) << c.language << ": " << c.text;
    }
}

TEST_F(TextTest, AnEmptyLanguageMeansTheCurrentOne) {
    // One style and one character serve both requests, and only the current language differs. A
    // layout kept from the "ja" request and handed out again for "ko" would fail the second check.
    TextStyle style = Style("");
    TextLanguage::SetCurrent("ja");
    EXPECT_EQ(TextLayouts::Get(style, "線", 0)->Faces(), std::vector<FontFace>{FontFace::Japanese});
    TextLanguage::SetCurrent("ko");
    EXPECT_EQ(TextLayouts::Get(style, "線", 0)->Faces(), std::vector<FontFace>{FontFace::Korean});
}

TEST_F(TextTest, WrapsBetweenWordsAndBetweenCjkCharacters) {
    TextStyle style = Style();
    float word = TextMetrics::Measure(style, "guard").x;
    float line = TextMetrics::Measure(style, "guard guard").x;
    // The limit is the width of two words plus one unit of slack, so two words fit despite
    // rounding and the third must go to a second line.
    auto wrapped = TextLayouts::Get(style, "guard guard guard", line + 1);
    ASSERT_EQ(wrapped->lines.size(), 2u);
    EXPECT_FLOAT_EQ(wrapped->lines[0].width, line) << "the break's space is not part of the line";
    EXPECT_FLOAT_EQ(wrapped->lines[1].width, word);
    EXPECT_LE(wrapped->size.x, line + 1);
    EXPECT_FLOAT_EQ(TextMetrics::Measure(style, "guard guard guard", line + 1).y, 2 * wrapped->lineHeight);

    // A word wider than the line breaks between letters; nothing is lost.
    auto narrow = TextLayouts::Get(style, "unbreakable", word);
    // The limit is the width of "guard", which is less than "unbreakable" needs, and there is no
    // space to break at.
    ASSERT_GT(narrow->lines.size(), 1u);
    std::string joined;
    for (const TextLine& l : narrow->lines) {
        EXPECT_LE(l.width, word);
        // Runs are joined in line order, so the comparison below catches letters dropped, repeated
        // or swapped at a break, and also an added hyphen.
        for (const TextRun& r : l.runs) joined += r.utf8;
    }
    EXPECT_EQ(joined, "unbreakable");

    // Chinese has no spaces: it breaks between characters.
    TextStyle zh = Style("zh");
    float two = TextMetrics::Measure(zh, "保护").x;
    // Six characters with room for two on each line give 6 / 2 = 3 lines.
    auto cjk = TextLayouts::Get(zh, "保护他的安全", two + 1);
    EXPECT_EQ(cjk->lines.size(), 3u);
}

TEST_F(TextTest, DrawnTextIsAsWideAsMeasured) {
    auto device = CreateSoftwareRenderDevice({400, 100});
    ASSERT_TRUE(device);
    device->Clear(Color::Black());
    TextStyle style = Style("en", 40);
    style.align = TextAlign::MiddleLeft;
    Vec2 size = TextMetrics::Measure(style, "Line Guard");
    DrawList list;
    // The box starts at x = 10 and the style aligns left, so ink should begin at 10 or just after
    // it.
    list.AddText("Line Guard", {10, 0, 380, 100}, style);
    device->Execute(list);
    PixelImage image = device->ReadPixels();
    // Both start outside the image, minX at 400 and maxX at -1. If no pixel passes the threshold,
    // maxX stays -1 and the assertion below stops the test.
    int minX = image.width, maxX = -1;
    // The 0.3 threshold on red leaves out the faintest edge pixels, so the extent found can be
    // slightly narrower than the glyphs.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y).r > 0.3f) minX = std::min(minX, x), maxX = std::max(maxX, x);
    ASSERT_GE(maxX, 0) << "no text drawn";
    // Ink lies within the measured box and fills most of it (glyph bearings aside).
    EXPECT_GE(minX, 10);
    EXPECT_LE(maxX, 10 + int(std::ceil(size.x)));
    EXPECT_GT(float(maxX - minX), size.x * 0.9f);
}

TEST_F(TextTest, AnEmptyOrDamagedFontFileIsOneErrorAndNoText) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lg-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty.ttf", ""}, {"garbage.ttf", std::string(4096, '\x5a')}, {"cut.ttf", "\x00\x01\x00\x00\x00\x10"}};
    // The font files are a setting of the shared library, so the real ones are kept here to be put
    // back after the loop.
    FontFiles real = FontLibrary::Instance().Files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = (folder / c.name).string();
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the library is pointed at the file.
        std::ofstream(file, std::ios::binary) << c.bytes;
        FontFiles broken = real;
        broken.latin = file;
        FontLibrary::Instance().SetFiles(broken);
        // Layouts made with the earlier files could otherwise be served again, and the broken file
        // would not be opened.
        TextLayouts::ClearCache();
        // A new capture for each case, so the count of one error applies to this file alone.
        LogCapture log;
        EXPECT_GT(TextMetrics::Measure(Style(), "Line Guard").x, 0) << "the estimate stands in";
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(file, LogLevel::Error));
    }
    FontLibrary::Instance().SetFiles(real);
    TextLayouts::ClearCache();
    EXPECT_TRUE(TextLayouts::Get(Style(), "back", 0)->ok);
    std::filesystem::remove_all(folder);
}

TEST_F(TextTest, MissingFontsGiveOneErrorAndNoText) {
    FontFiles real = FontLibrary::Instance().Files();
    FontFiles none;
    // All four entries share one path. That is why the Latin and the Chinese text below, and the
    // drawing too, must together log a single error.
    none.latin = none.latinBold = none.cjk = none.cjkBold = "/nonexistent/font.ttf";
    FontLibrary::Instance().SetFiles(none);
    TextLayouts::ClearCache();
    {
        LogCapture log;
        Vec2 size = TextMetrics::Measure(Style(), "Line Guard");
        TextMetrics::Measure(Style("zh"), "画线");
        EXPECT_GT(size.x, 0) << "the estimate stands in, so layouts keep a size";
        auto device = CreateSoftwareRenderDevice({200, 50});
        device->Clear(Color::Black());
        DrawList list;
        list.AddText("Line Guard", {0, 0, 200, 50}, Style());
        device->Execute(list);
        // Samples the middle of the 200 by 50 image, which must still have the colour it was
        // cleared to.
        EXPECT_TRUE(Near(device->ReadPixels().At(100, 25), Color::Black()));
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line for the one missing file";
        EXPECT_TRUE(log.Contains("/nonexistent/font.ttf", LogLevel::Error));
    }
    FontLibrary::Instance().SetFiles(real);
    TextLayouts::ClearCache();
    EXPECT_TRUE(TextLayouts::Get(Style(), "back", 0)->ok);
}

TEST_F(TextTest, LatinTextNeverOpensTheCjkFontsItFallsBackTo) {
    FontFiles real = FontLibrary::Instance().Files();
    FontFiles files = real;
    files.cjk = files.cjkBold = "/nonexistent/cjk.ttc";
    FontLibrary::Instance().SetFiles(files);
    TextLayouts::ClearCache();
    {
        LogCapture log;
        // This has to come before the mixed text: the second request opens the CJK path and logs
        // its error, after which a count of zero could not be checked.
        EXPECT_TRUE(TextLayouts::Get(Style(), "Line Guard", 0)->ok);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the fallback was not needed, so not opened";
        // The layout stays ok although the fallback file cannot be opened, since the Latin face
        // still loads.
        EXPECT_TRUE(TextLayouts::Get(Style(), "Line \u753B", 0)->ok);
        EXPECT_TRUE(log.Contains("/nonexistent/cjk.ttc", LogLevel::Error)) << "opened for a glyph Latin lacks";
    }
    FontLibrary::Instance().SetFiles(real);
    TextLayouts::ClearCache();
}

TEST(Utf8, BrokenBytesReadAsReplacementCharacters) {
    // C3 A9 is a two-byte sequence: 3 from the first byte shifted left by 6, plus 29 hex from the
    // second, gives E9, which is é.
    EXPECT_EQ(utf8::Decode("a\xC3\xA9"), (std::u32string{U'a', U'é'}));
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(utf8::Decode("\xFF" "b"), (std::u32string{0xFFFD, U'b'}));
    EXPECT_EQ(utf8::Decode("\xE4\xBD"), (std::u32string{0xFFFD}));  // cut short: one fault
    // C0 can never begin a valid sequence and AF is a continuation byte with no lead, so each
    // counts as a fault of its own.
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(utf8::Encode(utf8::Decode("画 line 🙂")), "画 line 🙂");
}

}  // namespace
}  // namespace lg::test
