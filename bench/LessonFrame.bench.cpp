// A lesson-like frame at 2436 x 1125 in SDL's software renderer, drawn by the engine and by a
// plain SDL loop that draws the same pictures in the fastest way SDL offers.
// Sections: pictures made in code | the engine's frame | the plain SDL frame | sprites only |
//           timing and the summary
//
// The frame: a full-screen opaque 1334 x 750 picture scaled up, 60 alpha-blended 96-pixel
// sprites from one 1024 x 1024 texture (10 of them turning), 12 labels in both languages,
// 40 running actions. Each benchmark runs 2,000 frames and reports the median and the 99th
// percentile of one frame's time, and how many text pictures and texture uploads the timed
// frames made (an unchanged label makes none).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "Summaries.h"

using namespace engine;

namespace {

constexpr int kFrameWidth = 2436, kFrameHeight = 1125;
constexpr int kPictureWidth = 1334, kPictureHeight = 750;
constexpr int kAtlasSize = 1024, kSpriteSize = 96, kSpritesPerRow = kAtlasSize / kSpriteSize;
constexpr int kSprites = 60, kTurningSprites = 10, kLabels = 12;
constexpr int kFrames = 2000;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kSwing = 40;          // pixels a moving sprite travels each second
constexpr float kTurnPerSecond = 180;  // degrees

// ---- pictures made in code -------------------------------------------------------------------

Image pictureImage() {
    Image image{kPictureWidth, kPictureHeight, {}};
    image.rgba.reserve(static_cast<std::size_t>(kPictureWidth) * kPictureHeight * 4);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(x * 255 / kPictureWidth),
                                                 static_cast<uint8_t>(y * 255 / kPictureHeight),
                                                 static_cast<uint8_t>((x ^ y) & 0x7f), 255});
    return image;
}

// Soft-edged discs in a grid of 96-pixel cells: every sprite needs real blending.
Image atlasImage() {
    Image image{kAtlasSize, kAtlasSize, std::vector<uint8_t>(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4)};
    for (int y = 0; y < kAtlasSize; ++y)
        for (int x = 0; x < kAtlasSize; ++x) {
            const int cell = (y / kSpriteSize) * kSpritesPerRow + x / kSpriteSize;
            const float dx = static_cast<float>(x % kSpriteSize) - 47.5f, dy = static_cast<float>(y % kSpriteSize) - 47.5f;
            const float edge = std::clamp(47.0f - std::hypot(dx, dy), 0.0f, 1.0f);
            uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * kAtlasSize + x) * 4];
            p[0] = static_cast<uint8_t>(80 + cell * 37 % 170);
            p[1] = static_cast<uint8_t>(80 + cell * 71 % 170);
            p[2] = static_cast<uint8_t>(80 + cell * 13 % 170);
            p[3] = static_cast<uint8_t>(edge * (160 + cell % 90));
        }
    return image;
}

SDL_Rect cellOf(int sprite) {
    return {(sprite % kSpritesPerRow) * kSpriteSize, (sprite / kSpritesPerRow) * kSpriteSize, kSpriteSize, kSpriteSize};
}

// Where sprite i starts (frame pixels, origin top-left) and whether it turns or moves.
SDL_FPoint spriteHome(int i) {
    return {150.0f + static_cast<float>(i % 12) * 180.0f, 150.0f + static_cast<float>(i / 12) * 200.0f};
}
bool turns(int i) { return i < kTurningSprites; }
bool moves(int i) { return !turns(i) && i < 40; }  // 30 moving + 10 turning = 40 actions

// Where label i's top-left corner sits (frame pixels, origin top-left).
SDL_FPoint labelCorner(int i) {
    return {100.0f + static_cast<float>(i % 4) * 580.0f, 60.0f + static_cast<float>(i / 4) * 380.0f};
}

const char* labelText(int i) {
    static const char* const kTexts[] = {"点击运行按钮", "Tap the Run button", "拖动到这里", "Drag it here"};
    return kTexts[i % 4];
}

// The subtitle-like labels of the frame, in the order they are added.
std::vector<RefPtr<Label>> makeLabels() {
    std::vector<RefPtr<Label>> labels;
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::create(labelText(i), "", 40, {420, 56}, TextHAlignment::Left, TextVAlignment::Center);
        label->setAnchorPoint({0, 0});
        const SDL_FPoint corner = labelCorner(i);
        label->setPosition(corner.x, static_cast<float>(kFrameHeight) - corner.y - 56);
        labels.emplace_back(label);
    }
    return labels;
}

int rasterizationsOf(const std::vector<RefPtr<Label>>& labels) {
    int total = 0;
    for (const auto& label : labels) total += label->getRasterizationCount();
    return total;
}

// ---- timing ----------------------------------------------------------------------------------

