/*
 * Draws the hexagon puzzle of a visit and turns taps, buttons and keys into requests to rotate a
 * tile. The panel builds its widgets once, hidden, and afterwards only updates them from the
 * online view. Input ends in RotateMultiplayerHexCell, which calls the client's RotatePuzzle and
 * then refreshes; the refresh hands port and link masks to the tiles, and a tile rebuilds its mesh
 * on the next draw if something changed. The panel holds just the selection and the last shown
 * seed itself, while the board belongs to the view. Seven cells are assumed throughout, in texts,
 * digit keys and arrow arithmetic.
 */
#include "online/HexPuzzlePanel.h"

#include <fmt/format.h>

#include "core/Numbers.h"
#include "engine/input/Input.h"
#include "online/OnlinePageWidgets.h"
#include "online/ServiceAnswers.h"
#include "online/VisitHud.h"
#include "ui/GameUI.h"

namespace lumora {
namespace {

using engine::Key;

// Ratio of a regular hexagon's centre-to-side distance to its centre-to-corner distance, and of
// the row spacing to the pitch.
constexpr float Sin60 = 0.8660254f;
constexpr int SideCount = LocalHexPuzzle::DirectionCount;
// Six sides give 63, one bit for each side.
constexpr int AllSides = (1 << SideCount) - 1;

// Tile colours, before the graphic's own colour.
constexpr Color FillConnected{0.12f, 0.27f, 0.24f};
constexpr Color FillLoose{0.12f, 0.21f, 0.30f};
constexpr Color RingSelected{1.0f, 0.8f, 0.45f};
constexpr Color RingConnected{0.42f, 0.76f, 0.57f};
constexpr Color RingLoose{0.38f, 0.5f, 0.62f};
constexpr Color PortLinked{0.62f, 0.91f, 0.74f};
constexpr Color PortLoose{0.77f, 0.84f, 0.91f};
// PortLoose times 0.7, for instance 0.77 to 0.539. It is a separate colour because ports dim
// further than the ring, which uses Dimmed.
constexpr Color PortLooseDimmed{0.539f, 0.588f, 0.637f};
constexpr Color HubLoose{0.37f, 0.5f, 0.63f};
constexpr Color HubCore{0.08f, 0.15f, 0.22f};
constexpr float Dimmed = 0.78f;

constexpr Color LinkLit = ColorOf("91D9AF");
constexpr Color LinkLoose = ColorOf("839BAD");
constexpr Color Hurry = ColorOf("FFA88B");
constexpr Color CountColor = ColorOf("A4DDB9");
constexpr Color SelectionColor = ColorOf("FFD18B");

constexpr auto DefaultFooter = "Penjaga tetap bergerak.\nHijau menandai jalur dari sel pusat.";
constexpr auto KeyHint = "PC: 1–7 / panah pilih · R / Space putar · Q putar balik";
constexpr std::size_t FooterLength = 140;
constexpr float HurryFrom = 5;  // seconds

// Unit vector at an angle counted anticlockwise from the right with y up: 0 gives (1, 0), 90 gives
// (0, 1).
Vec2 Toward(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Darkens the colour channels and leaves alpha alone, so a dimmed ring does not turn translucent.
Color Scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// Eighteen wedges of 20 degrees close the circle; the step count and the angle must multiply to
// 360.
void AddDisc(engine::FlatMesh& mesh, Vec2 center, float radius, Color color) {
    constexpr int Steps = 18;
    for (int i = 0; i < Steps; ++i) {
        mesh.AddTriangle(center, center + Toward(20.f * i) * radius, center + Toward(20.f * (i + 1)) * radius, color);
    }
}

// The shift binds tighter than the mask, so this reads bit `side`: mask 5 has sides 0 and 2.
bool Has(int mask, int side) {
    return (mask >> side & 1) != 0;
}

}  // namespace

// One tile

void HexPuzzleGraphic::SetState(int portMask, int linkedMask, bool isConnected, bool isSelected, bool enabled) {
    // The masks are cut before the comparison, so stray higher bits can't force a rebuild. An
    // equal state returns early, which lets the panel call this on every refresh; a new one drops
    // the key that TileMesh checks.
    const State wanted{portMask & AllSides, linkedMask & AllSides, isConnected, isSelected, enabled};
    if (wanted == state_) return;
    state_ = wanted;
    builtFor_.reset();
}

// The mesh is cached under the rectangle and tint it was built for, since either can change
// without SetState. The returned reference shows new contents after a later rebuild.
const engine::FlatMesh& HexPuzzleGraphic::TileMesh() {
    const Rect rect = Frame().rect;
    const Color tint = ShownColor();
    if (!builtFor_ || builtFor_->first != rect || builtFor_->second != tint) Rebuild(rect, tint);
    return mesh_;
}

// The key is stored before the early return for tiny tiles, so such a tile keeps an empty mesh and
// is not rebuilt on every draw. Shapes are added from back to front: fill, ring, ports, hub.
void HexPuzzleGraphic::Rebuild(const Rect& rect, Color tint) {
    builtFor_ = {rect, tint};
    mesh_.vertices.clear();
    mesh_.indices.clear();
    // Distance from centre to corner with a margin of 2.5; a 100 by 100 tile gives 47.5. Hits uses
    // the same formula, so keep both in step.
    const float radius = std::min(rect.width, rect.height) / 2 - 2.5f;
    if (radius <= 2) return;

    const Vec2 c = rect.Center();
    const State& s = state_;
    const float ringWidth = s.selected ? 3.6f : 2.3f;
    // A thicker ring grows inward, so selecting a tile leaves its outline in place: 47.5 outside,
    // 43.9 inside.
    const float inner = radius - ringWidth;
    const float ringDim = s.interactable ? 1 : Dimmed;
    const Color fill = (s.connected ? FillConnected : FillLoose) * tint;
    const Color ringBase = s.selected ? RingSelected : s.connected ? RingConnected : RingLoose;
    const Color ring = Scaled(ringBase, ringDim) * tint;
    const Color linked = PortLinked * tint;
    const Color loose = (s.interactable ? PortLoose : PortLooseDimmed) * tint;
    const Color hub = (s.selected ? Scaled(RingSelected, ringDim) : s.connected ? PortLinked : HubLoose) * tint;

    // Corners lie at 30, 90, 150 degrees and so on. Step i therefore draws the edge facing 60 × (i
    // + 1), not side i, which is harmless as all six edges look alike.
    for (int i = 0; i < SideCount; ++i) {
        const Vec2 from = Toward(30.f + 60.f * i);
        const Vec2 to = Toward(90.f + 60.f * i);
        mesh_.AddTriangle(c, c + from * inner, c + to * inner, fill);
        mesh_.AddQuad(c + from * inner, c + from * radius, c + to * radius, c + to * inner, ring);
    }
    // Tip of a port arrow, just inside the side's midpoint: 47.5 × 0.866 - 2.7 is about 38.4.
    const float apex = radius * Sin60 - 2.7f;
    for (int side = 0; side < SideCount; ++side) {
        if (!Has(s.ports, side)) continue;
        const Color color = Has(s.connectedPorts, side) ? linked : loose;
        const Vec2 u = Toward(60.f * side);
        const Vec2 across(-u.y, u.x);
        // The pipe starts at 12, under the hub disc of radius 12.5 drawn later, so no gap shows.
        // It ends 1.7 beyond the arrow's base, which joins the two.
        const Vec2 start = c + u * 12.f;
        const Vec2 end = c + u * (apex - 3.8f);
        mesh_.AddQuad(start - across * 2.5f, end - across * 2.5f, end + across * 2.5f, start + across * 2.5f, color);
        const Vec2 base = c + u * (apex - 5.5f);
        mesh_.AddTriangle(base - across * 4.2f, c + u * apex, base + across * 4.2f, color);
    }
    AddDisc(mesh_, c, 12.5f, hub);
    // The smaller disc covers the middle of the hub and leaves a coloured rim 2 wide.
    AddDisc(mesh_, c, 10.5f, HubCore * tint);
}

void HexPuzzleGraphic::Draw(engine::Painter& painter) {
    const engine::FlatMesh& mesh = TileMesh();
    if (!mesh.indices.empty()) painter.Mesh(mesh);
}

// A point is inside if its projection on each of the six side directions stays within the
// centre-to-side distance plus 1. The tiles' boxes of 100 overlap at a pitch of 90, but this limit
// is about 42.1, below half the pitch, so one point can't hit two neighbours. NaN needs its own
// test, because every comparison with it is false and it would count as a hit.
bool HexPuzzleGraphic::Hits(Vec2 local, const Rect& rect) const {
    const float radius = std::min(rect.width, rect.height) / 2 - 2.5f;
    if (radius <= 0 || !std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    const Vec2 p = local - rect.Center();
    for (int i = 0; i < SideCount; ++i) {
        if (Dot(p, Toward(60.f * i)) > radius * Sin60 + 1) return false;
    }
    return true;
}

void HexPuzzleGraphic::OnClick(const engine::PointerEvent& event) {
    if (!state_.interactable || !RotateRequested) return;
    if (event.button == engine::MouseButton::Left) {
        RotateRequested(CellIndex, -1);
    } else if (event.button == engine::MouseButton::Right) {
        RotateRequested(CellIndex, +1);
    }
}

// The panel

HexPuzzlePanel::HexPuzzlePanel(GameUI& ui, VisitHud& hud) : ui_(ui), hud_(hud) {
    // The callbacks made here capture `this`, so the panel object must stay at its address for as
    // long as they can be called.
    BuildMultiplayerHexPuzzle();
}

// Turns the cell's slanted q, r coordinates into a position; a larger r lies lower. (1, 0) gives
// (90, 0) and (0, 1) gives about (45, -77.9), both 90 from the centre.
Vec2 HexPuzzlePanel::MultiplayerHexOffset(int cell) {
    const auto [q, r] = LocalHexPuzzle::GetCellCoordinate(cell);
    return {(q + r / 2.f) * HexPitch, -r * HexPitch * Sin60};
}

void HexPuzzlePanel::BuildMultiplayerHexPuzzle() {
    // The namespace is spelled out because the member function Panel() hides the free function of
    // that name.
    Image& panel = lumora::Panel(ui_.Root(), "Minigame ambil uang online", Anchor::Bottom, {0, 20}, {Width, Height},
                                 Palette::OnlineOverlay);
    panel_ = panel;
    const auto muted = [&](Widget& parent, std::string_view text, int size, const Rect& box) -> Label& {
        return ui_.Text(parent, text, size, box, Palette::UtilityMuted);
    };

    ui_.Text(panel, "SAMBUNGKAN JALUR", 24, {18, 12, 407, 35}, Palette::White, Bold);
    timer_ = Named(ui_.Text(panel, "20,0 dtk", 21, {437, 15, 125, 31}, Palette::Orange, Bold, Align::TopRight),
                   "Sisa waktu puzzle lokal");
    muted(panel, "Putar heksagon hingga semua jalur tersambung.", 17, {18, 52, 544, 28});

    Widget& board = Box(panel, "Papan heksagon lokal", {18, 86, 344, 270});
    for (int cell = 0; cell < LocalHexPuzzle::CellCount; ++cell) {
        for (int side = 0; side < SideCount; ++side) {
            const int neighbour = LocalHexPuzzle::GetNeighbor(cell, side);
            // A pair is taken only from its lower cell, so cells 0 and 3 get one bar instead of
            // two.
            if (neighbour <= cell) continue;
            const Vec2 from = MultiplayerHexOffset(cell);
            const Vec2 to = MultiplayerHexOffset(neighbour);
            // The bar sits midway between two centres and is turned along the line joining them.
            // Its length of 15 spans the gap of about 7.7 between the tiles' sides.
            Image& bar = Passive(At<Image>(board, fmt::format("Sambungan hex {}-{}", cell + 1, neighbour + 1),
                                           Anchor::Center, (from + to) / 2.f, {15, 5}));
            bar.rotation = Degrees(std::atan2(to.y - from.y, to.x - from.x));
            bar.color = LinkLit;
            links_.push_back({cell, neighbour, side, bar});
        }
    }
    for (int cell = 0; cell < LocalHexPuzzle::CellCount; ++cell) {
        auto& tile = At<HexPuzzleGraphic>(board, fmt::format("Heksagon puzzle {}", cell + 1), Anchor::Center,
                                          MultiplayerHexOffset(cell), {100, 100});
        tile.CellIndex = cell;
        tile.RotateRequested = [this](int which, int steps) { RotateMultiplayerHexCell(which, steps); };
        Named(ui_.Text(tile, std::to_string(cell + 1), 16, {39, 38, 22, 23}, Palette::White, Bold, Align::Center),
              fmt::format("Nomor heksagon {}", cell + 1));
        cells_[cell] = tile;
    }

    Image& card = UtilityCard(panel, "Kontrol puzzle heksagon", {380, 86, 182, 270});
    ui_.Text(card, "TERSAMBUNG", 14, {16, 10, 150, 23}, Palette::UtilityMuted, Bold);
    progress_ = Named(ui_.Text(card, "1 / 7", 31, {16, 34, 150, 43}, CountColor, Bold), "Jumlah heksagon tersambung");
    state_ = Named(muted(card, "Hijau = tersambung.\nKetuk untuk putar.", 15, {16, 82, 150, 54}),
                   "Status hasil puzzle lokal");
    selected_ =
        Named(ui_.Text(card, "SEL 1 TERPILIH", 14, {16, 139, 150, 24}, SelectionColor, Bold), "Heksagon terpilih");
    // The selection is read when the button is pressed, so the same two buttons serve whichever
    // tile is selected then.
    const auto rotateButton = [&](std::string_view label, std::string name, float y, int steps) -> Button& {
        Button& button =
            Named(ui_.Btn(
                      card, label, {16, y, 150, 44}, [this, steps] { RotateMultiplayerHexCell(selection_, steps); },
                      Palette::ControlFace),
                  std::move(name));
        button.Caption()->fontSize = 16;
        FitValueText(*button.Caption(), 14);
        return button;
    };
    left_ = rotateButton("Putar kiri · Q", "Putar heksagon berlawanan jam", 168, +1);
    right_ = rotateButton("Putar kanan · R", "Putar heksagon searah jam", 216, -1);

    keys_ = Named(muted(panel, KeyHint, 14, {18, 363, 544, 25}), "Petunjuk kontrol puzzle");
    footer_ = muted(panel, DefaultFooter, 14, {18, 395, 337, 43});
    // Takes a pointer to a member of the actions and looks the callback up on each press, so one
    // that is set or replaced after the build is used. An unset one does nothing.
    const auto bottomButton = [&](std::string_view label, std::string name, const Rect& box, Color color,
                                  auto action) -> Button& {
        Button& button = Named(ui_.Btn(
                                   panel, label, box,
                                   [this, action] {
                                       if (const auto& act = hud_.Actions().*action) act();
                                   },
                                   color),
                               std::move(name));
        button.Caption()->fontSize = 17;
        return button;
    };
    // Shares its place with the footer text; RefreshTexts shows one or the other.
    retry_ = bottomButton("Coba kirim lagi", "Kirim ulang hasil puzzle lokal", {18, 395, 337, 44}, Palette::Orange,
                          &MultiplayerUiActions::RetryPuzzle);
    cancel_ = bottomButton("Batalkan · Esc", "Batalkan ambil uang online", {373, 395, 189, 44}, Palette::ControlFace,
                           &MultiplayerUiActions::CancelTheft);
    Hidden(panel);
}

bool HexPuzzlePanel::MultiplayerPuzzleActive() const {
    return hud_.View().LocalPuzzle.Active;
}

// Used both to refuse a rotation and to enable the tiles and buttons, so what looks usable matches
// what is accepted.
bool HexPuzzlePanel::CanRotateMultiplayerHex() const {
    const MultiplayerUiView& view = hud_.View();
    const LocalTheftUiState& puzzle = view.LocalPuzzle;
    return view.SignedIn && puzzle.Playing() && puzzle.Board && !puzzle.Board->IsSolved() &&
           puzzle.RemainingSeconds > 0;
}

// Invalid or refused requests leave the selection alone too. Only the sign of `steps` counts: +3
// asks for one step, as +1 does.
void HexPuzzlePanel::RotateMultiplayerHexCell(int cell, int steps) {
    if (steps == 0 || cell < 0 || cell >= LocalHexPuzzle::CellCount || !CanRotateMultiplayerHex()) return;
    selection_ = cell;
    if (const auto& rotate = hud_.Actions().RotatePuzzle) rotate(cell, steps > 0 ? 1 : -1);
    RefreshMultiplayerHexPuzzle();
}

void HexPuzzlePanel::RefreshMultiplayerHexPuzzle() {
    const LocalTheftUiState& puzzle = hud_.View().LocalPuzzle;
    // Forgetting the seed makes the next board count as new even if it has the same seed, so the
    // selection starts again at cell 0. The widgets keep their last contents.
    if (!puzzle.Board) {
        shownSeed_.reset();
        return;
    }
    const LocalHexPuzzle& board = *puzzle.Board;
    if (shownSeed_ != board.Seed()) {
        shownSeed_ = board.Seed();
        selection_ = 0;
    }

    const bool rotatable = CanRotateMultiplayerHex();
    for (int cell = 0; cell < LocalHexPuzzle::CellCount; ++cell) {
        int linked = 0;
        for (int side = 0; side < SideCount; ++side) {
            const int neighbour = LocalHexPuzzle::GetNeighbor(cell, side);
            // A side is drawn as linked only if this cell is connected and both facing ports are
            // open. Side 0 open here and side 3 open on the neighbour set bit 0.
            if (neighbour != LocalHexPuzzle::NoCell && board.IsConnected(cell) && board.HasPort(cell, side) &&
                board.HasPort(neighbour, LocalHexPuzzle::OppositeDirection(side))) {
                linked |= 1 << side;
            }
        }
        cells_[cell]->SetState(board.GetPorts(cell), linked, board.IsConnected(cell), cell == selection_, rotatable);
    }
    // A bar is visible only while both ports that meet there are open; its colour follows the
    // first cell alone.
    for (const HexUiLink& link : links_) {
        link.image->SetActive(board.HasPort(link.first, link.direction) &&
                              board.HasPort(link.second, LocalHexPuzzle::OppositeDirection(link.direction)));
        link.image->color = board.IsConnected(link.first) ? LinkLit : LinkLoose;
    }
    progress_->SetText(fmt::format("{} / 7", board.ConnectedCellCount()));
    selected_->SetText(fmt::format("SEL {} TERPILIH", selection_ + 1));
    RefreshTexts(puzzle, rotatable);
}

void HexPuzzlePanel::RefreshTexts(const LocalTheftUiState& puzzle, bool rotatable) {
    const MultiplayerUiView& view = hud_.View();
    const float remaining = std::max(0.f, puzzle.RemainingSeconds);
    // Submitting takes precedence over a waiting retry, and that over the clock; the status text
    // below keeps the same order.
    if (puzzle.Submitting) {
        timer_->SetText("Validasi…");
    } else if (puzzle.RetryAvailable) {
        timer_->SetText("Hasil siap");
    } else {
        timer_->SetText(DecimalNumber(remaining, 1) + " dtk");
    }
    // Playing() is asked as well, so a low remaining time alone does not switch to the hurry
    // colour.
    timer_->color = puzzle.Playing() && puzzle.RemainingSeconds <= HurryFrom ? Hurry : Palette::Orange;

    if (puzzle.Submitting) {
        state_->SetText("Jalur lengkap.\nValidasi hasil…");
    } else if (puzzle.RetryAvailable) {
        state_->SetText("Hasil belum terkirim.\nCoba kirim ulang.");
    } else if (puzzle.RemainingSeconds <= 0) {
        state_->SetText("Waktu habis.\nTekan Batalkan.");
    } else {
        state_->SetText("Hijau = tersambung.\nKetuk untuk putar.");
    }

    if (ui_.ScreenControlsEnabled()) {
        keys_->SetText("Ketuk sel: putar kanan · tombol kiri: putar balik");
    } else {
        keys_->SetText(puzzle.RetryAvailable ? "Enter: kirim ulang · Esc: batalkan" : KeyHint);
    }

    SetEnabled(*left_, rotatable);
    SetEnabled(*right_, rotatable);
    retry_->SetActive(puzzle.RetryAvailable);
    // The button may be visible yet disabled: sending again also needs a sign-in, a configured
    // service and no submission under way.
    SetEnabled(*retry_, puzzle.RetryAvailable && !puzzle.Submitting && view.SignedIn && view.Configured);
    footer_->SetActive(!puzzle.RetryAvailable);
    if (puzzle.Submitting) {
        footer_->SetText("Menunggu konfirmasi hasil.\nPenjaga tetap bergerak.");
    } else {
        footer_->SetText(puzzle.Message.empty() ? DefaultFooter : CleanMultiplayerText(puzzle.Message, FooterLength));
    }
    // A result that is being submitted can't be cancelled; the Escape key follows the same rule.
    SetEnabled(*cancel_, puzzle.Active && !puzzle.Submitting);
}

bool HexPuzzlePanel::HandleMultiplayerPuzzleKeyboard(const engine::Input* keyboard) {
    const MultiplayerUiView& view = hud_.View();
    const MultiplayerUiActions& actions = hud_.Actions();
    // With no active puzzle or with a modal open, false leaves the keys to others. A missing
    // keyboard still returns true, as the puzzle keeps its claim.
    if (!view.LocalPuzzle.Active || ui_.ModalOpen()) return false;
    if (!keyboard) return true;
    const engine::Input& keys = *keyboard;

    if (keys.Pressed(Key::Escape)) {
        if (!view.LocalPuzzle.Submitting && actions.CancelTheft) actions.CancelTheft();
        // Escape is consumed even while submitting, when it cancels nothing.
        return true;
    }
    if ((keys.Pressed(Key::Enter) || keys.Pressed(Key::KeypadEnter)) && view.LocalPuzzle.RetryAvailable &&
        actions.RetryPuzzle) {
        actions.RetryPuzzle();
    }
    // Selection keys are ignored as well once the board can't be turned, but the puzzle still owns
    // the keyboard.
    if (!CanRotateMultiplayerHex()) return true;

    // The index is the cell, so key 1 selects cell 0. The list needs an entry for each cell.
    constexpr std::array Digits{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                Key::Digit5, Key::Digit6, Key::Digit7};
    for (int cell = 0; cell < LocalHexPuzzle::CellCount; ++cell) {
        if (keys.Pressed(Digits[cell])) selection_ = cell;
    }
    // Adding 6 steps back without going negative: 0 becomes 6, whereas (0 - 1) % 7 would be -1.
    if (keys.Pressed(Key::LeftArrow)) selection_ = (selection_ + 6) % 7;
    if (keys.Pressed(Key::RightArrow)) selection_ = (selection_ + 1) % 7;
    if (keys.Pressed(Key::UpArrow)) selection_ = 0;
    // Down cycles through cells 1 to 6 and skips 0, which Up selects: 0 goes to 1, 5 to 6, 6 to 1.
    if (keys.Pressed(Key::DownArrow)) selection_ = selection_ % 6 + 1;

    // Rotation comes after the selection keys, so pressing 3 and R in the same frame turns cell 2.
    // Shift reverses R and Space.
    if (keys.Pressed(Key::Q)) RotateMultiplayerHexCell(selection_, +1);
    if (keys.Pressed(Key::R) || keys.Pressed(Key::Space)) {
        RotateMultiplayerHexCell(selection_, keys.ShiftHeld() ? +1 : -1);
    }
    // Shows a selection moved without a rotation.
    RefreshMultiplayerHexPuzzle();
    return true;
}

}  // namespace lumora
