#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Emits textured square particles from its position and moves them by their settings each
/// frame. Particles live in the system's own space, so its scale scales their paths and sizes.
class ParticleSystemQuad : public Node {
public:
    /// The system a particle file describes; nullptr, with a warning, when the file is missing
    /// or holds no particles.
    static ParticleSystemQuad* create(const std::string& file);
    /// A system of `totalParticles` with the default settings, to be set one by one.
    static ParticleSystemQuad* createWithTotalParticles(int totalParticles);
    explicit ParticleSystemQuad(ParticleSettings settings);
    bool init() override;

    ParticleSettings& settings() { return _settings; }
    const ParticleSettings& settings() const { return _settings; }
    void setTexture(Texture2D* texture);
    /// Shows only `rect` of `texture` on every particle.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return _texture.get(); }
    void setBlendAdditive(bool additive) { _settings.additive = additive; }

    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    /// True while it still emits (always for an endless system).
    bool isActive() const { return _active; }
    void stopSystem();
    void resetSystem();
    /// Removes the system from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }

    void update(float dt) override;
    void draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const override;
    void describe(nlohmann::json& out) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        Color4F color, colorPerSecond;
        float size = 0, sizePerSecond = 0;
        float rotation = 0, rotationPerSecond = 0;
        float timeToLive = 0;
    };

    void emit(float dt);
    Particle newParticle() const;
    void move(Particle& particle, float dt) const;
    void loadTextureOfSettings();

    ParticleSettings _settings;
    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _emitCounter = 0;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
};

}  // namespace engine
