#include "engine/base/ref.h"

#include <vector>

#include "engine/base/immortal.h"

namespace engine {
namespace {

std::vector<RefPtr<Ref>>& frameObjects() {
    static Immortal<std::vector<RefPtr<Ref>>> objects;
    return *objects;
}

// The count of an object under destruction: so low that references taken meanwhile cannot delete it again.
constexpr int kDying = -(1 << 30);

}  // namespace

Ref::~Ref() = default;

void Ref::release() const {
    if (--count_ == 0) {
        count_ = kDying;
        lifeline_.reset();
        delete this;
    }
}

std::weak_ptr<void> Ref::lifeline() const {
    if (!lifeline_ && count_ > 0) {
        lifeline_ = std::make_shared<char>();
    }
    return lifeline_;
}

void keepUntilFrameEnd(RefPtr<Ref> object) {
    frameObjects().push_back(std::move(object));
}

void releaseFrameObjects() {
    // Destructors may make further objects.
    while (!frameObjects().empty()) {
        std::exchange(frameObjects(), {});
    }
}

}  // namespace engine