struct Figures {
    double medianMs = 0;
    double p99Ms = 0;
};
std::map<std::string, Figures>& results() {
    static std::map<std::string, Figures> figures;
    return figures;
}

// Runs `frame` kFrames times under the benchmark's loop and records the median and p99.
template <typename Frame>
void timeFrames(benchmark::State& state, const std::string& name, Frame&& frame) {
    std::vector<double> ms;
    ms.reserve(kFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    const Figures f{ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
    results()[name] = f;
    state.counters["median_ms"] = f.medianMs;
    state.counters["p99_ms"] = f.p99Ms;
}

// ---- the engine's frame ----------------------------------------------------------------------

Scene* lessonScene(Texture2D* picture, Texture2D* atlas, const std::vector<RefPtr<Label>>& labels) {
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(picture);
    background->setAnchorPoint({0, 0});
    background->setScale(static_cast<float>(kFrameWidth) / kPictureWidth, static_cast<float>(kFrameHeight) / kPictureHeight);
    scene->addChild(background);
    for (int i = 0; i < kSprites; ++i) {
        const SDL_Rect cell = cellOf(i);
        Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(
            "disc", atlas, Rect(static_cast<float>(cell.x), static_cast<float>(cell.y), kSpriteSize, kSpriteSize)));
        const SDL_FPoint home = spriteHome(i);
        sprite->setPosition(home.x, static_cast<float>(kFrameHeight) - home.y);
        if (turns(i)) sprite->runAction(RepeatForever::create(RotateBy::create(1, kTurnPerSecond)));
        if (moves(i))
            sprite->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(1, {kSwing, 0}), MoveBy::create(1, {-kSwing, 0})})));
        scene->addChild(sprite);
    }
    for (const auto& label : labels) scene->addChild(label.get());
    return scene;
}

void runEngineFrames(benchmark::State& state, const std::string& name, SdlRenderer::QuadPath path) {
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(std::make_unique<GLView>(Size(kFrameWidth, kFrameHeight)));
    auto renderer = SdlRenderer::createHeadless({kFrameWidth, kFrameHeight});
    renderer->setQuadPath(path);
    director->setRenderer(renderer.get());
    const std::vector<RefPtr<Label>> labels = makeLabels();
    {
        RefPtr<Texture2D> picture = Texture2D::create(pictureImage());
        RefPtr<Texture2D> atlas = Texture2D::create(atlasImage());
        director->runWithScene(lessonScene(picture.get(), atlas.get(), labels));
    }
    director->mainLoop(kFrameSeconds);  // the first frame draws the text and uploads the textures
    const std::size_t uploads = renderer->getTextureUploads();
    const int rasterizations = rasterizationsOf(labels);
    timeFrames(state, name, [&] { director->mainLoop(kFrameSeconds); });
    state.counters["uploads"] = static_cast<double>(renderer->getTextureUploads() - uploads);
    state.counters["text_pictures"] = static_cast<double>(rasterizationsOf(labels) - rasterizations);
    director->setRenderer(nullptr);
    director->reset();
}

void BM_EngineLessonFrame(benchmark::State& state) {
    runEngineFrames(state, "engine", SdlRenderer::QuadPath::Fastest);
}

// ---- the plain SDL frame ---------------------------------------------------------------------

struct PlainSdl {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

