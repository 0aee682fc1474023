#pragma once
// The lessons of one chapter as a table: picture, number and title, a check mark for a
// completed lesson, an arrow, and for some lessons a preview button that shows the lesson's
// result fetched from the content server. A row opens the lesson player; the top bar's
// picture back button goes home. The table appears once the cross-fade into the scene ends.

#include <string>

#include "engine/nodes/Scene.h"
#include "engine/render/HeldPictures.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableViewDataSource.h"
#include "engine/widgets/TableViewDelegate.h"
#include "navigation/ListLayout.h"

namespace engine {
class TableView;
}

namespace navigation {

class SceanList : public engine::Scene, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    /// Lessons at or beyond this one bring the list back scrolled towards them.
    static constexpr int kFirstScrolledLesson = 7;
    /// The lesson returned from comes to lie this many rows below the top.
    static constexpr int kRowsAboveReturnedLesson = 3;

    static SceanList* create();
    bool init() override;
    ~SceanList() override;
    void transitionFinished() override;

    std::size_t rowCount(engine::TableView* table) override;
    engine::Size rowSize(engine::TableView* table) override;
    engine::TableViewCell* rowAt(engine::TableView* table, std::size_t index) override;
    void rowTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void rowPressed(engine::TableView* table, engine::TableViewCell* cell) override;
    void rowLeftView(engine::TableView* table, std::size_t index) override;

    /// The preview button's handler: only a lifted finger counts.
    void previewTouched(engine::Button* button, engine::Button::TouchEventType type);

    nlohmann::json appState() const override;

private:
    void loadSheets();
    void addTable();
    void addPicture(engine::Node* cell, int lesson);
    void addTitle(engine::Node* cell, int lesson);
    void addSeparator(engine::Node* cell);
    void addPreviewButton(engine::Node* cell, int lesson);
    void addArrowAndCheckMark(engine::Node* cell, int lesson);
    void hideTableAndBar();
    bool keyPressed(const std::string& key);
    void chooseRow(int by);
    /// The row the keys choose first: the lesson the learner came back from, or the first.
    int firstChoice(int rows) const;
    void prepareRow(int row);
    void scrollToChosenRow(engine::TableView* table) const;
    void addChosenMark(engine::Node* cell);
    engine::TableView* shownTable() const;

    ListLayout _layout;
    std::string _listSheet;
    int _chapter = 0;
    int _chosenRow = -1;  // the row Up and Down have chosen; -1: none yet
    // The pictures of the one lesson the learner is about to open (the row chosen or pressed
    // last), decoded ahead; a row's go when another is chosen or it scrolls out of view.
    engine::HeldPictures _preparedPictures;
    int _preparedRow = -1;
};

}  // namespace navigation
