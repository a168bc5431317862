#include "engine/ui/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <array>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"
#include "engine/core/Utf8.h"
#include "engine/localization/Localization.h"
#include "engine/render/RasterQueue.h"

namespace engine::Fonts {
namespace {

struct FontFile {
    std::string_view name;
    std::string_view systemFolder;
    std::string_view package;
};
/// The first two are in the order of FontWeight.
constexpr std::array<FontFile, 3> kFiles{{{"Lato-Black.ttf", "/usr/share/fonts/truetype/lato", "fonts-lato"},
                                          {"Lato-Bold.ttf", "/usr/share/fonts/truetype/lato", "fonts-lato"},
                                          {"wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy", "fonts-wqy-microhei"}}};
constexpr std::size_t kFallback = 2;
/// Names one folder with all three files, for systems that keep their fonts elsewhere.
constexpr const char* kFontFolderVariable = "TARNWICK_FONTS";
/// The fallback has one thin weight, which is thickened by this many ems to match each of Lato's.
constexpr float kFallbackThickening[] = {0.036f, 0.018f};

/// Glyphs are made at a few sizes only, so that a label that is being scaled does not fill the atlas.
constexpr std::array kResolutions{16, 22, 30, 42, 58, 80, 112, 160};
/// Small text falls between pixels, and stays sharp only when its image has pixels to spare.
constexpr float kOversampling = 1.4f;
constexpr float kMostSparePixels = 12;
constexpr float kOutlineStepsPerPixel = 4;
constexpr float kSubpixels = 64;
/// The resolution of a glyph that is made ahead, the one that most labels use.
constexpr int kPreparedResolution = 30;
constexpr char32_t kFirstPrintable = U' ', kLastPrintable = U'~';
/// For choosing a stand-in: an outline that is off by a tenth of an em is about as bad as a size that is off by a
/// factor of 4.5, the natural logarithm of which is 1.5.
constexpr float kOutlineMismatchPerEm = 15;

struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t& At(int x, int y) { return pixels[y * width + x]; }
};

/// Grows the shape by a disc. The image must have a blank margin wider than the radius.
Coverage Dilated(Coverage shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Coverage grown = shape;
    for (int y = reach; y < shape.height - reach; ++y) {
        for (int x = reach; x < shape.width - reach; ++x) {
            if (shape.At(x, y) == 0) continue;
            const bool inside =
                (shape.At(x - 1, y) & shape.At(x + 1, y) & shape.At(x, y - 1) & shape.At(x, y + 1)) == 255;
            // A pixel's coverage says how far into it the edge lies.
            const float extent = radius + static_cast<float>(shape.At(x, y)) / 255;
            const int span = inside ? 0 : reach;
            for (int dy = -span; dy <= span; ++dy) {
                for (int dx = -span; dx <= span; ++dx) {
                    const float cover = Clamp01(extent - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                    std::uint8_t& pixel = grown.At(x + dx, y + dy);
                    pixel = std::max(pixel, static_cast<std::uint8_t>(cover * 255));
                }
            }
        }
    }
    return grown;
}

Coverage WithMargin(const FT_Bitmap& bitmap, int margin) {
    Coverage image{static_cast<int>(bitmap.width) + 2 * margin, static_cast<int>(bitmap.rows) + 2 * margin};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, &image.At(margin, margin + y));
    return image;
}

class Library {
public:
    struct Character {
        FT_Face face;
        FT_UInt index;
        float advance;
        float thickening;
    };

    Library() {
        if (FT_Init_FreeType(&library_) != 0) throw ContentError("FreeType does not start");
    }
    Library(const Library&) = delete;
    ~Library() { FT_Done_FreeType(library_); }

    FT_Face Face(std::size_t font) {
        if (!faces_[font]) faces_[font] = Open(kFiles[font]);
        return faces_[font];
    }

