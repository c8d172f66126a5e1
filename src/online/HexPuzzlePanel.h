#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Painter.h"
#include "ui/Layout.h"

namespace lumora {

namespace engine {
class Input;
}
class GameUI;
class VisitHud;
struct LocalTheftUiState;

/// One tile of the theft puzzle: a hexagon with a corner on top, its pipes and the hub. A tap or a left click asks to
/// turn it clockwise on screen (-1), a right click anticlockwise (+1).
class HexPuzzleGraphic : public engine::Graphic {
public:
    HexPuzzleGraphic() { pointerTarget = true; }

    int CellIndex = 0;
    std::function<void(int cell, int steps)> RotateRequested;

    /// Masks are cut to six bits, bit d for side d, which faces 60° × d anticlockwise from the right.
    void SetState(int portMask, int linkedMask, bool isConnected, bool isSelected, bool enabled);
    int PortMask() const { return state_.ports; }
    bool Selected() const { return state_.selected; }
    bool Connected() const { return state_.connected; }
    bool Interactable() const { return state_.interactable; }

    /// As it is drawn at the widget's present size.
    const engine::FlatMesh& TileMesh();

    bool TakesPresses() const override { return true; }
    bool Hits(Vec2 local, const Rect& rect) const override;
    void OnClick(const engine::PointerEvent& event) override;

protected:
    void Draw(engine::Painter& painter) override;

private:
    struct State {
        int ports = 0;
        int connectedPorts = 0;
        bool connected = false;
        bool selected = false;
        bool interactable = true;
        bool operator==(const State&) const = default;
    };

    void Rebuild(const Rect& rect, Color tint);

    State state_;
    engine::FlatMesh mesh_;
    std::optional<std::pair<Rect, Color>> builtFor_;  // none: the state changed since
};

/// The panel on which the visitor plays the theft puzzle: seven tiles laid out like the cells, the links between them,
/// the count of joined cells, the rotate buttons, the clock and the way out. It reads the puzzle in the online view and
/// changes it only through the client's actions.
class HexPuzzlePanel {
public:
    static constexpr float Width = 580;
    static constexpr float Height = 450;
    static constexpr float HexPitch = 90;  ///< Between the centres of neighbouring cells.

    HexPuzzlePanel(GameUI& ui, VisitHud& hud);

    /// From the board's centre, y up.
    static Vec2 MultiplayerHexOffset(int cell);

    Image& Panel() const { return *panel_; }
    bool Visible() const { return panel_ && panel_->ActiveSelf(); }
    void SetVisible(bool visible) { panel_->SetActive(visible); }

    /// Copies the board into the tiles and the texts. Cheap when nothing changed.
    void RefreshMultiplayerHexPuzzle();
    /// Signed in, with a board that is being played, unsolved, with time left.
    bool CanRotateMultiplayerHex() const;
    /// Selects the cell and asks the client to turn it one step in the direction of `steps`.
    void RotateMultiplayerHexCell(int cell, int steps);
    /// Once a frame during a visit. True while the puzzle owns the keyboard.
    bool HandleMultiplayerPuzzleKeyboard(const engine::Input* keyboard);

    bool MultiplayerPuzzleActive() const;
    int MultiplayerHexSelectedCell() const { return selection_; }
    HexPuzzleGraphic& Tile(int cell) const { return *cells_[cell]; }

private:
    struct HexUiLink {
        int first;
        int second;     ///< Always greater than `first`.
        int direction;  ///< The side of `first` that faces `second`.
        Handle<Image> image;
    };

    void BuildMultiplayerHexPuzzle();
    void RefreshTexts(const LocalTheftUiState& puzzle, bool rotatable);

    GameUI& ui_;
    VisitHud& hud_;
    Handle<Image> panel_;
    std::array<Handle<HexPuzzleGraphic>, 7> cells_;
    std::vector<HexUiLink> links_;
    Handle<Label> timer_, progress_, state_, selected_, keys_, footer_;
    Handle<Button> left_, right_, retry_, cancel_;
    std::optional<std::int32_t> shownSeed_;  // of the board last shown; none after a refresh without one
    int selection_ = 0;
};

}  // namespace lumora
