#pragma once

#include "ui/HudParts.h"

/// How far today's meals have got: the panel of today's goal, and the table of schools that it opens.
namespace lumora {

/// The open schools, summed up.
struct DistributionSummary {
    /// Schools that still miss portions.
    struct Waiting {
        int schools = 0;
        int portions = 0;
        int earliest = -1;  ///< The school that is due first; -1 for none.

        void Add(int school, int missing);
    };

    explicit DistributionSummary(const Simulation& sim);

    int active = 0;
    Waiting waiting;
    int severity = 0;  ///< The worst among them: 1 due soon, 2 urgent, 3 late.
    Waiting worst;     ///< Those of that severity.

    int Complete() const { return active - waiting.schools; }
};

/// The portions received, the most pressing deadline and the next step. It turns amber, then red, as schools wait.
class DistributionWidget {
public:
    explicit DistributionWidget(GameUI& ui);

    /// As tall as the advice needs.
    Button& Face() const { return panel_; }
    void Refresh();

private:
    GameUI& ui_;
    Button& panel_;
    Label& received_;
    Label& percent_;
    Label& schools_;
    Label& warning_;
    Meter coverage_;
    Label& mission_;
};

/// Does nothing unless a game is started and not paused.
void ShowDistributionDetails(GameUI& ui);

}  // namespace lumora
