// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/cuttingplan.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

qint64 roomOf(qint64 piece, qint64 stock, qint64 kerf) { return std::min(piece + kerf, stock); }

qint64 offcutOf(const QList<qint64>& pieces, qint64 stock, qint64 kerf) {
    qint64 left = stock;
    for (qint64 piece : pieces)
        left -= piece + kerf;
    return std::max<qint64>(left, 0);
}

namespace {

// Pieces of one length, with the room each takes; longest first.
struct Group {
    qint64 piece = 0;
    qint64 room = 0;
    qint64 count = 0;
};

std::vector<Group> groupsOf(const CuttingProblem& problem) {
    std::map<qint64, qint64, std::greater<>> counts;
    for (qint64 piece : problem.pieces)
        ++counts[piece];
    std::vector<Group> groups;
    groups.reserve(counts.size());
    for (const auto& [piece, count] : counts)
        groups.push_back({piece, roomOf(piece, problem.stock, problem.kerf), count});
    return groups;
}

qint64 ceilDiv(qint64 a, qint64 b) { return a <= 0 ? 0 : (a + b - 1) / b; }

// L2 of the pieces still to cut, `left[g]` of each group. For each K from 0 up to half the stock
// (only the rooms themselves matter): J1 the pieces that leave less than K, J2 the other pieces of
// more than half the stock, J3 those from K to half; no two of J1 ∪ J2 share a stock length, and
// J3 fills at most what J2 leaves free.
// Room for the bound's sums, kept from call to call so that the search allocates nothing.
struct BoundScratch {
    std::vector<std::pair<qint64, qint64>> byRoom;
    std::vector<qint64> count;
    std::vector<qint64> room;
};

qint64 l2Bound(const std::vector<Group>& groups, const std::vector<qint64>& left, qint64 stock, BoundScratch& scratch) {
    // Counts and rooms of the pieces left, by room, longest first.
    std::vector<std::pair<qint64, qint64>>& byRoom = scratch.byRoom;
    byRoom.clear();
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (left[g] > 0) {
            if (!byRoom.empty() && byRoom.back().first == groups[g].room)
                byRoom.back().second += left[g];
            else
                byRoom.emplace_back(groups[g].room, left[g]);
        }
    const std::size_t n = byRoom.size();
    std::vector<qint64>& count = scratch.count;
    std::vector<qint64>& room = scratch.room;
    count.assign(n + 1, 0);
    room.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        count[i + 1] = count[i] + byRoom[i].second;
        room[i + 1] = room[i] + byRoom[i].first * byRoom[i].second;
    }
    // The first index whose room is at most `limit` (rooms fall with the index).
    auto firstAtMost = [&](qint64 limit) {
        return std::size_t(
            std::partition_point(byRoom.begin(), byRoom.end(), [&](const auto& r) { return r.first > limit; }) -
            byRoom.begin());
    };
    const std::size_t half = firstAtMost(stock / 2); // rooms above half the stock come before it
    qint64 best = 0;
    auto tryK = [&](qint64 k) {
        const std::size_t j1 = firstAtMost(stock - k); // [0, j1): J1
        const std::size_t j2 = std::max(j1, half);     // [j1, j2): J2
        const std::size_t j3 = firstAtMost(k - 1);     // [j2, j3): J3
        const qint64 big = count[j2];
        const qint64 j2Free = (count[j2] - count[j1]) * stock - (room[j2] - room[j1]);
        const qint64 j3Room = j3 > j2 ? room[j3] - room[j2] : 0;
        best = std::max(best, big + ceilDiv(j3Room - j2Free, stock));
    };
    tryK(0);
    for (std::size_t i = half; i < n; ++i)
        tryK(byRoom[i].first);
    return best;
}

CuttingPlan planOf(const std::vector<std::vector<qint64>>& stocks, const CuttingProblem& problem) {
    CuttingPlan plan;
    for (const std::vector<qint64>& pieces : stocks) {
        StockCut cut;
        cut.pieces = QList<qint64>(pieces.begin(), pieces.end());
        std::sort(cut.pieces.begin(), cut.pieces.end(), std::greater<>());
        cut.offcut = offcutOf(cut.pieces, problem.stock, problem.kerf);
        plan.stocks << cut;
    }
    return plan;
}

