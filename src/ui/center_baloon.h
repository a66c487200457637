#pragma once

#include "ui/baloon.h"

namespace velunar {

/// A balloon in the middle of the screen. It takes every touch, and only `close` closes it.
class CenterBaloon : public IBaloon {
public:
    static constexpr double kOpenSeconds = 0.6;

    /// Above everything that a screen has.
    static constexpr int kZ = 11;

    static CenterBaloon* create() { return engine::makeAndInit<CenterBaloon>(); }

    virtual bool init();

    /// `content` appears once the background has grown.
    void open(const engine::Size& size, engine::Layout* content) override;
    void close() override { shrinkAway(_frame); }

    /// The picture keeps its own size.
    void setBackground(const std::string& picture) override;
    void setBackground(engine::Layout* layout) override;

private:
    engine::Layout* _frame = nullptr;
};

}  // namespace velunar
