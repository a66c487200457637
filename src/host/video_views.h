#pragma once

#include <map>

#include "engine/media/video_player.h"
#include "host/host_class.h"

namespace host {

/// Videos above the scene, which the application steers by index. An unknown index does nothing.
class VideoViews : HostClass {
public:
    VideoViews();
    ~VideoViews();

    /// Puts a full-screen view back in its rectangle and tells the application; false if there is none.
    bool leaveFullScreen();

private:
    struct View {
        engine::RefPtr<engine::VideoPlayer> player;
        /// In points, so that it follows the scene when the window is resized.
        engine::Rect rect;
        bool isFullScreen = false;

        void layOut() const;
    };

    void defineLayout();
    void definePlayback();

    /// Defines a method whose first argument is an index, from a function that takes the view instead.
    template <typename Result, typename... Arguments>
    void defineOnView(const char* name, Result (*function)(View&, Arguments...));

    int create();
    void remove(int index);

    std::map<int, View> views_;
    int nextIndex_ = 0;
};

}  // namespace host