// The search's state: the pieces left of each group and the patterns of the stock lengths filled
// so far, as counts per group.
class PatternSearch {
public:
    PatternSearch(const CuttingProblem& problem, qint64 workBound, qint64 target, qint64 incumbent)
        : stock_(problem.stock), groups_(groupsOf(problem)), workBound_(workBound), target_(target), best_(incumbent) {
        left_.resize(groups_.size());
        for (std::size_t g = 0; g < groups_.size(); ++g)
            left_[g] = groups_[g].count;
    }

    void run() { next(); }

    bool improved() const { return !bestPatterns_.empty(); }
    bool exhausted() const { return !stopped_; }
    qint64 work() const { return work_; }

    std::vector<std::vector<qint64>> bestStocks() const {
        std::vector<std::vector<qint64>> stocks;
        for (const std::vector<qint64>& pattern : bestPatterns_) {
            std::vector<qint64> pieces;
            for (std::size_t g = 0; g < groups_.size(); ++g)
                pieces.insert(pieces.end(), std::size_t(pattern[g]), groups_[g].piece);
            stocks.push_back(std::move(pieces));
        }
        return stocks;
    }

private:
    bool done() const { return stopped_ || best_ <= target_; }

    // Opens the next stock length with the longest piece left. The stock lengths filled so far
    // are patterns_[0, depth_); their rows are kept for reuse, so that the search allocates
    // nothing once it is as deep as it goes.
    void next() {
        if (done())
            return;
        std::size_t first = 0;
        while (first < groups_.size() && left_[first] == 0)
            ++first;
        const qint64 used = qint64(depth_);
        if (first == groups_.size()) {
            if (used < best_) {
                best_ = used;
                bestPatterns_.assign(patterns_.begin(), patterns_.begin() + qsizetype(depth_));
            }
            return;
        }
        if (used + l2Bound(groups_, left_, stock_, scratch_) >= best_)
            return;
        if (patterns_.size() == depth_)
            patterns_.emplace_back();
        patterns_[depth_].assign(groups_.size(), 0);
        patterns_[depth_][first] = 1;
        --left_[first];
        fill(first, stock_ - groups_[first].room);
        ++left_[first];
    }

    // Chooses how many pieces of group g and after go into the open stock length's `room`.
    void fill(std::size_t g, qint64 room) {
        if (done())
            return;
        if (++work_ > workBound_) {
            stopped_ = true;
            return;
        }
        if (g == groups_.size()) {
            // Only patterns that leave no room for one more piece: any other is beaten by one that
            // adds it.
            for (std::size_t k = 0; k < groups_.size(); ++k)
                if (left_[k] > 0 && groups_[k].room <= room)
                    return;
            ++depth_;
            next();
            --depth_;
            return;
        }
        const qint64 most = std::min(left_[g], room / groups_[g].room);
        for (qint64 take = most; take >= 0 && !done(); --take) {
            left_[g] -= take;
            patterns_[depth_][g] += take;
            fill(g + 1, room - take * groups_[g].room);
            patterns_[depth_][g] -= take;
            left_[g] += take;
        }
    }

    qint64 stock_;
    std::vector<Group> groups_;
    qint64 workBound_;
    qint64 target_;
    qint64 best_;
    std::vector<qint64> left_;
    std::vector<std::vector<qint64>> patterns_;
    std::size_t depth_ = 0;
    BoundScratch scratch_;
    std::vector<std::vector<qint64>> bestPatterns_;
    qint64 work_ = 0;
    bool stopped_ = false;
};

} // namespace

qint64 continuousBound(const CuttingProblem& problem) {
    qint64 room = 0;
    for (qint64 piece : problem.pieces)
        room += roomOf(piece, problem.stock, problem.kerf);
    return ceilDiv(room, problem.stock);
}

qint64 martelloTothBound(const CuttingProblem& problem) {
    if (problem.pieces.isEmpty())
        return 0;
    const std::vector<Group> groups = groupsOf(problem);
    std::vector<qint64> left;
    left.reserve(groups.size());
    for (const Group& group : groups)
        left.push_back(group.count);
    BoundScratch scratch;
    return std::max(l2Bound(groups, left, problem.stock, scratch), continuousBound(problem));
}

