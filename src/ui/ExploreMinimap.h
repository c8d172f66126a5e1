#pragma once

#include <vector>

#include "ui/GameUI.h"
#include "ui/MapPlacement.h"
#include "ui/MapRaster.h"

namespace lumora {

class MapGround;
struct MapLocation;

/// The small north-up map around the owner. Its picture is drawn a few times a second and slides in between.
class ExploreMinimap final : public UiConcern {
public:
    explicit ExploreMinimap(GameUI& ui);

    void Update(float seconds) override;

private:
    struct Marker {
        Vec3 position;
        int requiredLevel;
        Color color;
        Widget& root;
        Image& disc;
    };

    /// What a picture shows.
    struct Drawing {
        Vec3 center{0};
        float halfRange = 0;  // metres from the middle of the view to its side
        int routeRevision = 0;

        bool operator==(const Drawing&) const = default;
    };

    void BuildCaptions();
    void AddMarker(const MapLocation& location);
    void UpdatePicture(Vec3 center, float halfRange, bool due);
    void UpdateMarkers(const MapView& view, float halfRange);
    void ShowScale(int meters, float unitsPerMeter);

    GameUI& ui_;
    const MapGround& ground_;
    Button& panel_;
    Widget& view_;
    Image& terrain_;
    Handle<Image> arrow_;
    Handle<Image> scaleBar_;
    Handle<Label> scaleText_;

    MapRaster raster_;
    engine::TexturePtr texture_;
    Drawing drawn_;
    float sinceRedraw_ = 0;  // seconds

    std::vector<Marker> markers_;
    MinimapMarkerLayout layout_{0};
    MapView markedView_;  // of the frame before
};

}  // namespace lumora
