// The stars over each piece of the merge board or the hangar.
#pragma once

#include <map>

#include "ui/framework/Window.h"

class BoardPiece;
class TierView;

class BaseTierViewWindow : public ParameterlessWindow {
public:
    void Init(const std::vector<BoardPiece*>& pieces);
    void AddClicker(const BoardPiece* piece);
    void RemoveClicker(const BoardPiece* piece);
    void IncMergerTier(const BoardPiece* piece);
    void HideTierViewFor(const BoardPiece* piece);
    void ShowTierViewFor(const BoardPiece* piece);

private:
    void Describe(Fields& fields) override;
    TierView& ViewOf(const BoardPiece* piece) const;

    Template<TierView> _tierViewPrefab;
    // By the id of the piece's object.
    std::map<uint64_t, Ref<TierView>> _views;
};

class TierViewWindow : public BaseTierViewWindow {};
class TankTierViewWindow : public BaseTierViewWindow {};