CuttingPlan firstFitDecreasing(const CuttingProblem& problem) {
    QList<qint64> pieces = problem.pieces;
    std::sort(pieces.begin(), pieces.end(), std::greater<>());
    // What is free in each stock length, one leaf a stock length that may be opened (never more
    // than there are pieces), each inner node the most of its two: the first stock length a piece
    // fits is found in a descent, so that a floor of many joists is planned in n log n.
    std::size_t leaves = 1;
    while (leaves < std::size_t(pieces.size()))
        leaves <<= 1;
    std::vector<qint64> free(2 * leaves, 0);
    for (std::size_t i = 0; i < std::size_t(pieces.size()); ++i)
        free[leaves + i] = problem.stock;
    for (std::size_t node = leaves - 1; node >= 1; --node)
        free[node] = std::max(free[2 * node], free[2 * node + 1]);
    std::vector<std::vector<qint64>> stocks;
    for (qint64 piece : pieces) {
        const qint64 room = roomOf(piece, problem.stock, problem.kerf);
        std::size_t node = 1;
        while (node < leaves)
            node = free[2 * node] >= room ? 2 * node : 2 * node + 1;
        const std::size_t s = node - leaves;
        if (s >= stocks.size())
            stocks.resize(s + 1);
        stocks[s].push_back(piece);
        free[node] -= room;
        for (node /= 2; node >= 1; node /= 2)
            free[node] = std::max(free[2 * node], free[2 * node + 1]);
    }
    CuttingPlan plan = planOf(stocks, problem);
    plan.lowerBound = martelloTothBound(problem);
    plan.proven = qint64(plan.stocks.size()) == plan.lowerBound;
    return plan;
}

CuttingPlan minimumSlack(const CuttingProblem& problem, qint64 stepsPerStock) {
    const std::vector<Group> groups = groupsOf(problem);
    std::vector<qint64> left;
    left.reserve(groups.size());
    for (const Group& group : groups)
        left.push_back(group.count);
    std::vector<std::vector<qint64>> stocks;
    std::vector<qint64> take(groups.size(), 0), best(groups.size(), 0);
    std::size_t first = 0;
    for (;;) {
        while (first < groups.size() && left[first] == 0)
            ++first;
        if (first == groups.size())
            break;
        --left[first];
        // The pattern of the pieces left that fills what the longest leaves of the stock most.
        qint64 bestRoom = problem.stock - groups[first].room;
        std::fill(best.begin(), best.end(), 0);
        std::fill(take.begin(), take.end(), 0);
        qint64 steps = 0;
        std::function<void(std::size_t, qint64)> fill = [&](std::size_t g, qint64 room) {
            if (room < bestRoom) {
                bestRoom = room;
                best = take;
            }
            if (bestRoom == 0 || ++steps > stepsPerStock)
                return;
            for (std::size_t k = g; k < groups.size() && bestRoom > 0; ++k) {
                if (left[k] == take[k] || groups[k].room > room)
                    continue;
                ++take[k];
                fill(k, room - groups[k].room);
                --take[k];
            }
        };
        fill(first, problem.stock - groups[first].room);
        std::vector<qint64> pieces{groups[first].piece};
        for (std::size_t g = 0; g < groups.size(); ++g) {
            left[g] -= best[g];
            pieces.insert(pieces.end(), std::size_t(best[g]), groups[g].piece);
        }
        stocks.push_back(std::move(pieces));
    }
    CuttingPlan plan = planOf(stocks, problem);
    plan.lowerBound = martelloTothBound(problem);
    plan.proven = qint64(plan.stocks.size()) == plan.lowerBound;
    return plan;
}

CuttingPlan planCutting(const CuttingProblem& problem, qint64 workBound) {
    CuttingPlan plan = firstFitDecreasing(problem);
    if (plan.proven)
        return plan;
    // Filling each stock length as full as it goes often needs fewer than first fit; the better
    // of the two is the plan the search has to beat.
    if (plan.stocks.size() <= kFullestStockLengths) {
        const CuttingPlan fullest = minimumSlack(problem);
        if (fullest.stocks.size() < plan.stocks.size())
            plan = fullest;
    }
    if (plan.proven)
        return plan;
    // The search goes one level deeper for each stock length and each length of piece in it.
    if (plan.stocks.size() * (groupsOf(problem).size() + 1) > kSearchDepth)
        return plan;
    PatternSearch search(problem, workBound, plan.lowerBound, qint64(plan.stocks.size()));
    search.run();
    if (search.improved()) {
        const qint64 bound = plan.lowerBound;
        plan = planOf(search.bestStocks(), problem);
        plan.lowerBound = bound;
    }
    plan.work = search.work();
    plan.proven = qint64(plan.stocks.size()) == plan.lowerBound || search.exhausted();
    return plan;
}