    const Character& Find(FontWeight weight, char32_t code) {
        const auto font = static_cast<std::size_t>(weight);
        if (const auto known = characters_[font].find(code); known != characters_[font].end()) return known->second;
        const bool missing = FT_Get_Char_Index(Face(font), code) == 0;
        const FT_Face face = Face(missing ? kFallback : font);
        const FT_UInt index = FT_Get_Char_Index(face, code);
        const float thickening = missing ? kFallbackThickening[font] : 0;
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return characters_[font][code] = {face, index, static_cast<float>(advance) / face->units_per_EM + thickening,
                                          thickening};
    }

    /// A character that has no image yet gets one without an outline.
    void PrepareLanguage() {
        CheckAtlas();
        const int language = Localization::CurrentLanguageIndex();
        if (std::exchange(preparedLanguage_, language) == language) return;
        std::u32string characters;
        for (char32_t code = kFirstPrintable; code <= kLastPrintable; ++code) characters += code;
        for (const std::string& text : Localization::CurrentTexts())
            for (std::string_view rest = text; !rest.empty();) characters += Utf8::TakeFirst(rest);
        std::ranges::sort(characters);
        const auto [end, last] = std::ranges::unique(characters);
        characters.erase(end, last);
        for (const char32_t code : characters) {
            for (const FontWeight weight : {FontWeight::Black, FontWeight::Bold}) {
                RasterQueue::Prepare({}, [this, weight, code](const auto&) {
                    CheckAtlas();
                    if (!variants_.contains(CharacterKey(weight, code)))
                        Make(KeyOf(weight, code, kPreparedResolution, 0), weight, code, kPreparedResolution, 0);
                });
            }
        }
    }

    const GlyphImage& Image(FontWeight weight, char32_t code, int resolution, int outlineSteps) {
        CheckAtlas();
        const std::uint64_t key = KeyOf(weight, code, resolution, outlineSteps);
        if (const auto known = images_.find(key); known != images_.end()) return known->second;
        if (RasterQueue::MayDefer()) {
            if (const GlyphImage* standIn = StandIn(weight, code, resolution, outlineSteps)) {
                RasterQueue::Ask(this, key, {}, [this, weight, code, resolution, outlineSteps](const auto&) {
                    CheckAtlas();
                    const std::uint64_t key = KeyOf(weight, code, resolution, outlineSteps);
                    if (!images_.contains(key)) Make(key, weight, code, resolution, outlineSteps);
                });
                return *standIn;
            }
        }
        return Make(key, weight, code, resolution, outlineSteps);
    }

private:
    /// An image that has been made of a character.
    struct Variant {
        std::uint64_t key;
        int resolution, outlineSteps;
    };

    static std::uint64_t CharacterKey(FontWeight weight, char32_t code) {
        return std::uint64_t{code} << 1 | static_cast<std::uint64_t>(weight);
    }

    static std::uint64_t KeyOf(FontWeight weight, char32_t code, int resolution, int outlineSteps) {
        return std::uint64_t{code} << 32 | static_cast<std::uint64_t>(outlineSteps) << 16 |
               static_cast<std::uint64_t>(resolution) << 1 | static_cast<std::uint64_t>(weight);
    }

    /// Forgets the images that an emptied atlas no longer holds.
    void CheckAtlas() {
        if (Atlas::EmptiedSince(atlasGeneration_)) {
            images_.clear();
            variants_.clear();
            preparedLanguage_ = kNoLanguage;
        }
    }

    const GlyphImage& Make(std::uint64_t key, FontWeight weight, char32_t code, int resolution, int outlineSteps) {
        variants_[CharacterKey(weight, code)].push_back({key, resolution, outlineSteps});
        return images_[key] = Rasterize(Find(weight, code), resolution, outlineSteps / kOutlineStepsPerPixel);
    }

