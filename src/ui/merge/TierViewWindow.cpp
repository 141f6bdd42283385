/*
 * Keeps one star view per piece, keyed by the id of the piece's object. AddClicker creates the
 * view, sets its tier without feedback and points it at the piece to follow. Raising, hiding and
 * showing find the view by the same id, so the piece must have been added first.
 */
#include "ui/merge/TierViewWindow.h"

#include "battle/merge/BoardPiece.h"
#include "foundation/pool/Assets.h"
#include "ui/merge/TierView.h"

void BaseTierViewWindow::Describe(Fields& fields) {
    fields("tierView", _tierViewPrefab);
}

void BaseTierViewWindow::Init(const std::vector<BoardPiece*>& pieces) {
    for (const BoardPiece* piece : pieces) AddClicker(piece);
}

void BaseTierViewWindow::AddClicker(const BoardPiece* piece) {
    Ref<TierView>& view = _views[piece->Object()->Id()];
    // Adding a piece twice keeps its first view.
    if (view) return;
    view = Assets::Create(_tierViewPrefab, Object()->Children().front());
    view->SetTier(piece->Tier(), false);
    view->SetTargetTransform(piece->Object());
    // A piece can also go without a merge: a purchase folds the weakest tanks into the others.
    piece->Object()->OnDestroyed.Connect(view.Get(), [label = view.Get()] { label->Object()->Destroy(); });
}

void BaseTierViewWindow::RemoveClicker(const BoardPiece* piece) {
    if (const auto entry = _views.extract(piece->Object()->Id())) entry.mapped()->Object()->Destroy();
}

TierView& BaseTierViewWindow::ViewOf(const BoardPiece* piece) const {
    // `at` throws std::out_of_range for a piece that was never added.
    return *_views.at(piece->Object()->Id());
}
void BaseTierViewWindow::IncMergerTier(const BoardPiece* piece) {
    ViewOf(piece).IncTier();
}
void BaseTierViewWindow::HideTierViewFor(const BoardPiece* piece) {
    ViewOf(piece).Hide();
}
void BaseTierViewWindow::ShowTierViewFor(const BoardPiece* piece) {
    ViewOf(piece).Show();
}
