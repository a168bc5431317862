#include "engine/render/Sprite.h"

#include <bit>
#include <map>
#include <memory>

#include <SDL_image.h>

#include "engine/core/ContentCheck.h"
#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/render/Material.h"
#include "engine/render/RasterQueue.h"

namespace engine {
namespace {

// These limit the longer side of a raster, in pixels: a small image that is stretched over the screen is a glow or a
// gradient, and gains nothing from more.
constexpr float kLeastSide = 16;
constexpr float kUsualLargestSide = 512;
constexpr float kLargestScaleOfLargeImages = 2;
/// Sampling an image more than this much finer than the screen would shimmer.
constexpr float kMostOversampling = 1.5f;
/// A raster this little coarser than wanted still does.
constexpr float kTolerance = 0.99f;

std::string FileOf(std::string_view path) {
    return "sprites/" + std::string(path) + ".svg";
}

/// The value of an attribute of the root element; empty when it has none.
std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) return {};
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    for (std::size_t at = tag.find('='); at != tag.npos; at = tag.find('=', at)) {
        const std::string_view before = Trim(tag.substr(0, at));
        const std::size_t open = tag.find_first_of("\"'", at);
        if (open == tag.npos) break;
        at = tag.find(tag[open], open + 1);
        if (before.substr(before.find_last_of(" \t\r\n") + 1) == name) return tag.substr(open + 1, at - open - 1);
    }
    return {};
}

float ReadLength(const std::string& file, std::string_view svg, std::string_view name) {
    std::string_view text = RootAttribute(svg, name);
    if (text.ends_with("px")) text.remove_suffix(2);
    const float length = ParseNumber<float>(text).value_or(0);
    if (length <= 0) throw ContentError(Format("{0}: <svg>: expected a {1} above 0", file, name));
    return length;
}

Vec4 ReadBorder(const std::string& file, std::string_view svg, Vec2 size) {
    const std::string_view text = RootAttribute(svg, "data-border");
    if (text.empty()) return {};
    std::vector<std::string> pieces = Split(text, ' ');
    std::erase(pieces, "");
    Vec4 border{-1};
    if (pieces.size() == 4)
        for (int i = 0; i < 4; ++i) border[i] = ParseNumber<float>(pieces[i]).value_or(-1);
    if (std::min({border.x, border.y, border.z, border.w}) < 0 || border.x + border.z > size.x ||
        border.y + border.w > size.y)
        throw ContentError(file + ": data-border: expected \"left bottom right top\", within the image's size");
    return border;
}

std::vector<std::uint8_t> PremultipliedPixels(const SDL_Surface& surface, int width, int height) {
    std::vector<std::uint8_t> rgba(width * height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < width; ++x, in += 4, out += 4) {
            for (int channel = 0; channel < 3; ++channel) out[channel] = (in[channel] * in[3] + 127) / 255;
            out[3] = in[3];
        }
    }
    return rgba;
}

/// The size of the image at a scale: the longer side gets whole pixels, and the other keeps the proportion.
Vec2 ExactSize(Vec2 size, float scale) {
    const int side = static_cast<int>(std::round(std::max(size.x, size.y) * scale));
    return size * static_cast<float>(side) / std::max(size.x, size.y);
}

/// The image's pixels at a scale. It touches nothing shared, so it may run on any thread.
RasterQueue::Pixels Render(const std::string& svg, Vec2 size, float scale) {
    const Vec2 exact = ExactSize(size, scale);
    const int side = static_cast<int>(std::round(std::max(exact.x, exact.y)));
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{
        SDL_RWFromConstMem(svg.c_str(), static_cast<int>(svg.size() + 1)), SDL_RWclose};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        IMG_LoadSizedSVG_RW(source.get(), side, side), SDL_FreeSurface};
    if (!surface) return {.error = SDL_GetError()};
    // A last row or column that the image only partly covers would show as a faint edge, so it is left out.
    constexpr float kRoundingSlack = 0.01f;
    const int width = std::clamp(static_cast<int>(exact.x + kRoundingSlack), 1, surface->w);
    const int height = std::clamp(static_cast<int>(exact.y + kRoundingSlack), 1, surface->h);
    return {width, height, PremultipliedPixels(*surface, width, height)};
}

