// The steps of the tutorial. Each knows when its moment has come, opens its dialogue, and follows it up.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "foundation/records/Enums.h"

enum class CameraTypeEnum;
class TutorialBaseWindow;

class ITutorialHandler : public Tracked {
public:
    std::string DefaultDialog = "DialogSoldier";

    virtual EnumDialogEvent DialogType() const = 0;
    virtual void Start() = 0;
    virtual bool ShouldFire() const = 0;
    virtual void Fire() = 0;
    virtual bool ShouldEnd() const = 0;
    virtual void End() = 0;
};

// Cuts to a close-up for the dialogue, and back at the end.
class BaseTutorialHandler : public ITutorialHandler {
public:
    void Start() override { _isRunning = false; }
    void Fire() override;
    bool ShouldEnd() const override { return !_isRunning; }
    void End() override;

protected:
    virtual TutorialBaseWindow* GetTutorialWindow() const = 0;
    void BeginRunning();
    TutorialBaseWindow* OpenDialogue();

private:
    bool _isRunning = false;
    CameraTypeEnum _previousCamera{};
};

// Keeps quiet for the first seconds of a run, while the remote values arrive.
class BaseABTestTutorialHandler : public BaseTutorialHandler {
public:
    void Start() override;
    bool ShouldFire() const final;

private:
    virtual bool IsDue() const = 0;

    double _forceStartTime = 0;
};

// No dialogue to speak of: once the boss has landed, it leaves the hint to tap.
class BeginTutorialHandler : public BaseTutorialHandler {
    EnumDialogEvent DialogType() const override { return EnumDialogEvent::BEGINING; }
    bool ShouldFire() const override { return true; }
    void Fire() override;
    TutorialBaseWindow* GetTutorialWindow() const override;
    Routine OpenOnceLanded();
};

class HireTutorialHandler : public BaseABTestTutorialHandler {
    EnumDialogEvent DialogType() const override { return EnumDialogEvent::HIRE; }
    bool IsDue() const override;
    TutorialBaseWindow* GetTutorialWindow() const override;
    void End() override;
};

class ChallengeTutorialHandler : public BaseABTestTutorialHandler {
    EnumDialogEvent DialogType() const override { return EnumDialogEvent::CHALLENGE; }
    bool IsDue() const override;
    TutorialBaseWindow* GetTutorialWindow() const override;
    // Leaves the camera to the run that must follow.
    void End() override;
};

class BankTutorialHandler : public BaseABTestTutorialHandler {
    EnumDialogEvent DialogType() const override { return EnumDialogEvent::BANK; }
    bool IsDue() const override;
    TutorialBaseWindow* GetTutorialWindow() const override;
};

class MergeTutorialHandler : public BaseABTestTutorialHandler {
    EnumDialogEvent DialogType() const override { return EnumDialogEvent::MERGE; }
    bool IsDue() const override;
    TutorialBaseWindow* GetTutorialWindow() const override;
    // Leads the player to the city, which brings its own camera.
    void End() override;
};

class AirstrikeBonusTutorialHandler : public BaseABTestTutorialHandler {
    EnumDialogEvent DialogType() const override { return EnumDialogEvent::AIRSTRIKE; }
    bool IsDue() const override;
    TutorialBaseWindow* GetTutorialWindow() const override;
};
