#pragma once

#include <string>
#include <vector>

#include "ui/attached_baloon.h"
#include "vocabulary/word_info.h"

namespace engine {
class ScrollView;
}

namespace velunar {

/// The card that tells what a word means. Its small form is a bubble beside the word; its big form fills the
/// screen with speakers, meanings and video examples.
///
/// Create it, set it up, add it to a layer, and then open it in either form. It looks the word up by itself,
/// and closes if that fails.
class WordInfoBaloon : public AttachedToNodeBaloon {
public:
    /// A speaker as the big form lists it.
    struct Dictor {
        engine::RefPtr<engine::Layout> item;
        engine::RefPtr<engine::Sprite> face;
        std::string audio_url;
    };

    static WordInfoBaloon* create(engine::Node* anchorNode, const WordQueryParams& params) {
        return engine::makeAndInit<WordInfoBaloon>(anchorNode, params);
    }

    using AttachedToNodeBaloon::init;
    virtual bool init(engine::Node* anchorNode, const WordQueryParams& params);

    /// Of the big form; the small one always has the button.
    void needShowAddToDictButton(bool shows) { _need_show_add_button = shows; }

    /// By default the word goes to the server's dictionary, and no other is consulted.
    void setupCustomAddToDictFunction(AddWordFunction add) { _add_to_dict_function = std::move(add); }
    void setupCustomCheckWordInDictFunction(CheckWordFunction check) {
        _check_word_in_dict_function = std::move(check);
    }

    /// Called when the add button is tapped, whatever comes of it.
    void setupAddedWordCallback(Callback callback) { _added_word_callback = std::move(callback); }

    void openSmallBaloon();
    void openBigBaloon();
    void close() override;

private:
    // Both forms.

    void startDownload(bool big);
    void takeWordInfo(WordInfo info, bool big);

    /// The content waits for the opening animation and for the lookup, whichever ends last.
    void showContentIfReady(bool big);

    /// Stretches the empty body to a new size and place, which it then takes for good.
    void growBody(engine::Size size, engine::Vec2 anchorPoint, engine::Vec2 position, Callback onGrown);

    /// Holds the add button, or the note that the word is in the dictionary.
    engine::Layout* createAddToDictButton(const engine::Size& size);
    void addWord();
    void markWordAdded();

    // The small form.

    void showSmallBaloonContent();
    engine::Layout* createSmallContent();
    engine::Widget* createSpeakerButton();
    engine::Widget* createOtherMeaningsLink();

    /// Plays the speakers in turn.
    void speaker(engine::Widget* sender, engine::TouchPhase phase);

    // The big form.

    void morphBaloonToBig();
    void showBigBaloonContent();
    void addCloseButton(engine::Node& parent);
    engine::Layout* createTranslationLayout(const engine::Size& size);
    engine::Layout* createDictorsLayout(const engine::Size& size);
    engine::Layout* createVideoExamplesLayout(const engine::Size& size) const;
    engine::Layout* createMeaningsLayout(const engine::Size& size) const;

    void addDictor(const Speaker& voice, float side);
    void playNextDictor();

    /// Plays the current speaker and highlights it in place of the previous one.
    void dictorAction();
    void scrollToCurrentDictor();

    WordInfo _word_info;
    WordQueryParams _query_params;
    bool _need_show_add_button = true;
    AddWordFunction _add_to_dict_function;
    CheckWordFunction _check_word_in_dict_function;
    Callback _added_word_callback;
    engine::Size _small_size{300, 200};
    engine::Size _big_size{1000, 600};

    bool _opened = false;
    bool _loaded = false;
    bool _closing = false;

    /// That of the form on show: an addition that was begun in the small form may end in the big one.
    engine::WeakPtr<engine::Layout> _add_control;

    std::vector<Dictor> _dictors;
    engine::ScrollView* _dictors_scroll = nullptr;
    /// The next to play: of all speakers in the small form, of `_dictors` in the big one.
    std::size_t _current_dictor = 0;
    std::size_t _previous_dictor = 0;
};

}  // namespace velunar
