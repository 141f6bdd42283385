// The first scene: it brings in the game scene and shows start-up's progress until that is done.
#pragma once

#include "core/loading/ILoader.h"
#include "foundation/scene/Singleton.h"

class Image;
class Label;

// The bar, and a hint that changes now and then.
class LoaderView : public Component {
public:
    float Amount() const;
    void Fill(float value);

private:
    void Describe(Fields& fields) override;
    void Awake() override { Fill(0); }
    void Update() override;

    Ref<Image> _filler;
    Ref<Label> _message;
    std::vector<std::string> _messagesVariants;
    float _updateMessageInterval = 3;
    float _timer = 0;
};

class Loader : public Singleton<Loader>, public ILoader {
public:
    static constexpr float FILL_VALUE_AFTER_LOAD_SCENE = 0.2f;
    // How long the full bar stays before the battle shows.
    static constexpr double FULL_BAR_SECONDS = 0.3;

    Routine Load(ILoading* target, float progress) override;
    Routine Close() override;

private:
    void Describe(Fields& fields) override { fields("view", _view); }
    void Start() override { StartRoutine(LoadGameScene()); }
    Routine LoadGameScene();

    Ref<LoaderView> _view;
};