AtlasRegion AddToAtlas(const std::string& file, Vec2 size, float scale, const RasterQueue::Pixels& pixels) {
    if (!pixels.error.empty()) {
        Log::Error("{0}: {1}", file, pixels.error);
        return Atlas::Add(0, 0, {});
    }
    AtlasRegion region = Atlas::Add(pixels.width, pixels.height, pixels.rgba);
    const Vec2 cutOff =
        glm::clamp(ExactSize(size, scale) - Vec2{pixels.width, pixels.height}, 0.f, 0.5f) / Vec2{Atlas::kPageSize};
    region.uvMax.x += cutOff.x;
    region.uvMin.y += cutOff.y;
    return region;
}

std::string ReadSvg(const std::string& file) {
    return Resources::ReadFile(file).value_or("");
}

}  // namespace

struct Sprite::Data {
    struct Raster {
        float scale;
        AtlasRegion region;
    };

    /// Forgets the rasters that an emptied atlas no longer holds.
    void CheckAtlas() {
        if (Atlas::EmptiedSince(atlasGeneration)) rasters.clear();
    }

    /// The largest raster that is worth making, in pixels to a unit.
    float LargestScale() const {
        const float side = std::max(size.x, size.y);
        return std::clamp(side * kLargestScaleOfLargeImages, kUsualLargestSide,
                          static_cast<float>(Atlas::kLargestImage)) /
               side;
    }

    /// The scale that an image seen at `pixelsPerUnit` needs.
    float WantedScale(float pixelsPerUnit) const {
        return std::min(std::max(kLeastSide / std::max(size.x, size.y), pixelsPerUnit), LargestScale());
    }

    const Raster* Fitting(float wanted) const {
        for (const Raster& raster : rasters)
            if (raster.scale >= wanted * kTolerance && raster.scale <= wanted * kMostOversampling) return &raster;
        return nullptr;
    }

    /// The raster whose scale is closest to `wanted`, by ratio; there must be one.
    const Raster& Closest(float wanted) const {
        return *std::ranges::min_element(
            rasters, {}, [wanted](const Raster& raster) { return std::abs(std::log(raster.scale / wanted)); });
    }

    /// Rasters are made at scales half an octave apart, and not above the largest.
    float StepAbove(float wanted) const {
        const float step = std::exp2(std::ceil(std::log2(wanted * kTolerance) * 2) / 2);
        return std::clamp(step, wanted, LargestScale());
    }

    /// A stand-in needs no more, and every sprite of the game takes half a page of the atlas at this scale.
    float StepBelow(float wanted) const {
        const float step = std::exp2(std::floor(std::log2(wanted / kTolerance) * 2) / 2);
        return std::clamp(step, kLeastSide / std::max(size.x, size.y), wanted);
    }

    const Raster& Make(float scale) { return Add(scale, Render(ReadSvg(file), size, scale)); }

    const Raster& Add(float scale, const RasterQueue::Pixels& pixels) {
        return rasters.emplace_back(Raster{scale, AddToAtlas(file, size, scale, pixels)});
    }

    /// Makes the raster on the queue's thread. The atlas may have been emptied meanwhile, or the raster made.
    void MakeLater(float scale, bool isWish) {
        const auto make = [svg = ReadSvg(file), size = size, scale] { return Render(svg, size, scale); };
        const auto place = [this, scale, isWish](const RasterQueue::Pixels& pixels) {
            CheckAtlas();
            const bool made = std::ranges::count(rasters, scale, &Raster::scale) > 0;
            if (isWish ? !made : rasters.empty()) Add(scale, pixels);
        };
        if (isWish)
            RasterQueue::Ask(this, std::bit_cast<std::uint32_t>(scale), make, place);
        else
            RasterQueue::Prepare(make, place);
    }

