#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/loop/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/AnimationCurve.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/PresentationTypes.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scenes/ContentJsonReader.h"
#include "platform/engine/scenes/SceneBuilder.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Material;
using engine::MaterialPropertyBlock;
using engine::Object;
using engine::Renderer;
using engine::RenderTexture;

class RenderTest : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        TestScene();
    }

    Object& Make(const std::string& name) { return Engine().GetScenes().CreateObject(name); }
};

TEST_F(RenderTest, PropertyBlocksChangeOneRendererAndLeaveTheSharedMaterial)
{
    Material shared("Lit");
    shared.SetFloat("_Alpha", 1.0f);
    Renderer& first = Make("First").AddComponent<Renderer>();
    Renderer& second = Make("Second").AddComponent<Renderer>();
    first.SetSharedMaterial(&shared);
    second.SetSharedMaterial(&shared);

    // Names and ids are interchangeable: values set by one are read back by the other further
    // down.
    const int alpha = engine::Shader::PropertyToID("_Alpha");
    EXPECT_EQ(alpha, engine::PropertyToID("_Alpha"));
    MaterialPropertyBlock block;
    // A renderer without a block yields an empty one.
    first.GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    block.SetFloat(alpha, 0.25f);
    block.SetColor("_BaseColor", { 1, 0, 0, 1 });
    first.SetPropertyBlock(block);
    block.SetFloat(alpha, 0.5f); // the renderer keeps its own copy

    MaterialPropertyBlock read;
    first.GetPropertyBlock(read);
    // Still 0.25 and not the 0.5 written to the caller's block after it was handed over.
    EXPECT_FLOAT_EQ(read.GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(read.GetColor(engine::PropertyToID("_BaseColor")), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(second.HasPropertyBlock());
    EXPECT_FLOAT_EQ(shared.GetFloat(alpha), 1.0f);
    EXPECT_EQ(second.SharedMaterial(), &shared);
}

TEST_F(RenderTest, GlobalShaderValuesBelongToTheRunningEngine)
{
    engine::Shader::SetGlobalVector("EffectorPosition", { 1, 2, 3, 0 });
    EXPECT_EQ(engine::Shader::GetGlobalVector("EffectorPosition"), glm::vec4(1, 2, 3, 0));
    // After the restart the name is unset again, and an unset vector reads as all zeros.
    RestartEngine();
    EXPECT_EQ(engine::Shader::GetGlobalVector("EffectorPosition"), glm::vec4(0.0f));
}

TEST_F(RenderTest, TemporaryRenderTexturesAreReusedOnlyOnceReleased)
{
    RenderTexture& first =
        RenderTexture::GetTemporary(512, 512, 0, engine::RenderTextureFormat::ARGB32, engine::ColorSpace::Linear);
    RenderTexture& second =
        RenderTexture::GetTemporary(512, 512, 0, engine::RenderTextureFormat::ARGB32, engine::ColorSpace::Linear);
    // Same size and format, but the first is still in use, so it can't be shared.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 2);
    RenderTexture::ReleaseTemporary(&first);
    // Releasing null is allowed and leaves the count alone.
    RenderTexture::ReleaseTemporary(nullptr);
    // The request matches the released texture in every argument, so that very object comes back.
    EXPECT_EQ(
        &RenderTexture::GetTemporary(512, 512, 0, engine::RenderTextureFormat::ARGB32, engine::ColorSpace::Linear),
        &first);
    RenderTexture::ReleaseTemporary(&second);
    // The second texture is idle now, but 512 by 512 doesn't fit a request for 256 by 256.
    EXPECT_NE(&RenderTexture::GetTemporary(256, 256), &second);
    EXPECT_EQ(first.Width(), 512);
    // Two taken, one released, one taken again, one released, one taken: 2 - 1 + 1 - 1 + 1 = 2.
    // The idle second texture isn't counted.
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 2);
}

TEST_F(RenderTest, ParticleEmissionSwitchesWithoutStoppingThePlay)
{
    // Emitting takes two conditions, playing and emission enabled. The steps below turn off one at
    // a time.
    engine::ParticleSystem& particles = Make("Fx").AddComponent<engine::ParticleSystem>();
    EXPECT_TRUE(particles.IsEmitting()); // plays on awake
    particles.SetEmissionEnabled(false);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_FALSE(particles.IsEmitting());
    particles.SetStartColor({ 0, 0, 1, 1 });
    particles.Stop();
    // Enabling emission on a stopped system doesn't start it; only Play does.
    particles.SetEmissionEnabled(true);
    EXPECT_FALSE(particles.IsEmitting());
    particles.Play();
    EXPECT_TRUE(particles.IsEmitting());
    // One play on awake and one explicit call. Switching emission adds none.
    EXPECT_EQ(particles.PlayCount(), 2);
    EXPECT_EQ(particles.StartColor(), glm::vec4(0, 0, 1, 1));
}

TEST_F(RenderTest, MainCameraProjectsAndCastsConsistently)
{
    engine::Screen::SetSize(800, 600);
    // Made first and left untagged, so a lookup that took the first camera would fail below.
    Make("Untagged").AddComponent<engine::Camera>();
    Object& eye = Make("Eye");
    eye.SetTag(engine::Camera::MainCameraTag);
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    eye.GetTransform().SetPosition({ 1, 2, -5 });
    // The turn makes the view axis differ from the world axes, so a projection that ignored
    // rotation would miss the centre.
    eye.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    ASSERT_EQ(engine::Camera::Main(), &camera);

    // A point 10 units straight ahead must land in the middle of the 800 by 600 screen, at 400,
    // 300. The z of the result is the depth in world units, here 10.
    glm::vec3 ahead = eye.GetTransform().Position() + eye.GetTransform().Forward() * 10.0f;
    glm::vec3 centre = camera.WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 300, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);

    glm::vec3 world { 3, 4, 6 };
    glm::vec3 screen = camera.WorldToScreenPoint(world);
    engine::Ray ray = camera.ScreenPointToRay({ screen.x, screen.y });
    // Projects the world point onto the ray to get the closest point on it, which assumes a
    // direction of unit length. If both conversions agree, that point is the world point again.
    glm::vec3 onRay = ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction);
    EXPECT_LT(glm::distance(onRay, world), 1e-3f);

    camera.SetEnabled(false);
    // The untagged camera is still enabled, but it doesn't step in for the tagged one.
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

