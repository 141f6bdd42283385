/*
 * Takes a star rating through three sections of which one is active at a time: rating, feedback
 * and closing. Five stars go straight to SendRate with an empty comment, while fewer pass through
 * the feedback field first. SendRate records that the player was asked and reports the rating.
 */
#include "ui/prompts/RateUsWindow.h"

#include "core/G.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/settings/Settings.h"
#include "core/state/PlayerProgress.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/platform/Application.h"
#include "services/analytics/DirectAnalytics.h"
#include "services/pacing/RateUsTimer.h"

namespace {
constexpr int BEST_RATING = 5;
}

void RateUsStars::Describe(Fields& fields) {
    fields("stars", _stars);
}

void RateUsStars::Awake() {
    int count = 0;
    // The count is captured by value as it grows, so the first star sets 1 and the fifth sets 5.
    for (Button* star : _stars) star->OnClick.Connect(this, [this, stars = ++count] { Set(stars); });
}

void RateUsStars::Set(int stars) {
    _currentStars = stars;
    int index = 0;
    // Set(3) makes the stars at 0, 1 and 2 opaque and the rest transparent. Only the alpha
    // changes; the objects stay active.
    for (Button* star : _stars) star->GetComponent<Image>()->SetAlpha(index++ < stars ? 1.0f : 0.0f);
    // Raised last, so that listeners read the new number from CurrentStars.
    OnChanged();
}

void RateUsWindow::Describe(Fields& fields) {
    fields("stars", _stars)("feedbackField", _feedbackField);
    fields("ratingSection", _ratingSection)("closingSection", _closingSection)("feedbackSection", _feedbackSection);
    fields("rateButton", _rateButton)("feedbackSendButton", _feedbackSendButton);
    fields("endCloseButton", _endCloseButton)("topCloseButton", _topCloseButton);
}

void RateUsWindow::OnInit() {
    // A rating of zero cannot be sent: the button works only once a star is chosen.
    _stars->OnChanged.Connect(this, [this] { _rateButton->SetInteractable(_stars->CurrentStars() > 0); });
    _rateButton->OnClick.Connect(this, &RateUsWindow::OnRateButtonClick);
    _feedbackSendButton->OnClick.Connect(this, [this] { SendRate(_feedbackField->Text()); });
    _endCloseButton->OnClick.Connect(this, &RateUsWindow::OnCloseClick);
    _topCloseButton->OnClick.Connect(this, &RateUsWindow::OnCloseClick);
    ShowSection(_ratingSection);
}

void RateUsWindow::ShowSection(const SceneObject* section) {
    for (SceneObject* each : {_ratingSection, _closingSection, _feedbackSection}) each->SetActive(each == section);
}

void RateUsWindow::OnRateButtonClick() {
    _ratedStars = _stars->CurrentStars();
    if (_ratedStars == BEST_RATING) return SendRate("");
    ShowSection(_feedbackSection);
    _feedbackField->SetText("");
}

void RateUsWindow::OnCloseClick() {
    Close();
    // Both close buttons come here, so the timer is tried whether or not a rating was sent.
    G::GetSession()->GetRateUsTimer()->TrySetTimer();
}

void RateUsWindow::SendRate(const std::string& comment) {
    ShowSection(_closingSection);
    Save::Progress().SetWasAskReview(true);
    const std::string rating = std::to_string(_ratedStars) + " Stars";
    DirectAnalytics::Report("RateUs", {{rating, comment}});
    // For 3 stars and the comment ok, both reports use the key "3 Stars"; the first carries ok,
    // this one Comment: "ok".
    DirectAnalytics::ReportToService("RateUs", {{rating, "Comment: \"" + comment + "\""}});
    Application::OpenUrl(Settings::STORE_URL());
}
