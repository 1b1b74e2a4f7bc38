/*
 * Animates the loading screen with tweens: one sequence scales the splash and fades the group, and
 * a separate tween moves the progress bar. Each is killed before it is replaced and linked to the
 * component, so the latest call wins. Awake sets the hidden pose from which ShowLoading starts,
 * and the completion callback tells the loader that an animation has ended. Tips are drawn at
 * random from a working copy of the key list.
 */
#include "framework/loading/LoadingScreen.h"

#include "base/Random.h"
#include "framework/widgets/Localizer.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/Linked.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace KV {
namespace {

base::Random& TipRandom()
{
    // The seed is constant and the generator lasts for the whole program, so the same series of
    // calls draws the same tips in every run.
    static base::Random random(0x4c4f4144);
    return random;
}

} // namespace

void LoadingScreen::Awake()
{
    // Starts slightly enlarged, so showing the screen settles the splash from 1.1 to 1 while the
    // group fades in from 0.
    if (splashScreen) splashScreen->SetLocalScale(glm::vec3(1.1f));
    if (group) group->SetAlpha(0);
    RandomText();
}

void LoadingScreen::OnDestroy()
{
    progressTween_.Kill();
}

void LoadingScreen::ShowLoading(std::function<void()> onComplete)
{
    Animate(1.0f, scaleInEase, 1.0f, showDuration, std::move(onComplete));
}

void LoadingScreen::HideLoading(std::function<void()> onComplete)
{
    Animate(splashScreenScale, scaleOutEase, 0.0f, hideDuration, std::move(onComplete));
}

void LoadingScreen::Animate(
    float scale, tween::Ease scaleEase, float alpha, float duration, std::function<void()> onComplete)
{
    // Stops a show or hide still in progress, so that two sequences do not pull at the same scale
    // and alpha.
    loadingScreenSeq_.Kill();
    loadingScreenSeq_ = tween::Sequence::Create();
    if (splashScreen) loadingScreenSeq_.Join(tween::Scale(*splashScreen, scale, duration).SetEase(scaleEase));
    if (group) loadingScreenSeq_.Join(tween::Fade(*group, alpha, duration).SetEase(tween::Ease::OutSine));
    // An empty sequence still ends, so the loader never waits for a screen without parts.
    loadingScreenSeq_.AppendInterval(0.0f);
    loadingScreenSeq_.OnComplete(std::move(onComplete));
    tween::LinkTo(loadingScreenSeq_, *this);
}

void LoadingScreen::SetProgress(float value)
{
    // The new tween starts from the value reached so far. A bar at 0.3 that is told 0.5 glides on
    // from 0.3 over 0.2 seconds instead of jumping.
    progressTween_.Kill();
    engine::Ref<LoadingScreen> self(this);
    progressTween_ = tween::To<float>([self] { return self->progress_; },
        [self](const float& v) {
            self->progress_ = v;
            if (self->fillImage) self->fillImage->SetFillAmount(v);
        },
        value, 0.2f)
                         .SetEase(tween::Ease::Linear);
    tween::LinkTo(progressTween_, *this);
}

void LoadingScreen::RandomText()
{
    if (loadingTexts.empty()) return;
    // Holds the tips left in this round. With three keys, three calls empty it and the fourth
    // copies the list again, so the last tip of one round can also open the next.
    if (tempTexts_.empty()) tempTexts_ = loadingTexts;
    const int index = TipRandom().NextInt(0, static_cast<int>(tempTexts_.size()));
    if (loadingText) loadingText->SetText(Localizer::Text(tempTexts_[index]));
    tempTexts_.erase(tempTexts_.begin() + index);
}

void LoadingScreen::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<LoadingScreen>("LoadingScreen")
        .Field("fillImage", &LoadingScreen::fillImage)
        .Field("loadingText", &LoadingScreen::loadingText)
        .Field("loadingTexts", &LoadingScreen::loadingTexts)
        .Field("group", &LoadingScreen::group)
        .Field("splashScreen", &LoadingScreen::splashScreen)
        .Field("splashScreenScale", &LoadingScreen::splashScreenScale)
        .Field("showDuration", &LoadingScreen::showDuration)
        .Field("hideDuration", &LoadingScreen::hideDuration)
        .Field("scaleInEase", &LoadingScreen::scaleInEase)
        .Field("scaleOutEase", &LoadingScreen::scaleOutEase);
}

} // namespace KV
