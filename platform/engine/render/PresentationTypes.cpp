/*
 * Describes each type to the registry in one fixed sequence, so that data can refer to it by name.
 * Each call hands the same registry to a type's own Describe, which adds its name and fields. A
 * new type needs both its include and its call here.
 */
#include "platform/engine/render/PresentationTypes.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/VideoPlayer.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/engine/render/AnimationEvent.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/PaintSphere.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/RopeParticles.h"
#include "platform/engine/render/TimelinePlayer.h"
#include "platform/engine/render/WorldBendController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {

void RegisterPresentationTypes(ComponentRegistry& registry)
{
    // Values in fields.
    Keyframe::Describe(registry);
    AnimationCurve::Describe(registry);
    GradientColorKey::Describe(registry);
    GradientAlphaKey::Describe(registry);
    // Its two key lists hold the records described just above.
    Gradient::Describe(registry);

    // Rendering.
    Texture::Describe(registry);
    MaterialFloat::Describe(registry);
    MaterialVector::Describe(registry);
    MaterialTexture::Describe(registry);
    // Follows the texture type and the three entry records that its lists are made of.
    Material::Describe(registry);
    // Its one field is a list of references to the material type above.
    Renderer::Describe(registry);
    Camera::Describe(registry);
    ParticleSystem::Describe(registry);
    Animator::Describe(registry);
    // Listed with rendering although its header lives among the audio ones.
    VideoPlayer::Describe(registry);

    // Physics and rope.
    BoxCollider::Describe(registry);
    SphereCollider::Describe(registry);
    Rigidbody::Describe(registry);
    // Only path, count and radius are fields; the particles themselves are built from them at run
    // time.
    RopeParticles::Describe(registry);

    // UI.
    RectTransform::Describe(registry);
    Canvas::Describe(registry);
    CanvasGroup::Describe(registry);
    Graphic::Describe(registry);
    Image::Describe(registry);
    RawImage::Describe(registry);
    Text::Describe(registry);
    Selectable::Describe(registry);
    Button::Describe(registry);
    Toggle::Describe(registry);
    Slider::Describe(registry);

    // Audio.
    ExposedParameter::Describe(registry);
    AudioMixer::Describe(registry);
    AudioMixerGroup::Describe(registry);
    AudioSource::Describe(registry);
    // This call and the three after it are not audio: their headers come from the render folder.
    PaintSphere::Describe(registry);
    TimelinePlayer::Describe(registry);
    AnimationEvent::Describe(registry);
    WorldBendController::Describe(registry);
}

} // namespace engine
