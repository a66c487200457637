/*
 * Checks the lifetime rules of reference-counted objects: who keeps them alive, and what can reach
 * them during and after destruction.
 */
#include "engine/base/ref.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Witness : Ref {
    ~Witness() override { onDestroyed(); }
    bool init(bool succeeds) { return succeeds; }
    void count(int step) { total += step; }

    std::function<void()> onDestroyed = [] {};
    int total = 0;
};

TEST(RefTest, AMadeObjectLivesToTheEndOfTheFrameUnlessTaken) {
    const WeakPtr<Witness> loose = make<Witness>();
    const RefPtr<Witness> taken = makeAndInit<Witness>(true);
    EXPECT_EQ(makeAndInit<Witness>(false), nullptr);
    EXPECT_TRUE(loose);

    // Drops the frame's own hold, leaving `taken` with the single reference.
    releaseFrameObjects();
    EXPECT_FALSE(loose);
    EXPECT_EQ(taken->referenceCount(), 1);
}

TEST(RefTest, AnObjectBeingDestroyedIsOutOfReach) {
    RefPtr<Witness> owner = makeRef<Witness>();
    const auto count = whileAlive(owner.get(), &Witness::count);
    count(2);
    int destructions = 0;
    owner->onDestroyed = [&, self = owner.get()] {
        ++destructions;
        // The wrapped call does nothing once destruction has begun, so the total stays 2.
        count(1);
        EXPECT_EQ(self->total, 2);
        EXPECT_FALSE(WeakPtr<Witness>(self));
        // Taking and dropping a reference here must not destroy the object a second time.
        const RefPtr<Witness> fleeting = self;
    };
    owner = nullptr;
    EXPECT_EQ(destructions, 1);
}

TEST(RefTest, AWeakPointerIsNotFooledByAReusedAddress) {
    std::optional<Witness> place(std::in_place);
    const WeakPtr<Witness> weak = &*place;
    // Builds a second object in the storage of the first, so the address alone cannot tell them
    // apart.
    place.emplace();
    EXPECT_FALSE(weak);
}

}  // namespace
}  // namespace engine