    std::string file;
    std::string name;
    Vec2 size;
    Vec4 border;
    std::vector<Raster> rasters;
    int atlasGeneration = 0;
};

struct Sprite::Library {
    std::map<std::string, Data, std::less<>> byPath;
    /// The scales at which every sprite has been prepared, for the atlas of this generation.
    std::vector<float> preparedScales;
    int atlasGeneration = 0;
};

Sprite Sprite::Load(std::string_view path) {
    auto& known = PerRun<Library>().byPath;
    if (const auto found = known.find(path); found != known.end()) return Sprite{&found->second};

    Data data{FileOf(path), std::string(path.substr(path.rfind('/') + 1))};
    const std::optional<std::string> svg = Resources::ReadFile(data.file);
    if (!svg) return {};
    data.size = {ReadLength(data.file, *svg, "width"), ReadLength(data.file, *svg, "height")};
    data.border = ReadBorder(data.file, *svg, data.size);
    return Sprite{&known.emplace(path, std::move(data)).first->second};
}

Sprite Sprite::Require(std::string_view path) {
    if (const Sprite sprite = Load(path)) return sprite;
    throw ContentError(FileOf(path) + ": the file is missing");
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

Vec2 Sprite::Size() const {
    return data_ ? data_->size : Vec2{};
}

Vec4 Sprite::Border() const {
    return data_ ? data_->border : Vec4{};
}

AtlasRegion Sprite::Region(float pixelsPerUnit) const {
    Data& data = *data_;
    data.CheckAtlas();
    const float wanted = data.WantedScale(pixelsPerUnit);
    if (const Data::Raster* raster = data.Fitting(wanted)) return raster->region;

    const float scale = data.StepAbove(wanted);
    if (data.rasters.empty() || !RasterQueue::MayDefer()) return data.Make(scale).region;
    // Until the right one is made, a raster at another scale looks a little soft or a little grainy.
    data.MakeLater(scale, true);
    return data.Closest(wanted).region;
}

void Sprite::PrepareAll(float pixelsPerUnit) {
    Library& library = PerRun<Library>();
    if (Atlas::EmptiedSince(library.atlasGeneration)) library.preparedScales.clear();
    const float scale = std::exp2(std::round(std::log2(pixelsPerUnit) * 2) / 2);
    if (std::ranges::find(library.preparedScales, scale) != library.preparedScales.end()) return;
    library.preparedScales.push_back(scale);

    for (std::string& path : Resources::List("sprites", ".svg")) {
        RasterQueue::Prepare({}, [path = std::move(path), pixelsPerUnit](const RasterQueue::Pixels&) {
            try {
                const Sprite sprite = Load(path);
                if (!sprite) return;
                Data& data = *sprite.data_;
                data.CheckAtlas();
                if (data.rasters.empty()) data.MakeLater(data.StepBelow(data.WantedScale(pixelsPerUnit)), false);
            } catch (const ContentError& error) {
                // The content check names it; the game meets it when it first shows the sprite.
                Log::Warning("{0}", error.what());
            }
        });
    }
}

void ReadJson(const JsonNode& node, Sprite& value) {
    const std::string& path = node.AsString();
    value = path.empty() ? Sprite{} : Sprite::Load(path);
    if (!value && !path.empty()) node.Fail("expected a sprite, but there is no " + FileOf(path));
}

std::vector<std::string> CheckSpritesAndMaterials() {
    std::vector<std::string> problems = CheckEachFile("sprites", Sprite::Require, ".svg");
    for (std::string& problem : CheckEachFile("materials", Material::Require)) problems.push_back(std::move(problem));
    return problems;
}

}  // namespace engine
