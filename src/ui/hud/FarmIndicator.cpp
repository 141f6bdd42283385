/*
 * Shows one damage number from Init until its lifetime runs out, then releases it to the pool.
 * Init copies what it needs from the hit, and Update turns the age into a progress from 0 to 1
 * that drives both height and alpha. The texts come from a cache shared by the indicators.
 */
#include "ui/hud/FarmIndicator.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/RunScoped.h"
#include "engine/text/Localization.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"

namespace {
struct CachedTexts {
    static constexpr size_t LIMIT = 1024;
    std::unordered_map<double, std::string> byValue;
    // The language's decimal mark that the texts were written in.
    std::string mark;
};
}  // namespace

// The reference holds until a later Get clears the cache, so a caller that keeps the text must
// copy it, as GetText does.
const std::string& NumberStringCache::Get(double value) {
    CachedTexts& cache = RunScoped<CachedTexts>();
    auto& texts = cache.byValue;
    if (texts.size() >= CachedTexts::LIMIT || cache.mark != Localization::DecimalMark()) {
        texts.clear();
        cache.mark = Localization::DecimalMark();
    }
    const auto [entry, isNew] = texts.try_emplace(value);
    if (isNew) entry->second = FloatExtension::Format(static_cast<float>(value));
    return entry->second;
}

std::string FarmIndicator::GetText(float damage) {
    // Rounding before the lookup lets close values share an entry: 12.34 and 12.31 both become
    // 12.3.
    return NumberStringCache::Get(std::nearbyint(static_cast<double>(damage) * 10) / 10);
}

void FarmIndicator::Describe(Fields& fields) {
    fields("counter", _counter)("fade", _alphaAnimationCurve);
}

void FarmIndicator::Init(const ResultFarmInfo& info, Vec2 initialScreenPoint) {
    _data = info.SendInfo.TextData;
    _initialScreenPoint = initialScreenPoint;
    _age = 0;
    _loot = info.Loot;
    _counter->SetText(GetText(_loot));
    _counter->SetFontSize(static_cast<float>(_data.FontSize));
    // Places and colours a reused number at once, so nothing of its last use shows before the next
    // Update.
    ShowProgress(0);
}

// A number still rising when the language changes is written again.
void FarmIndicator::OnEnable() {
    Localization::OnLanguageChanged().Connect(this, [this] { _counter->SetText(GetText(_loot)); });
}

// Paired with OnEnable, so a disabled number is not rewritten and enabling it again does not
// connect it twice.
void FarmIndicator::OnDisable() {
    Localization::OnLanguageChanged().Disconnect(this);
}

void FarmIndicator::Update() {
    ShowProgress(InverseLerp(0, _data.LifeTime, _age));
    _age += Time::Delta();
    if (_age > _data.LifeTime) Assets::Release(this);
}

void FarmIndicator::ShowProgress(float progress) {
    RectTransform::Of(this)->SetAnchoredPosition(_initialScreenPoint + Vec2(0, _data.Height * progress));
    const float faded = Clamp01(_alphaAnimationCurve.Evaluate(progress));
    // The curve gives how far it has faded: 0 keeps the full alpha, 0.6 leaves 0.8 of it, 1 leaves
    // none. The clamp keeps the root's argument from going negative.
    _counter->SetColor(_data.Color.WithAlpha(_data.Color.a * std::sqrt(1 - faded * faded)));
}
