#include "engine/render/picture.h"

#include <chrono>
#include <optional>

#include <gmock/gmock.h>

#include "engine/content/fields.h"
#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/hostile_disk.h"
#include "support/pictures_at_the_limit.h"

namespace engine {
namespace {

class PictureTest : public EngineTest {
 protected:
  Asset<Picture> LoadSvg(const std::string& text) { return Load("picture.svg", text); }
  Asset<Picture> Load(const std::string& file, const std::string& bytes) {
    ReplaceFile(app->DataFolder() / file, bytes);
    return Picture::Load(app->DataFolder() / file);
  }

  // A picture that a content author or a modder could name as a picture of theirs, and what it must come to: the
  // size that both its header and its pixels give, or a refusal as it loads that says this.
  struct Sample {
    std::string file;
    std::string bytes;
    std::optional<Vec2> size;
    std::string refusal;
  };

  // Each under a memory limit far below what the largest side that any of them could mean would take.
  void ExpectEach(const std::vector<Sample>& samples) {
    for (const Sample& sample : samples) {
      SCOPED_TRACE(sample.file);
      Asset<Picture> picture;
      std::string refusal;
      Vec2 decoded(-1, -1);
      {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        // The sanitizer's own memory cannot be limited.
        const AddressSpaceLimit limit(0);
#else
        const AddressSpaceLimit limit(512 << 20);
#endif
        try {
          picture = Load(sample.file, sample.bytes);
          decoded = Vec2(picture->Pixels().width, picture->Pixels().height);
        } catch (const std::runtime_error& error) {
          refusal = error.what();
        }
      }
      if (sample.size) {
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(picture ? picture->Size() : decoded, *sample.size);
        EXPECT_EQ(decoded, *sample.size);
      } else {
        EXPECT_THAT(refusal, testing::HasSubstr(sample.refusal));
        EXPECT_FALSE(picture) << "loaded, though refused";
      }
      picture = nullptr;
    }
    // A picture that fails as it is decoded draws empty and is logged.
    expectedEscapes = Logged("Escaped");
  }
};

std::string Svg(const std::string& before, const std::string& root) {
  return before + "<svg " + root + R"(><rect width="20" height="30" fill="#ff0000"/></svg>)";
}

std::string Little(std::uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

std::string Big(std::size_t value) { return {static_cast<char>(value >> 8), static_cast<char>(value)}; }

// A bitmap of 24-bit pixels, bottom row first, each row padded to four bytes; its pixels need not follow.
std::string Bmp(std::uint32_t width, std::uint32_t height) {
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  return "BM" + Little(54 + rowBytes * height, 4) + Little(0, 4) + Little(54, 4) + Little(40, 4) + Little(width, 4) +
         Little(height, 4) + Little(1, 2) + Little(24, 2) + Little(0, 4) + Little(rowBytes * height, 4) +
         std::string(16, '\0');
}

// One grey baseline frame of 8 x 8 whose only block is flat: a DC and an AC table of one code each, then the scan.
// `beforeFrame` goes between the tables and the frame header, and `afterFrame` after it.
std::string Jpeg(const std::string& beforeFrame, std::uint16_t width = 8, std::uint16_t height = 8,
                 const std::string& afterFrame = "") {
  const std::string tables = std::string("\xff\xdb\x00\x43\x00", 5) + std::string(64, '\x01');
  const std::string frame =
      std::string("\xff\xc0\x00\x0b\x08", 5) + Big(height) + Big(width) + std::string("\x01\x01\x11\x00", 4);
  const std::string huffman = std::string("\xff\xc4\x00\x14\x00\x01", 6) + std::string(15, '\0') + '\0' +
                              std::string("\xff\xc4\x00\x14\x10\x01", 6) + std::string(15, '\0') + '\0';
  const std::string scan = std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9", 13);
  return std::string("\xff\xd8", 2) + tables + beforeFrame + frame + afterFrame + huffman + scan;
}

TEST_F(PictureTest, AnSvgGivesItsSizeBorderAndPixels) {
  const Asset<Picture> picture = LoadSvg(R"(<svg stroke-width="3" width="20" height="10" data-border="1 2 3 4">
      <rect width="20" height="5" fill="#ff0000"/></svg>)");

  EXPECT_EQ(picture->Size(), Vec2(20, 10));
  EXPECT_EQ(picture->GetBorder(), (Border{1, 2, 3, 4}));
  EXPECT_EQ(picture->Pixels().At(10, 2), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture->Pixels().At(10, 8).a, 0);
}

TEST_F(PictureTest, APngSurvivesEncodingAndDecoding) {
  Bitmap bitmap(3, 2, {10, 20, 30, 255});
  bitmap.At(2, 0) = {200, 100, 50, 128};
  const Asset<Picture> picture = Picture::FromBytes(bitmap.EncodePng());

  EXPECT_EQ(picture->Size(), Vec2(3, 2));
  EXPECT_EQ(picture->Pixels().pixels, bitmap.pixels);
}

// Where the root gives no width or height in pixels, the decoder takes the viewBox's.
TEST_F(PictureTest, AnSvgSizeIsReadFromItsRootAndOnePastTheLimitIsRefusedBeforeDecoding) {
  // No size for one that is refused.
  const std::pair<const char*, std::optional<Vec2>> cases[] = {
      {R"(width="20" height="10" viewBox="0 0 30000 30000")", Vec2(20, 10)},
      {R"(width="20px" height="10px")", Vec2(20, 10)},
      {R"(viewBox="0 0 20 10")", Vec2(20, 10)},
      {R"(width="100%" height="100%" viewBox="5,5,20,10")", Vec2(20, 10)},
      {"\n\twidth = '30000' height=\"30000\"", std::nullopt},
      {R"(width="3e4px" height="10")", std::nullopt},
      {R"(viewBox="0 0 30000 10")", std::nullopt},
      {R"(width="100%" height="10" viewBox="0 0 9000 10")", std::nullopt},
      {R"(width="20cm" height="10")", std::nullopt},
      {R"(width="20")", std::nullopt},
  };
  for (const auto& [root, size] : cases) {
    SCOPED_TRACE(root);
    const std::string svg = fmt::format(R"(<svg {}><rect width="20" height="10" fill="#ff0000"/></svg>)", root);
    if (!size) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_THROW(LoadSvg(svg), std::runtime_error);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
      continue;
    }
    const Asset<Picture> picture = LoadSvg(svg);
    EXPECT_EQ(picture->Size(), *size);
    EXPECT_EQ(Vec2(picture->Pixels().width, picture->Pixels().height), *size);
  }
  // A JPEG's frame header, height first, follows its tables.
  const std::string jpeg =
      std::string("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\x00\x0a\x23\x28", 17) + std::string(12, '\0');
  EXPECT_THAT([&] { Picture::FromBytes(jpeg); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("9000 x 10 pixels")));
}

// The root is the first element, after the prolog, comments, processing instructions and a doctype, and no root may
// let the decoder choose another size than the one read.
TEST_F(PictureTest, AnSvgRootIsFoundAsXmlFindsItAndItsPicturesDecodeToTheSizeItGivesOrAreRefused) {
  const char* const kVectors = R"(viewBox="0 0 20 30")";
  ExpectEach({
      {"sides_twice.svg", Svg("", R"(width="1080" height="1920" width="24000" height="24000")"), {}, "twice"},
      {"height_twice.svg", Svg("", R"(width="20" height="30" viewBox="0 0 20 30" height="24000")"), {}, "twice"},
      {"root_in_a_comment.svg", Svg("<!-- <svg width=\"10\" height=\"10\"> -->", R"(width="20" height="30")"),
       Vec2(20, 30), ""},
      {"large_root_in_a_comment.svg",
       Svg("<!-- > <svg width=\"24000\" height=\"24000\"> -->\n", R"(width="20" height="30")"), Vec2(20, 30), ""},
      {"prolog.svg",
       Svg(R"(<?xml version="1.0"?><?style x?><!DOCTYPE svg [<!ENTITY e "<svg width='10' height='10'>">]>)",
           R"(width="20" height="30")"),
       Vec2(20, 30), ""},
      {"other_element.svg", "<g><svg width=\"20\" height=\"30\"></svg></g>", {}, "not <g>"},
      // The decoder would take its size from the last <svg> that it meets.
      {"svg_inside.svg", R"(<svg width="20" height="30"><svg width="20" height="20"></svg></svg>)", {}, "no other"},
      {"svg_in_a_comment_after.svg",
       R"(<svg width="20" height="30"><!-- > <svg width="20" height="20"> --><rect width="20" height="30"/></svg>)",
       {},
       "no other"},
      {"text_first.svg", Svg("pictures: ", R"(width="20" height="30")"), {}, "not a PNG, JPEG or SVG"},
      {"exponent.svg", Svg("", fmt::format(R"(width="24000e" height="24000e" {})", kVectors)), {}, "not \"24000e\""},
      {"em.svg",
       Svg("", fmt::format(R"(font-size="24" width="1000em" height="1000em" {})", kVectors)),
       {},
       "not \"1000em\""},
      {"ex.svg",
       Svg("", fmt::format(R"(font-size="24" width="20" height="2000ex" {})", kVectors)),
       {},
       "not \"2000ex\""},
      {"fraction.svg", Svg("", R"(width="20.5" height="30")"), {}, "not \"20.5\""},
      {"fraction_of_the_view_box.svg", Svg("", R"(viewBox="0 0 20.5 30")"), {}, "viewBox"},
      {"over_lines.svg", Svg("", "\n  width = '20px'\n  height=\"30\"\n"), Vec2(20, 30), ""},
      {"percentages.svg", Svg("", fmt::format(R"(width="100%" height="12.5%" {})", kVectors)), Vec2(20, 30), ""},
      {"view_box.svg", Svg("", "viewBox=\"0,0 20,30\""), Vec2(20, 30), ""},
  });
}

// What is not PNG, JPEG or SVG is refused whatever follows it, and a JPEG's size is that of the frame its decoder
// finds, past fill bytes.
TEST_F(PictureTest, APictureOfAnotherFormatIsRefusedAndAJpegDecodesToTheFrameItsDecoderFinds) {
  const std::string svg = Svg("", R"(width="10" height="10")");
  const std::string ifd = Little(9, 2) + Little(256, 2) + Little(3, 2) + Little(1, 4) + Little(1, 4) + Little(257, 2) +
                          Little(3, 2) + Little(1, 4) + Little(1, 4) + Little(258, 2) + Little(3, 2) + Little(1, 4) +
                          Little(8, 4) + Little(259, 2) + Little(3, 2) + Little(1, 4) + Little(1, 4) + Little(262, 2) +
                          Little(3, 2) + Little(1, 4) + Little(1, 4) + Little(273, 2) + Little(4, 2) + Little(1, 4) +
                          Little(122, 4) + Little(277, 2) + Little(3, 2) + Little(1, 4) + Little(1, 4) +
                          Little(278, 2) + Little(3, 2) + Little(1, 4) + Little(1, 4) + Little(279, 2) + Little(4, 2) +
                          Little(1, 4) + Little(1, 4) + Little(0, 4);
  const std::string pcx = "\x0a\x05\x01\x08" + std::string(60, '\0') + '\0' + '\x03' + Little(2, 2) + Little(1, 2) +
                          std::string(58, '\0') + std::string(6, '\x10');
  const std::string icon = Little(0, 2) + Little(1, 2) + Little(1, 2) + std::string("\x01\x01\x00\x00", 4) +
                           Little(1, 2) + Little(32, 2) + Little(48, 4) + Little(22, 4) + Little(40, 4) + Little(1, 4) +
                           Little(2, 4) + Little(1, 2) + Little(32, 2) + std::string(24, '\0') + "\x20\x40\x60\xff" +
                           std::string(4, '\0');
  const std::string notAPicture = "not a PNG, JPEG or SVG";
  // A reader that took the fill byte for a marker would take the frame's own marker and length for its length, 0xc000,
  // and land on a fake frame of 16 x 16 in the comment that follows the real one.
  const std::string fake("\xff\xc0\x00\x0b\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13);
  const std::size_t padding = 2 + 0xc000 - 13 - 4 - 1;
  const std::string comment = "\xff\xfe" + Big(2 + padding + fake.size()) + std::string(padding, ' ') + fake;
  const std::string hidden = Jpeg("\xff", 28000, 28000, comment);
  ExpectEach({
      {"gif.svg",
       std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff\x2c\x00\x00\x00\x00\x01"
                   "\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                   35) +
           svg,
       {},
       notAPicture},
      {"bmp.svg", Bmp(2, 2) + std::string(16, '\x7f') + svg, {}, notAPicture},
      {"bmp_28000.svg", Bmp(28000, 28000) + svg, {}, notAPicture},
      {"tiff.svg", "II*" + std::string(1, '\0') + Little(8, 4) + ifd + '\x80' + svg, {}, notAPicture},
      {"webp.svg",
       std::string("RIFF\x1a\x00\x00\x00WEBPVP8L\x0d\x00\x00\x00\x2f\x00\x00\x00\x10\x07\x10\x11\x11\x88\x88"
                   "\xfe\x07\x00",
                   34) +
           svg,
       {},
       notAPicture},
      {"pcx.svg", pcx + svg, {}, notAPicture},
      {"ico.svg", icon + svg, {}, notAPicture},
      {"jpeg.png", Jpeg(""), Vec2(8, 8), ""},
      {"jpeg_with_fill_bytes.png", Jpeg(std::string("\x55\xff\xff\xff", 4)), Vec2(8, 8), ""},
      {"jpeg_hiding_its_frame.png", hidden, {}, "28000 x 28000"},
  });
}

// The decoder is given only the chunks that make the pixels, each checked, and never inflates past the last row.
TEST_F(PictureTest, APngIsRefusedForABrokenCriticalChunkOrDataPastItsRowsAndKeptPastABrokenOptionalOne) {
  // Of 4 x 4 pixels, but for the 16 x 16 whose data inflates to 3 GiB.
  const auto png = [](const std::function<void(PngWriter&)>& write, std::uint32_t side = 4, bool isInterlaced = false) {
    PngWriter writer(side, side, isInterlaced);
    write(writer);
    return writer.End();
  };
  const auto passRows = [](int count, int width) {
    std::string row(1, '\0');
    for (int x = 0; x < width; ++x) row += std::string("\xff\x00\x00\xff", 4);
    std::string rows;
    for (int i = 0; i < count; ++i) rows += row;
    return rows;
  };
  const std::pair<std::string, std::string> cases[] = {
      {png([](PngWriter& writer) {
         writer.Chunk("tEXt", "Title", true);
         writer.ImageData(RedRows());
       }),
       ""},
      // Its seven passes hold 1, 0, 0, 1, 2, 4 and 8 pixels.
      {png(
           [&](PngWriter& writer) {
             writer.ImageData(passRows(1, 1) + passRows(1, 1) + passRows(1, 2) + passRows(2, 2) + passRows(2, 4));
           },
           4, true),
       ""},
      {png([](PngWriter& writer) { writer.ImageData(RedRows(9)); }), "unknown filter"},
      {png([](PngWriter& writer) { writer.ImageData(RedRows().substr(0, 40)); }), "cut short"},
      {png([](PngWriter& writer) { writer.ImageData(RedRows() + '\0'); }), "past its last row"},
      {png([](PngWriter& writer) { writer.ZeroImageData(std::uint64_t{3} << 30); }, 16), "past its last row"},
      // Its rows of 64 pixels copy from further back than the 256 bytes that its stream asks to keep.
      {png([](PngWriter& writer) { writer.CopiedRows(257, 64, 8); }, 64), "too far back"},
      {png([](PngWriter& writer) {
         writer.Chunk("IDAT", "", true);
         writer.ImageData(RedRows());
       }),
       "damaged in its IDAT chunk"},
      {png([](PngWriter& writer) {
         writer.Chunk("CUBE", "");
         writer.ImageData(RedRows());
       }),
       "CUBE chunk"},
      {png([](PngWriter& writer) {
         writer.ImageData(RedRows().substr(0, 20));
         writer.Chunk("tIME", "");
         writer.ImageData(RedRows().substr(20));
       }),
       "broken up"},
  };
  for (const auto& [bytes, refusal] : cases) {
    SCOPED_TRACE(refusal);
    const auto start = std::chrono::steady_clock::now();
    if (refusal.empty()) {
      const Bitmap bitmap = Bitmap::Decode(bytes);
      EXPECT_EQ(bitmap.width, 4);
      EXPECT_EQ(bitmap.At(3, 3), (Pixel{255, 0, 0, 255}));
    } else {
      EXPECT_THAT([&] { Bitmap::Decode(bytes); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(refusal)));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
}

TEST_F(PictureTest, WhatIsNoPictureIsRefused) {
  for (const std::string& bytes : {std::string(), std::string("hello"), Bitmap(9, 9).EncodePng().substr(0, 40)}) {
    EXPECT_THROW(Picture::FromBytes(bytes), std::runtime_error);
  }
  EXPECT_THROW(LoadSvg("hello"), std::runtime_error);
  EXPECT_THROW(LoadSvg(R"(<svg width="4" height="4" data-border="1 2"/>)"), std::runtime_error);
}

}  // namespace
}  // namespace engine
