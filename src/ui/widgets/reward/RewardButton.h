// A button that offers a video: it waits until the ad layer can serve one, and tells its owner whether it was watched.
#pragma once

#include <string>

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;

class RewardButton : public Component {
public:
    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    // Called with true for a reward and false for a failure. A video that the player skips gives no answer.
    void SetHandler(std::function<void(bool)> handler) { _rewardCallback = std::move(handler); }

    // Shows the button and waits for an ad. Call it each time that the offer is made.
    virtual void Begin();
    // Still waiting.
    bool IsBegin() const { return _isBegin; }

protected:
    void Describe(Fields& fields) override;
    void OnDisable() override { _isBegin = false; }

    virtual void Init() {}
    virtual void OnRewardLoaded() {}
    // A click has earned its reward, and the owner is about to hear of it.
    virtual void OnClickHandler() {}

private:
    void Awake() override;
    Routine WaitForAd();
    void ClickHandler();
    void Answer(bool isRewarded);

    Ref<Button> _button;
    Ref<SceneObject> _takeMessage;
    Ref<SceneObject> _loadingMessage;
    Ref<Image> _statusIcon;
    Sprite _loadingSprite;
    Sprite _readySprite;
    std::string _placement = "non";

    std::function<void(bool)> _rewardCallback;
    RoutineHandle _beginRoutine;
    bool _isBegin = false;
};