    /// The same character at the nearest other size, with an outline as thick as can be found; null when there is
    /// none. Its area is in ems too, so it stands in the right place, only a little soft, grainy, thin or bold.
    const GlyphImage* StandIn(FontWeight weight, char32_t code, int resolution, int outlineSteps) const {
        const auto variants = variants_.find(CharacterKey(weight, code));
        if (variants == variants_.end()) return nullptr;
        const auto ems = [](int steps, int resolution) {
            return static_cast<float>(steps) / (static_cast<float>(resolution) * kOutlineStepsPerPixel);
        };
        const auto distance = [&](const Variant& variant) {
            return std::abs(std::log(static_cast<float>(variant.resolution) / static_cast<float>(resolution))) +
                   std::abs(ems(variant.outlineSteps, variant.resolution) - ems(outlineSteps, resolution)) *
                       kOutlineMismatchPerEm;
        };
        return &images_.at(std::ranges::min(variants->second, {}, distance).key);
    }

    FT_Face Open(const FontFile& file) const {
        const char* otherFolder = std::getenv(kFontFolderVariable);
        const std::string path = Format("{0}/{1}", otherFolder ? otherFolder : file.systemFolder, file.name);
        FT_Face face = nullptr;
        if (FT_New_Face(library_, path.c_str(), 0, &face) == 0) return face;
        throw ContentError(Format("The font {0} cannot be read: install the package {1}", path, file.package));
    }

    static GlyphImage Rasterize(const Character& character, int resolution, float outlinePixels) {
        const FT_Face face = character.face;
        const auto em = static_cast<float>(resolution);
        if (FT_Set_Pixel_Sizes(face, 0, resolution) != 0 ||
            FT_Load_Glyph(face, character.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return {};
        const FT_GlyphSlot glyph = face->glyph;
        FT_Outline_Embolden(&glyph->outline, std::lround(character.thickening * em * kSubpixels));
        if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0 || glyph->bitmap.width == 0) return {};

        const int margin = static_cast<int>(std::ceil(outlinePixels)) + 1;
        Coverage image = WithMargin(glyph->bitmap, margin);
        if (outlinePixels > 0) image = Dilated(std::move(image), outlinePixels);
        const Vec2 corner = Vec2(glyph->bitmap_left - margin, glyph->bitmap_top + margin - image.height) / em;
        const Vec2 size = Vec2(image.width, image.height) / em;
        return {{corner.x, corner.y, size.x, size.y}, Atlas::AddCoverage(image.width, image.height, image.pixels)};
    }

    FT_Library library_ = nullptr;
    std::array<FT_Face, kFiles.size()> faces_{};
    std::array<std::unordered_map<char32_t, Character>, 2> characters_;
    std::unordered_map<std::uint64_t, GlyphImage> images_;
    /// By CharacterKey.
    std::unordered_map<std::uint64_t, std::vector<Variant>> variants_;
    static constexpr int kNoLanguage = -1;
    int preparedLanguage_ = kNoLanguage;
    int atlasGeneration_ = 0;
};

}  // namespace

void Require() {
    for (std::size_t font = 0; font < kFiles.size(); ++font) PerRun<Library>().Face(font);
}

float Advance(FontWeight weight, char32_t character) {
    return PerRun<Library>().Find(weight, character).advance;
}

float Kerning(FontWeight weight, char32_t left, char32_t right) {
    const Library::Character& first = PerRun<Library>().Find(weight, left);
    const Library::Character& second = PerRun<Library>().Find(weight, right);
    FT_Vector kerning{};
    if (first.face == second.face) FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / first.face->units_per_EM;
}

void PrepareLanguage() {
    PerRun<Library>().PrepareLanguage();
}

const GlyphImage& Glyph(FontWeight weight, char32_t character, float pixelsPerEm, float outline) {
    const float wanted = std::min(pixelsPerEm * kOversampling, pixelsPerEm + kMostSparePixels);
    const int resolution = *std::lower_bound(kResolutions.begin(), kResolutions.end() - 1, wanted);
    const auto outlineSteps = static_cast<int>(std::lround(Clamp01(outline) * resolution * kOutlineStepsPerPixel));
    return PerRun<Library>().Image(weight, character, resolution, outlineSteps);
}

}  // namespace engine::Fonts
