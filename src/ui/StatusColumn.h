#pragma once

#include <vector>

#include "ui/Distribution.h"
#include "ui/HudParts.h"

namespace lumora {

/// Cleanliness, security and trust with their danger levels, and the viral points, which open their own screen.
class EnvironmentPanel {
public:
    explicit EnvironmentPanel(GameUI& ui);

    Image& Face() const { return panel_; }
    void Refresh();

private:
    /// A figure, the word for its level and a bar in that level's colour.
    struct Gauge {
        Label& value;
        Label& level;
        Meter bar;

        void Show(std::string_view figure, std::string_view word, float share, Color color);
    };

    Gauge BuildScore(const char* label, float top);
    Gauge BuildViralBar();

    GameUI& ui_;
    Image& panel_;
    std::vector<Gauge> scores_;
    Label& danger_;
    Button& viralButton_;
    Gauge viral_;
};

/// The panels under the wallet: environment, today's goal and the food risk. They shrink together so as to end above
/// whatever stands in the bottom left corner.
class StatusColumn final : public UiConcern {
public:
    explicit StatusColumn(GameUI& ui);

    void Refresh() override;
    void Update(float) override { Arrange(); }

private:
    void RefreshRisk();
    float BottomReserve() const;
    void Arrange();

    GameUI& ui_;
    EnvironmentPanel environment_;
    DistributionWidget goal_;
    Image& riskStrip_;
    Label& risk_;
};

}  // namespace lumora