    // In the format SDL's software blitters handle fastest: the frame's own for the opaque
    // picture (a plain stretch), ARGB for the blended atlas (the fast alpha blitter).
    SDL_Texture* upload(const Image& image, Uint32 format, SDL_BlendMode blend, SDL_ScaleMode sampling) const {
        std::vector<uint8_t> pixels(image.rgba.size());
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4, format,
                          pixels.data(), image.width * 4);
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureScaleMode(texture, sampling);
        return texture;
    }
    ~PlainSdl() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void runPlainSdlFrames(benchmark::State& state, const std::string& name, SDL_ScaleMode sampling) {
    PlainSdl sdl;
    SDL_Texture* picture = sdl.upload(pictureImage(), SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE, sampling);
    SDL_Texture* atlas = sdl.upload(atlasImage(), SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, sampling);
    // The same text pictures the engine's labels show, drawn once before the loop.
    std::vector<SDL_Texture*> texts;
    for (const auto& label : makeLabels())
        texts.push_back(sdl.upload(label->getTexture()->getImage(), SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, sampling));
    int frame = 0;
    timeFrames(state, name, [&] {
        const float seconds = static_cast<float>(++frame * kFrameSeconds);
        SDL_SetRenderDrawColor(sdl.renderer, 50, 56, 64, 255);
        SDL_RenderClear(sdl.renderer);
        SDL_RenderCopy(sdl.renderer, picture, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect cell = cellOf(i);
            SDL_FPoint at = spriteHome(i);
            // The same swing as the engine's move actions: out for a second, back for one.
            if (moves(i)) at.x += kSwing * (1 - std::abs(std::fmod(seconds, 2.0f) - 1));
            const SDL_FRect dst{at.x - kSpriteSize / 2.0f, at.y - kSpriteSize / 2.0f, kSpriteSize, kSpriteSize};
            if (turns(i))
                SDL_RenderCopyExF(sdl.renderer, atlas, &cell, &dst, std::fmod(seconds * kTurnPerSecond, 360.0f), nullptr,
                                  SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(sdl.renderer, atlas, &cell, &dst);
        }
        for (int i = 0; i < kLabels; ++i) {
            int w = 0, h = 0;
            SDL_QueryTexture(texts[static_cast<std::size_t>(i)], nullptr, nullptr, &w, &h);
            const SDL_FPoint corner = labelCorner(i);
            const SDL_FRect r{corner.x, corner.y + (56 - static_cast<float>(h)) / 2, static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(sdl.renderer, texts[static_cast<std::size_t>(i)], nullptr, &r);
        }
        SDL_RenderFlush(sdl.renderer);
    });
}

// The engine samples pictures linearly (a texture's default), so the fair loop does too.
void BM_PlainSdlLessonFrame(benchmark::State& state) { runPlainSdlFrames(state, "plain SDL", SDL_ScaleModeLinear); }
// Nearest sampling: faster, but the scaled screenshot turns blocky (not the same picture).
void BM_PlainSdlLessonFrameNearest(benchmark::State& state) {
    runPlainSdlFrames(state, "plain SDL, nearest", SDL_ScaleModeNearest);
}

// ---- sprites only: one copy each against triangles -----------------------------------------

void runSpritesOnly(benchmark::State& state, const std::string& name, SdlRenderer::QuadPath path) {
    Director::getInstance()->setOpenGLView(std::make_unique<GLView>(Size(kFrameWidth, kFrameHeight)));
    auto renderer = SdlRenderer::createHeadless({kFrameWidth, kFrameHeight});
    renderer->setQuadPath(path);
    RefPtr<Texture2D> atlas = Texture2D::create(atlasImage());
    RenderQueue queue;
    for (int i = 0; i < kSprites; ++i) {
        const SDL_Rect cell = cellOf(i);
        const SDL_FPoint home = spriteHome(i);
        DrawCommand sprite;
        sprite.texture = atlas.get();
        sprite.transform = {1, 0, 0, 1, home.x - kSpriteSize / 2.0f, static_cast<float>(kFrameHeight) - home.y - kSpriteSize / 2.0f};
        sprite.quad = {0, 0, kSpriteSize, kSpriteSize};
        sprite.textureRect = {static_cast<float>(cell.x), static_cast<float>(cell.y), kSpriteSize, kSpriteSize};
        queue.add(sprite);
    }
    renderer->renderQueue(queue);
    timeFrames(state, name, [&] { renderer->renderQueue(queue); });
}

void BM_BlendedSpritesByCopy(benchmark::State& state) {
    runSpritesOnly(state, "sprites by copy", SdlRenderer::QuadPath::Fastest);
}
void BM_BlendedSpritesByGeometry(benchmark::State& state) {
    runSpritesOnly(state, "sprites by geometry", SdlRenderer::QuadPath::TrianglesOnly);
}
void BM_EngineLessonFrameByGeometry(benchmark::State& state) {
    runEngineFrames(state, "engine, triangles only", SdlRenderer::QuadPath::TrianglesOnly);
}

BENCHMARK(BM_PlainSdlLessonFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainSdlLessonFrameNearest)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineLessonFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EngineLessonFrameByGeometry)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlendedSpritesByCopy)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlendedSpritesByGeometry)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

void printFrameSummary() {
    const auto& r = results();
    auto ratio = [&](const char* a, const char* b) {
        return r.count(a) && r.count(b) ? r.at(a).medianMs / r.at(b).medianMs : 0.0;
    };
    std::printf("\nframe times over %d frames at %dx%d (software renderer)\n", kFrames, kFrameWidth, kFrameHeight);
    for (const auto& [name, f] : r) std::printf("  %-24s median %7.3f ms   p99 %7.3f ms\n", name.c_str(), f.medianMs, f.p99Ms);
    std::printf("engine / plain SDL (median)            %.3f  (goal <= 1.15)\n", ratio("engine", "plain SDL"));
    std::printf("engine / plain SDL, nearest (median)   %.3f\n", ratio("engine", "plain SDL, nearest"));
    std::printf("engine p99 within 16.7 ms              %s\n",
                r.count("engine") && r.at("engine").p99Ms <= 16.7 ? "yes" : "no");
    std::printf("sprites: geometry / copy (median)      %.3f\n", ratio("sprites by geometry", "sprites by copy"));
    std::printf("engine: triangles only / fastest       %.3f\n", ratio("engine, triangles only", "engine"));
}
