// The windows in which the commander speaks: one for each step of the tutorial.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "foundation/records/Enums.h"
#include "ui/framework/Window.h"

class Label;

// Named runs of lines, each of which stays until the player taps. The end of a run is the message "OnDialogueEnd".
class Flowchart : public Component, public PointerHandler {
public:
    void ExecuteBlock(std::string_view name);

private:
    struct Block {
        std::string name;
        // Terms.
        std::vector<std::string> lines;
        void Describe(Fields& fields) { fields("name", name)("lines", lines); }
    };

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override { _wasTapped = true; }
    Routine Say(std::vector<std::string> lines);

    std::vector<Block> _blocks;
    Ref<Label> _speech;
    // Set by a press and cleared by Say as it begins to listen, so a press from before does not
    // skip a line.
    bool _wasTapped = false;
};

// Needs a Flowchart on its own object, which BeginDialog looks up and whose end message comes back
// through OnMessage. A derived window supplies its Step, and overrides OnDialogueEnd if more than
// reporting and closing is to happen.
class TutorialBaseWindow : public ParameterlessWindow {
public:
    // The block that BeginDialog runs; another name must be set before that call.
    std::string DefaultDialog = "DialogSoldier";

    void BeginDialog();
    virtual void OnDialogueEnd();

    int ZOrder() const override { return -100; }

private:
    // Names the step in analytics: one called BANK reports tutorial_start_bank and
    // tutorial_end_bank.
    virtual EnumDialogEvent Step() const = 0;
    void OnMessage(std::string_view message) override;
    void Report(std::string_view prefix) const;
};

class TutorialBeginWindow : public TutorialBaseWindow {
    EnumDialogEvent Step() const override { return EnumDialogEvent::BEGINING; }
    // Opens the coins counter and the TutorialWindow before it closes.
    void OnDialogueEnd() override;
};

class TutorialHireWindow : public TutorialBaseWindow {
    EnumDialogEvent Step() const override { return EnumDialogEvent::HIRE; }
};

class TutorialChallengeWindow : public TutorialBaseWindow {
    EnumDialogEvent Step() const override { return EnumDialogEvent::CHALLENGE; }
    // Clears the saved challenge flag on destruction, so this happens even if the dialogue was
    // never read to its end.
    void OnDestroy() override;
};

class TutorialBankWindow : public TutorialBaseWindow {
    EnumDialogEvent Step() const override { return EnumDialogEvent::BANK; }
};

class TutorialMergeWindow : public TutorialBaseWindow {
    EnumDialogEvent Step() const override { return EnumDialogEvent::MERGE; }
};

class TutorialAirstrikeBonusWindow : public TutorialBaseWindow {
    EnumDialogEvent Step() const override { return EnumDialogEvent::AIRSTRIKE; }
};
