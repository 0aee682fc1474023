#pragma once
// The entry to the quiz: it loads the question bank of the interface language and shows one
// tile per category, with its number of questions, and the tiles of the wrong-answer book, the
// random quiz and (in Chinese) the three interview sets. The bank is read on a worker thread
// from the moment the scene is made; the tiles come without their numbers when it is not there
// yet, and get them when it arrives.

#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "navigation/KeyFocus.h"
#include "quiz/BankReader.h"
#include "quiz/MenuLayout.h"

namespace engine {
class Sprite;
}

namespace quiz {

class SceanShuaTi : public engine::Scene {
public:
    /// Tile i (1-based, in menu order) is tagged i + 10.
    static constexpr int kFirstTileTag = 11;

    /// What a tile opens.
    enum class Opens { Category, Book, RandomQuiz, InterviewSet };

    /// One tile: its caption, the number it shows (blue tiles only) and what it opens.
    struct Tile {
        std::string caption;
        int count = 0;
        bool yellow = false;
        Opens opens = Opens::Category;
        int number = 0;  ///< the category or the interview set it opens
    };

    static SceanShuaTi* create();
    bool init() override;
    ~SceanShuaTi() override;

    /// Builds the tiles' names, adds the tiles, with their counts once the bank has been read,
    /// and starts listening.
    void initDataAndUI();

private:
    /// Takes the bank read so far, waiting for the rest: stores it for the scenes opened from
    /// here and shows the counts. Nothing when it has been taken already.
    void takeBank();
    void takeBankWhenRead();
    void showCounts();
    std::string countText(const Tile& tile) const;
    void addTitleLines();
    void addTile(std::size_t index);
    void addTileLabels(engine::Sprite* tile, const Tile& data) const;
    void touchEnded(engine::Vec2 location);
    bool keyPressed(const std::string& key);
    void backTouched();
    void open(const Tile& tile);

    MenuLayout _layout;
    std::string _sheet;
    std::vector<Tile> _tiles;
    navigation::KeyFocus _focus;
    std::optional<BankReader> _bank;
};

}  // namespace quiz