// Gives the scene data a component with a curve and a gradient, which have no component of their
// own in this test.
struct CurveHolder : engine::Component {
    engine::AnimationCurve curve;
    engine::Gradient gradient;
};

TEST_F(RenderTest, SceneDataNamesThePresentationTypes)
{
    engine::ComponentRegistry& registry = Engine().GetRegistry();
    engine::RegisterPresentationTypes(registry);
    registry.AddComponent<CurveHolder>("CurveHolder")
        .Field("curve", &CurveHolder::curve)
        .Field("gradient", &CurveHolder::gradient);
    auto material = std::make_unique<Material>("Lit");
    Material& bricks = *material;
    Engine().GetAssets().Add("Bricks", std::move(material));
    auto wallPrefab = engine::ContentJsonReader::Parse(R"({
        "name": "Wall",
        "components": [
            {"type": "Renderer", "sharedMaterials": ["asset:Bricks"]},
            {"type": "BoxCollider", "isTrigger": true, "size": [2, 3, 4]},
            {"type": "CanvasGroup", "alpha": 2.5},
            {"type": "CurveHolder",
             "curve": {"keys": [{"time": 1, "value": 10, "inTangent": 10}, {"time": 0, "value": 0, "outTangent": 10, "inTangent": 10}]},
             "gradient": {"colorKeys": [{"color": [0, 0, 0], "time": 0}, {"color": [1, 1, 1], "time": 1}]}}
        ]})");
    Engine().GetAssets().AddPrefab("Wall", std::move(wallPrefab.value()));
    Object* wall = engine::Instantiate(Engine().GetAssets().GetPrefab("Wall"));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(wall->GetComponent<Renderer>()->SharedMaterial(), &bricks);
    engine::BoxCollider* box = wall->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Size(), glm::vec3(2, 3, 4));
    EXPECT_FLOAT_EQ(wall->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    CurveHolder* holder = wall->GetComponent<CurveHolder>();
    EXPECT_FLOAT_EQ(holder->curve.Evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(holder->gradient.Evaluate(0.5f).g, 0.5f);
}

TEST_F(RenderTest, MaterialAssetTakesItsListedValues)
{
    engine::ComponentRegistry& registry = Engine().GetRegistry();
    engine::RegisterPresentationTypes(registry);
    engine::Texture& stone = static_cast<engine::Texture&>(
        Engine().GetAssets().Add("Stone", std::unique_ptr<engine::DataAsset>(registry.Find("Texture")->makeAsset())));
    Material material;
    // As the asset library reads a file: fields, then references, then OnLoaded.
    engine::SceneBuilder builder(Engine(), "Material 'Floor'", nullptr);
    const auto fields = engine::ContentJsonReader::Parse(R"({
        "shader": "Lit",
        "floats": [{"name": "_Grow", "value": 0.5}],
        "colors": [{"name": "_BaseColor", "value": [1, 0.5, 0, 1]}],
        "vectors": [{"name": "_Wind", "value": [1, 2, 3, 4]}],
        "textures": [{"name": "_BaseMap", "texture": "asset:Stone"}]})");
    registry.ReadFields(*registry.Find("Material"), material, engine::DataValue::View(fields.value()), builder);
    builder.Finish();
    material.OnLoaded();
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(material.ShaderName(), "Lit");
    EXPECT_FLOAT_EQ(material.GetFloat("_Grow"), 0.5f);
    EXPECT_EQ(material.GetColor("_BaseColor"), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(material.GetVector("_Wind"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(material.GetTexture("_BaseMap"), &stone);
    EXPECT_EQ(material.GetTexture("_Missing"), nullptr);
}

} // namespace
