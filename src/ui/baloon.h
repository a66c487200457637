#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/widgets/layout.h"

namespace velunar {

class Dimmer;

/// A modal panel that grows over a dimmed screen. From `open` until it is destroyed, which is after its
/// closing animation, it is in a registry that the back key and the player consult.
///
/// The closed callback also runs when the balloon goes down with its screen, in the middle of that screen's
/// destruction. Wrap a callback that reaches a screen, or any other node, in `engine::whileAlive`.
class IBaloon : public engine::Layout {
public:
    using Callback = std::function<void()>;

    static bool isInstanceActive(const IBaloon* baloon);
    static int getActiveInstancesCount();
    static void closeLastBaloon();
    static void traceInstancesNames();

    /// Null if every open balloon is off stage or on a hidden screen.
    static IBaloon* newestShown();

    ~IBaloon() override;

    /// This part only registers the balloon. The background is set before.
    virtual void open(const engine::Size& size, engine::Layout* content);
    virtual void close() = 0;
    virtual void setBackground(const std::string& picture) = 0;
    virtual void setBackground(engine::Layout* layout) = 0;

    void setStartOpenCallback(Callback callback) { _start_open_func = std::move(callback); }
    void setOpenedCallback(Callback callback) { _opened_func = std::move(callback); }
    void setStartCloseCallback(Callback callback) { _start_close_func = std::move(callback); }
    void setClosedCallback(Callback callback) { _closed_func = std::move(callback); }

protected:
    /// Takes the visible size and adds the dimmer.
    void coverScreen();

    /// Announces the closing, shrinks `body` away and removes the balloon. `body` is null if it never opened.
    void shrinkAway(engine::Node* body);

    /// Any of these may be empty: call them through `engine::notify`.
    Callback _start_open_func;
    Callback _opened_func;
    Callback _start_close_func;
    Callback _closed_func;

    Dimmer* _dimmer = nullptr;

private:
    /// Oldest first.
    static std::list<IBaloon*>& _instances_stack();
};

}  // namespace velunar
