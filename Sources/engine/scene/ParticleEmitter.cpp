/*
 * Simulates and draws a spray of short-lived textured squares. Every update first adds the births
 * that the rate has earned, then moves all particles, the newborn included, and last drops those
 * whose age has reached the life. Drawing changes no particle: it works out size, spin and colour
 * from the age. It relies on the update having dropped expired particles, which keeps progress
 * below 1 and leaves nothing to divide by a life of 0.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

namespace {

// One generator serves all emitters, and a variance of 0 still takes a number from it. An added or
// reordered call therefore changes every later particle. A middle of 90 with a variance of 10
// gives 80 to 100.
float vary(float middle, float variance)
{
    // Sparks need no true chance, and this way a test draws the same picture on every run.
    static std::mt19937 generator;
    return middle + variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

ColorF vary(ColorF middle, ColorF variance)
{
    // A value of 0.9 with a spread of 0.3 may come out as 1.2, which the clamp turns into 1.
    const auto component = [](float value, float spread) {
        return std::clamp(vary(value, spread), 0.0f, 1.0f);
    };
    return {component(middle.r, variance.r), component(middle.g, variance.g), component(middle.b, variance.b),
            component(middle.a, variance.a)};
}

ColorF mix(ColorF from, ColorF to, float progress)
{
    return {std::lerp(from.r, to.r, progress), std::lerp(from.g, to.g, progress),
            std::lerp(from.b, to.b, progress), std::lerp(from.a, to.a, progress)};
}

} // namespace

ParticleEmitter* ParticleEmitter::create(std::string_view frameName, const ParticleSettings& settings)
{
    return pooled(new ParticleEmitter(images().getFrame(frameName), settings));
}

ParticleEmitter::ParticleEmitter(SpriteFrame frame, const ParticleSettings& settings)
    : frame(std::move(frame)), settings(settings)
{
    scheduleUpdate();
}

void ParticleEmitter::update(float seconds)
{
    emit(seconds);
    for (Particle& particle : particles)
        move(particle, seconds);
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= settings.life; });
}

void ParticleEmitter::emit(float seconds)
{
    // At 10 births per second, an update of 0.25 seconds earns 2.5: two are born now and 0.5 is
    // carried over.
    birthsDue += settings.emissionRate * seconds;
    // Expired particles leave only after this step, so their room is first used in the next
    // update. A full emitter keeps at most one birth due.
    for (; birthsDue >= 1 && getParticleCount() < settings.totalParticles; --birthsDue)
        particles.push_back(makeParticle());
    // Births that found no room are not made up for later.
    birthsDue = std::min(birthsDue, 1.0f);
}

ParticleEmitter::Particle ParticleEmitter::makeParticle() const
{
    const Vec2 heading = Vec2::fromAngle(vary(settings.angle, settings.angleVariance));
    // The birthplace is stored whatever the position setting, since only draw() decides whether to
    // use it.
    return {.birthplace = toWorld({}),
            .offset = {},
            .velocity = heading * vary(settings.speed, settings.speedVariance),
            .tangentialAcceleration =
                vary(settings.tangentialAcceleration, settings.tangentialAccelerationVariance),
            .startSpin = vary(settings.startSpin, settings.startSpinVariance),
            .startColor = vary(settings.startColor, settings.startColorVariance)};
}

void ParticleEmitter::move(Particle& particle, float seconds) const
{
    const float distance = particle.offset.length();
    // A newborn lies exactly on the origin and has no outward direction. The zero vector avoids a
    // division by 0 and leaves gravity alone to act on its first step.
    const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2();
    const Vec2 acceleration = settings.gravity + outward * settings.radialAcceleration +
                              outward.turnedLeft() * particle.tangentialAcceleration;
    // The offset uses the velocity just updated. Swapping these two lines would change every path.
    particle.velocity += acceleration * seconds;
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld)
{
    const Size box = frame.rect.size;
    // The marker must be replaced before the interpolation, or particles would shrink towards -1.
    const float endSize =
        settings.endSize == ParticleSettings::KEEP_SIZE ? settings.startSize : settings.endSize;
    for (const Particle& particle : particles) {
        const float progress = particle.age / settings.life;
        const float side = std::lerp(settings.startSize, endSize, progress);
        const float spin = std::lerp(particle.startSpin, settings.endSpin, progress);
        // The frame is stretched to a square: a side of 16 from a 32 by 64 frame gives scales of
        // 0.5 and 0.25.
        Transform inEmitter = Transform::place(particle.offset, spin, {side / box.width, side / box.height});
        // Moves the turned and scaled frame so that its centre, not its corner, lies on the
        // offset.
        inEmitter.origin -= inEmitter.applyToVector(box.center());

        Transform emitterToWorld = toWorld;
        // Only the origin is fixed at birth; turn and scale still follow the emitter as it is now.
        if (settings.positions == ParticlePositions::Free)
            emitterToWorld.origin = particle.birthplace;

        Rgba color = mix(particle.startColor, settings.endColor, progress).toRgba().premultiplied();
        // Premultiplied colour that covers nothing is simply added, so no other blend mode is needed.
        if (settings.additive)
            color.a = 0;
        renderer.drawFrame(frame, emitterToWorld * inEmitter, color);
    }
}

} // namespace engine
