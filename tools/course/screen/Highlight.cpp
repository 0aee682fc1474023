/*
 * Rings the canvas regions named in state "highlight"; names with no marked region are skipped, so
 * this must run after the painters that mark them.
 */
#include "Highlight.h"

#include "Json.h"
#include "Palette.h"

namespace screens {

void paintHighlights(ScreenCanvas& canvas, const nlohmann::json& state) {
    const Painter& painter = canvas.painter();
    for (const std::string& name : json::texts(state, "highlight")) {
        const Box box = canvas.find(name);
        if (box.empty()) continue;
        // The solid ring sits 4 pixels outside the region, with a wider translucent halo 3 pixels
        // further out.
        const Box ring = box.inset(-4);
        painter.strokeRound(ring.inset(-3), 10, 6, palette::kRing.withAlpha(0.25));
        painter.strokeRound(ring, 7, 2.5, palette::kRing);
    }
}

}  // namespace screens
