// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizing/sizingcatalogue.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <vector>

namespace sizingsearch {
struct SpanFreeTables;
}

// The chord combinations of a member catalogue, lightest first by the least weight any of their
// web bars can give, with the web bars that pass the checks reading neither the span nor the live
// load: the order in which a search for the lightest section takes them. Built by a sizer, it
// serves every sizer that shares that sizer's tables (JoistSizer(form, like)).
class ChordOrder {
public:
    qsizetype size() const { return qsizetype(entries_.size()); }

private:
    friend class JoistSizer;
    struct Entry {
        double lowestRank;
        std::uint32_t chords;
        std::uint16_t webBars;
    };
    std::vector<Entry> entries_;
    std::shared_ptr<const sizingsearch::SpanFreeTables> tables_;
    SizingCatalogue catalogue_;
};
