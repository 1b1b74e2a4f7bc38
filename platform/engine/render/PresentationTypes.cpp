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
    registry.AddRecord<Keyframe>("Keyframe")
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
    registry.AddRecord<AnimationCurve>("AnimationCurve").Field("keys", &AnimationCurve::keys_);
    registry.AddRecord<GradientColorKey>("GradientColorKey")
        .Field("color", &GradientColorKey::color)
        .Field("time", &GradientColorKey::time);
    registry.AddRecord<GradientAlphaKey>("GradientAlphaKey")
        .Field("alpha", &GradientAlphaKey::alpha)
        .Field("time", &GradientAlphaKey::time);
    registry.AddRecord<Gradient>("Gradient")
        .Field("colorKeys", &Gradient::colorKeys_)
        .Field("alphaKeys", &Gradient::alphaKeys_)
        .Field("mode", &Gradient::mode_);

    // Rendering.
    registry.AddAsset<Texture>("Texture").Field("width", &Texture::width_).Field("height", &Texture::height_);
    registry.AddRecord<MaterialFloat>("MaterialFloat")
        .Field("name", &MaterialFloat::name)
        .Field("value", &MaterialFloat::value);
    registry.AddRecord<MaterialVector>("MaterialVector")
        .Field("name", &MaterialVector::name)
        .Field("value", &MaterialVector::value);
    registry.AddRecord<MaterialTexture>("MaterialTexture")
        .Field("name", &MaterialTexture::name)
        .Field("texture", &MaterialTexture::texture);
    registry.AddAsset<Material>("Material")
        .Field("shader", &Material::shader_)
        .Field("floats", &Material::floats_)
        .Field("colors", &Material::colors_)
        .Field("vectors", &Material::vectors_)
        .Field("textures", &Material::textures_);
    registry.AddComponent<Renderer>("Renderer").Field("sharedMaterials", &Renderer::sharedMaterials_);
    registry.AddComponent<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::nearClipPlane_)
        .Field("farClipPlane", &Camera::farClipPlane_);
    registry.AddComponent<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake_)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled_)
        .Field("startColor", &ParticleSystem::startColor_)
        .Method<&ParticleSystem::Play>("Play")
        .Method<&ParticleSystem::Stop>("Stop");
    registry.AddComponent<Animator>("Animator")
        .Field("layerCount", &Animator::layerCount_)
        .Field("speed", &Animator::speed_);
    registry.AddComponent<VideoPlayer>("VideoPlayer")
        .Field("source", &VideoPlayer::source_)
        .Field("url", &VideoPlayer::url_)
        .Field("renderMode", &VideoPlayer::renderMode_)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode_)
        .Field("targetTexture", &VideoPlayer::targetTexture_)
        .Field("isLooping", &VideoPlayer::isLooping_)
        .Field("playOnAwake", &VideoPlayer::playOnAwake_);

    // Physics and rope.
    registry.AddComponent<BoxCollider>("BoxCollider")
        .Field("isTrigger", &BoxCollider::isTrigger_)
        .Field("center", &BoxCollider::center_)
        .Field("size", &BoxCollider::size_);
    registry.AddComponent<SphereCollider>("SphereCollider")
        .Field("isTrigger", &SphereCollider::isTrigger_)
        .Field("center", &SphereCollider::center_)
        .Field("radius", &SphereCollider::radius_);
    registry.AddComponent<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("mass", &Rigidbody::mass_);
    registry.AddComponent<RopeParticles>("RopeParticles")
        .Field("path", &RopeParticles::path_)
        .Field("particleCount", &RopeParticles::particleCount_)
        .Field("radius", &RopeParticles::radius_);

    // UI.
    registry.AddComponent<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
    registry.AddComponent<Canvas>("Canvas").Field("worldCamera", &Canvas::worldCamera_);
    registry.AddComponent<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    registry.AddComponent<Graphic>("Graphic")
        .Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_);
    registry.AddComponent<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("fillAmount", &Image::fillAmount_);
    registry.AddComponent<RawImage>("RawImage").Base<Graphic>().Field("texture", &RawImage::texture_);
    registry.AddComponent<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("fontStyle", &Text::fontStyle_)
        .Field("richText", &Text::richText_);
    registry.AddComponent<Selectable>("Selectable").Field("interactable", &Selectable::interactable_);
    registry.AddComponent<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick_);
    registry.AddComponent<Toggle>("Toggle").Base<Selectable>().Field("isOn", &Toggle::isOn_);
    registry.AddComponent<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_);

    // Audio.
    registry.AddRecord<ExposedParameter>("ExposedParameter")
        .Field("name", &ExposedParameter::name)
        .Field("value", &ExposedParameter::value);
    registry.AddAsset<AudioMixer>("AudioMixer").Field("exposedParameters", &AudioMixer::parameters_);
    registry.AddAsset<AudioMixerGroup>("AudioMixerGroup").Field("audioMixer", &AudioMixerGroup::mixer_);
    registry.AddComponent<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("loop", &AudioSource::loop_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Field("outputAudioMixerGroup", &AudioSource::outputGroup_)
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::Stop>("Stop");
    PaintSphere::Describe(registry);
    TimelinePlayer::Describe(registry);
    AnimationEvent::Describe(registry);
    WorldBendController::Describe(registry);
}

} // namespace engine
