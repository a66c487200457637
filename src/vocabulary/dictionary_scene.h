#pragma once

#include "ui/sliding_scene.h"
#include "vocabulary/dictionary_word.h"

namespace velunar {

/// The user's saved words, in two columns. A row speaks its word, or opens the word's card.
class VelunarDictionaryScene : public SlidingScene {
public:
    bool init() override;

protected:
    void onClose() override;

private:
    void addTrainingButton();
    void showDictionary();
    void showEmptyDictionary();
    engine::Node* createRow(const DictionaryWord& word, engine::Size size);
    void openCard(engine::Node* row, const std::string& word);
};

}  // namespace velunar
