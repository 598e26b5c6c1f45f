#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// What becomes of particles when their emitter moves.
enum class ParticlePositions {
    Free,     ///< They stay where they are on the screen.
    Relative, ///< They move with it.
};

/// How an emitter's particles are born and move. Each particle draws its own values, evenly from the
/// setting plus or minus its variance. Lengths are points, times seconds, and angles degrees.
struct ParticleSettings {
    /// An `endSize` that keeps a particle as large as it was born.
    static constexpr float KEEP_SIZE = -1;

    /// The most that live at one time.
    int totalParticles = 0;
    /// Births per second, while there is room.
    float emissionRate = 0;
    float life = 0;
    /// The direction of flight, counterclockwise from the x axis.
    float angle = 0;
    float angleVariance = 0;
    float speed = 0;
    float speedVariance = 0;
    Vec2 gravity = {};
    /// Away from the emitter.
    float radialAcceleration = 0;
    /// Counterclockwise around the emitter.
    float tangentialAcceleration = 0;
    float tangentialAccelerationVariance = 0;
    /// The side of the particle's square.
    float startSize = 0;
    float endSize = KEEP_SIZE;
    /// The particle's own clockwise turn, which goes from the one to the other over its life.
    float startSpin = 0;
    float startSpinVariance = 0;
    float endSpin = 0;
    ColorF startColor = {1, 1, 1, 1};
    ColorF startColorVariance = {};
    ColorF endColor = {1, 1, 1, 1};
    bool additive = false;
    ParticlePositions positions = ParticlePositions::Free;
};

/// Sends out particles from its origin for as long as it is in the running scene.
class ParticleEmitter : public Node {
public:
    /// The particles show a frame of a loaded sprite sheet.
    static ParticleEmitter* create(std::string_view frameName, const ParticleSettings& settings);

    int getParticleCount() const { return static_cast<int>(particles.size()); }

    void update(float seconds) override;

protected:
    ParticleEmitter(SpriteFrame frame, const ParticleSettings& settings);
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        /// Where on the screen the emitter was at the particle's birth.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float tangentialAcceleration = 0;
        float startSpin = 0;
        ColorF startColor;
        float age = 0;
    };

    void emit(float seconds);
    Particle makeParticle() const;
    void move(Particle& particle, float seconds) const;

    SpriteFrame frame;
    ParticleSettings settings;
    std::vector<Particle> particles;
    /// The fraction of a particle that the rate has earned so far.
    float birthsDue = 0;
};

} // namespace engine
