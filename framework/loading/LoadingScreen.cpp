#include "framework/loading/LoadingScreen.h"

#include "base/Random.h"
#include "platform/tween/Linked.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace KV {
namespace {

base::Random& TipRandom() {
    static base::Random random(0x4c4f4144);
    return random;
}

} // namespace

void LoadingScreen::Awake() {
    if (splashScreen) splashScreen->SetLocalScale(glm::vec3(1.1f));
    if (group) group->SetAlpha(0);
    RandomText();
}

void LoadingScreen::OnDestroy() { _progressTween.Kill(); }

void LoadingScreen::ShowLoading(std::function<void()> onComplete) {
    Animate(1.0f, scaleInEase, 1.0f, showDuration, std::move(onComplete));
}

void LoadingScreen::HideLoading(std::function<void()> onComplete) {
    Animate(splashScreenScale, scaleOutEase, 0.0f, hideDuration, std::move(onComplete));
}

void LoadingScreen::Animate(float scale, tween::Ease scaleEase, float alpha, float duration,
                            std::function<void()> onComplete) {
    _loadingScreenSeq.Kill();
    _loadingScreenSeq = tween::Sequence::Create();
    if (splashScreen) _loadingScreenSeq.Join(tween::Scale(*splashScreen, scale, duration).SetEase(scaleEase));
    if (group) _loadingScreenSeq.Join(tween::Fade(*group, alpha, duration).SetEase(tween::Ease::OutSine));
    // An empty sequence still ends, so the loader never waits for a screen without parts.
    _loadingScreenSeq.AppendInterval(0.0f);
    _loadingScreenSeq.OnComplete(std::move(onComplete));
    tween::LinkTo(_loadingScreenSeq, *this);
}

void LoadingScreen::SetProgress(float value) {
    _progressTween.Kill();
    engine::Ref<LoadingScreen> self(this);
    _progressTween = tween::To<float>([self] { return self->_progress; },
                                      [self](const float& v) {
                                          self->_progress = v;
                                          if (self->fillImage) self->fillImage->SetFillAmount(v);
                                      },
                                      value, 0.2f)
                         .SetEase(tween::Ease::Linear);
    tween::LinkTo(_progressTween, *this);
}

void LoadingScreen::RandomText() {
    if (loadingTexts.empty()) return;
    if (_tempTexts.empty()) _tempTexts = loadingTexts;
    const int index = TipRandom().NextInt(0, static_cast<int>(_tempTexts.size()));
    if (loadingText) loadingText->SetText(_tempTexts[index]);
    _tempTexts.erase(_tempTexts.begin() + index);
}

} // namespace KV
