#pragma once
// The collection of one-sentence tips: every collected tip with its number in a list, and a bar
// at the bottom that tells how many of all the tips have been collected. Opening the scene
// collects the first tip. The back button leads home.

#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/widgets/TableViewDataSource.h"
#include "engine/widgets/TableViewDelegate.h"
#include "rewards/TipsLayout.h"

namespace rewards {

class SceanTips : public engine::Scene, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static SceanTips* create();
    bool init() override;
    ~SceanTips() override;

    std::size_t rowCount(engine::TableView* table) override;
    engine::Size rowSize(engine::TableView* table) override;
    engine::TableViewCell* rowAt(engine::TableView* table, std::size_t index) override;
    /// Rows only show their tips; a tap does nothing.
    void rowTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    nlohmann::json appState() const override;

private:
    struct Row {
        int number;  ///< the tip's 1-based place in the tips list
        std::string text;
    };

    void collectRows();
    void addList();
    void addSummaryBar();

    TipsLayout _layout;
    std::vector<Row> _rows;
    int _collected = 0;
};

}  // namespace rewards
