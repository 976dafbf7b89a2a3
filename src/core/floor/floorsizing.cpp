// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/floorsizing.h"

#include "sizing/joistsizer.h"
#include "tables/tableaxes.h"

#include <QHash>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A section at a height, with the weight it has there, kg/m; `height` indexes the sizing's
// heights. Candidates of equal weight are ranked by their members, then by height.
struct Candidate {
    double rank = std::numeric_limits<double>::infinity();
    double weight = 0;
    SectionChoice choice;
    int height = -1;

    bool found() const { return height >= 0; }
    bool operator<(const Candidate& other) const {
        if (rank != other.rank)
            return rank < other.rank;
        if (choice != other.choice)
            return choice < other.choice;
        return height < other.height;
    }
};

// Runs `work(i)` for i in [0, count) on up to `threads` threads.
template <typename Work> void runEach(qsizetype count, int threads, Work work) {
    const int workers =
        int(std::min<qsizetype>(count, threads > 0 ? threads : std::max(1, QThread::idealThreadCount())));
    std::atomic<qsizetype> next{0};
    auto run = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> pool;
    for (int w = 1; w < workers; ++w)
        pool.emplace_back(run);
    run();
    for (std::thread& worker : pool)
        worker.join();
}

// The sizers of every mark at every height it may take, and the lightest section of each.
class MarkSizers {
public:
    MarkSizers(const FloorDocument& floor, const FloorSizingRequest& request) : request_(request) {
        const qsizetype markCount = floor.marks.size();
        // Without heights each mark stands at its own; the heights are then those of the marks.
        for (const FloorMark& mark : floor.marks) {
            const double own = tableaxes::fieldValue(mark.form, Field::JoistHeight);
            if (request.heights.isEmpty() && !heights_.contains(own))
                heights_ << own;
        }
        if (!request.heights.isEmpty())
            heights_ = request.heights;

        marks_.resize(std::size_t(markCount));
        std::vector<std::pair<qsizetype, int>> places;
        for (qsizetype m = 0; m < markCount; ++m) {
            MarkSlots& mark = marks_[std::size_t(m)];
            const FormState& form = floor.marks[m].form;
            mark.area = floor.marks[m].count * tableaxes::fieldValue(form, Field::Span);
            mark.family = familyOf(form);
            mark.sizers.resize(std::size_t(heights_.size()));
            mark.forms.resize(std::size_t(heights_.size()));
            mark.lightest.resize(std::size_t(heights_.size()));
            for (int h = 0; h < int(heights_.size()); ++h) {
                if (request.heights.isEmpty() && heights_[h] != tableaxes::fieldValue(form, Field::JoistHeight))
                    continue;
                mark.forms[std::size_t(h)] = request.heights.isEmpty() ? form : markFormAt(form, heights_[h]);
                places.emplace_back(m, h);
            }
        }

        // The first mark at each height builds the tables that read neither span nor live load;
        // the marks after it that differ from it in those alone take them over.
        std::vector<qsizetype> firstAt(std::size_t(heights_.size()), -1);
        std::vector<std::pair<qsizetype, int>> firsts, others;
        for (const auto& slot : places) {
            qsizetype& first = firstAt[std::size_t(slot.second)];
            if (first < 0) {
                first = slot.first;
                firsts.push_back(slot);
            } else {
                others.push_back(slot);
            }
        }
        auto build = [&](const std::pair<qsizetype, int>& slot, const JoistSizer* like) {
            if (request_.cancel && request_.cancel->load())
                return;
            MarkSlots& mark = marks_[std::size_t(slot.first)];
            const std::size_t h = std::size_t(slot.second);
            std::optional<JoistSizer>& sizer = mark.sizers[h];
            if (like)
                sizer.emplace(mark.forms[h], *like);
            else
                sizer.emplace(mark.forms[h]);
            if (!sizer->inputsAccepted()) {
                mark.messages[h] = sizer->inputMessages();
                return;
            }
            const MarkSlots* owner = like ? &marks_[std::size_t(firstAt[h])] : nullptr;
            if (owner && owner->orders[h] && sizer->sharesTablesWith(*owner->sizers[h]))
                mark.orders[h] = owner->orders[h];
            else
                mark.orders[h] = std::make_shared<ChordOrder>(sizer->chordOrder(request_.catalogue));
            const JoistSizer::Lightest found = sizer->lightest(*mark.orders[h]);
            if (found.choice) {
                const double weight = sizer->weight(*found.choice);
                mark.lightest[h] = Candidate{JoistSizer::rankOf(weight), weight, *found.choice, slot.second};
            } else if (!sizer->blockingRule().isEmpty()) {
                mark.messages[h] = QStringList{sizer->blockingRule()};
            }
        };
        for (MarkSlots& mark : marks_) {
            mark.orders.resize(std::size_t(heights_.size()));
            mark.messages.resize(std::size_t(heights_.size()));
        }
        runEach(qsizetype(firsts.size()), request.threads,
                [&](qsizetype i) { build(firsts[std::size_t(i)], nullptr); });
        runEach(qsizetype(others.size()), request.threads, [&](qsizetype i) {
            const auto& slot = others[std::size_t(i)];
            const MarkSlots& owner = marks_[std::size_t(firstAt[std::size_t(slot.second)])];
            const std::optional<JoistSizer>& like = owner.sizers[std::size_t(slot.second)];
            build(slot, like && like->inputsAccepted() ? &*like : nullptr);
        });
        for (MarkSlots& mark : marks_)
            for (const Candidate& candidate : mark.lightest)
                if (candidate.found() && (!mark.best.found() || candidate < mark.best))
                    mark.best = candidate;
    }

    const QList<double>& heights() const { return heights_; }
    qsizetype markCount() const { return qsizetype(marks_.size()); }
    // The lightest section of the mark at any of its heights; not found when none passes.
    const Candidate& best(qsizetype mark) const { return marks_[std::size_t(mark)].best; }
    double area(qsizetype mark) const { return marks_[std::size_t(mark)].area; }
    const QString& family(qsizetype mark) const { return marks_[std::size_t(mark)].family; }
    const FormState& formAt(qsizetype mark, int height) const {
        return marks_[std::size_t(mark)].forms[std::size_t(height)];
    }
    // Why no section passes the mark: the messages of its first height that has any.
    QStringList messages(qsizetype mark) const {
        for (const QStringList& list : marks_[std::size_t(mark)].messages)
            if (!list.isEmpty())
                return list;
        return {};
    }
    JoistSizer* sizer(qsizetype mark, int height) {
        std::optional<JoistSizer>& sizer = marks_[std::size_t(mark)].sizers[std::size_t(height)];
        return sizer && sizer->inputsAccepted() ? &*sizer : nullptr;
    }
    const ChordOrder& order(qsizetype mark, int height) const {
        return *marks_[std::size_t(mark)].orders[std::size_t(height)];
    }
    bool passesAt(qsizetype mark, int height) const {
        return marks_[std::size_t(mark)].lightest[std::size_t(height)].found();
    }
    SizedSection describe(qsizetype mark, const Candidate& candidate) const {
        return marks_[std::size_t(mark)].sizers[std::size_t(candidate.height)]->describe(candidate.choice);
    }

private:
    // Marks share a type only when their joists agree in the web's angle and the steel grades.
    static QString familyOf(const FormState& form) {
        return QString::number(tableaxes::fieldValue(form, Field::DiagonalAngle), 'g', 17) + u'/' +
               QString::number(form.selection(List::BarSteel)) + u'/' +
               QString::number(form.selection(List::PlateSteel));
    }

    struct MarkSlots {
        double area = 0; // count × span, m
        QString family;
        std::vector<std::optional<JoistSizer>> sizers;
        std::vector<std::shared_ptr<ChordOrder>> orders;
        std::vector<FormState> forms;
        std::vector<QStringList> messages;
        std::vector<Candidate> lightest;
        Candidate best;
    };
    const FloorSizingRequest& request_;
    QList<double> heights_;
    std::vector<MarkSlots> marks_;
};

// The lightest assignment of at most K types to the marks, by branch and bound over which marks
// share a type. A group of marks costs the steel of the lightest section that passes all of them
// at a height they may all take (Σ count × span × kg/m); a group grows only dearer, and no mark
// costs less than its own lightest section, so a partial assignment costs at least its groups
// and the lightest sections of the marks still to come.
class TypeSearch {
public:
    TypeSearch(MarkSizers& sizers, const QList<qsizetype>& marks, const FloorSizingRequest& request)
        : sizers_(sizers), marks_(marks), request_(request) {
        // The dearest marks first: they fix the costs early and prune the most.
        std::sort(marks_.begin(), marks_.end(), [&](qsizetype a, qsizetype b) {
            const double ca = freeCost(a), cb = freeCost(b);
            return ca != cb ? ca > cb : a < b;
        });
        rest_.resize(std::size_t(marks_.size()) + 1, 0);
        for (qsizetype i = marks_.size() - 1; i >= 0; --i)
            rest_[std::size_t(i)] = rest_[std::size_t(i) + 1] + freeCost(marks_[i]);
    }

    struct Group {
        QList<qsizetype> members; // marks, ascending
        Candidate type;
        double cost = 0;
    };

    void run() {
        std::vector<Group> groups;
        descend(0, groups, 0);
    }

    bool found() const { return !best_.empty(); }
    const std::vector<Group>& best() const { return best_; }
    double bestCost() const { return bestCost_; }
    bool proven() const { return !stopped_; }
    qint64 sizings() const { return sizings_; }
    qint64 branches() const { return branches_; }

private:
    double freeCost(qsizetype mark) const { return sizers_.area(mark) * sizers_.best(mark).weight; }

    // The lightest type that passes every member; not found when there is none.
    Candidate lightestFor(const QList<qsizetype>& members) {
        QByteArray key;
        for (qsizetype m : members)
            key += QByteArray::number(m) + ',';
        const auto known = memo_.constFind(key);
        if (known != memo_.cend())
            return *known;
        Candidate best;
        if (members.size() == 1) {
            best = sizers_.best(members[0]);
        } else {
            const QString& family = sizers_.family(members[0]);
            bool sameFamily = true;
            for (qsizetype m : members)
                sameFamily = sameFamily && sizers_.family(m) == family;
            for (int h = 0; sameFamily && h < int(sizers_.heights().size()); ++h) {
                bool everyPasses = true;
                for (qsizetype m : members)
                    everyPasses = everyPasses && sizers_.passesAt(m, h);
                if (!everyPasses)
                    continue;
                if (mustStop()) {
                    stopped_ = true;
                    return Candidate{};
                }
                ++sizings_;
                JoistSizer* first = sizers_.sizer(members[0], h);
                first->demandAlsoOf([&](const SectionChoice& choice) {
                    for (qsizetype i = 1; i < members.size(); ++i)
                        if (!sizers_.sizer(members[i], h)->passes(choice))
                            return false;
                    return true;
                });
                const JoistSizer::Lightest found = first->lightest(sizers_.order(members[0], h));
                first->demandAlsoOf(nullptr);
                if (found.choice) {
                    const double weight = first->weight(*found.choice);
                    const Candidate candidate{JoistSizer::rankOf(weight), weight, *found.choice, h};
                    if (!best.found() || candidate < best)
                        best = candidate;
                }
            }
        }
        memo_.insert(key, best);
        return best;
    }

    // Past the work bound the search ends with the best it has found; with none yet it goes on
    // to its first assignment, for at most as much work again and that assignment's searches.
    bool mustStop() const {
        if (request_.cancel && request_.cancel->load())
            return true;
        const bool past = sizings_ >= request_.mostSizings || branches_ >= request_.mostBranches;
        // A first assignment takes at most a search for each mark and group it may join.
        const qint64 firstDive = qint64(marks_.size()) * request_.types;
        const bool farPast = sizings_ >= 2 * request_.mostSizings + firstDive || branches_ >= 2 * request_.mostBranches;
        return past && (found() || farPast);
    }

    double groupCost(const QList<qsizetype>& members, const Candidate& type) const {
        double area = 0;
        for (qsizetype m : members)
            area += sizers_.area(m);
        return area * type.weight;
    }

    void descend(qsizetype next, std::vector<Group>& groups, double cost) {
        if (stopped_)
            return;
        ++branches_;
        if (mustStop()) {
            stopped_ = true;
            return;
        }
        if (next == marks_.size()) {
            if (cost < bestCost_) {
                bestCost_ = cost;
                best_ = groups;
            }
            return;
        }
        const qsizetype mark = marks_[next];
        // Each way on: into one of the groups so far, or a group of its own while fewer than K.
        struct Step {
            qsizetype group; // groups.size() for a new group
            Candidate type;
            double cost;
        };
        std::vector<Step> steps;
        for (qsizetype g = 0; g < qsizetype(groups.size()); ++g) {
            QList<qsizetype> members = groups[std::size_t(g)].members;
            members.insert(std::lower_bound(members.begin(), members.end(), mark), mark);
            const Candidate type = lightestFor(members);
            if (stopped_)
                return;
            if (!type.found())
                continue;
            steps.push_back({g, type, cost - groups[std::size_t(g)].cost + groupCost(members, type)});
        }
        if (qsizetype(groups.size()) < request_.types)
            steps.push_back({qsizetype(groups.size()), sizers_.best(mark), cost + freeCost(mark)});
        std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.cost < b.cost; });
        for (const Step& step : steps) {
            if (step.cost + rest_[std::size_t(next) + 1] >= bestCost_)
                break;
            if (step.group == qsizetype(groups.size())) {
                groups.push_back({{mark}, step.type, freeCost(mark)});
                descend(next + 1, groups, step.cost);
                groups.pop_back();
            } else {
                Group saved = groups[std::size_t(step.group)];
                Group& grown = groups[std::size_t(step.group)];
                grown.members.insert(std::lower_bound(grown.members.begin(), grown.members.end(), mark), mark);
                grown.type = step.type;
                grown.cost = step.cost - (cost - saved.cost);
                descend(next + 1, groups, step.cost);
                groups[std::size_t(step.group)] = saved;
            }
            if (stopped_)
                return;
        }
    }

    MarkSizers& sizers_;
    QList<qsizetype> marks_;
    const FloorSizingRequest& request_;
    std::vector<double> rest_; // the lightest sections' cost of the marks from each place on
    QHash<QByteArray, Candidate> memo_;
    std::vector<Group> best_;
    double bestCost_ = std::numeric_limits<double>::infinity();
    bool stopped_ = false;
    qint64 sizings_ = 0;
    qint64 branches_ = 0;
};

} // namespace

FormState markFormAt(const FormState& form, double height) {
    FormState moved = form;
    const double shift = height - tableaxes::fieldValue(form, Field::JoistHeight);
    moved.text(Field::JoistHeight) = tableaxes::fieldText(height, Field::JoistHeight);
    moved.text(Field::FloorThickness) =
        tableaxes::fieldText(tableaxes::fieldValue(form, Field::FloorThickness) + shift, Field::FloorThickness);
    return moved;
}

FloorSizing sizeFloor(const FloorDocument& floor, const FloorSizingRequest& request) {
    MarkSizers sizers(floor, request);
    FloorSizing result;
    result.floor = floor;

    // Each sized mark's type: its own lightest, or the one the type search gives it.
    std::vector<Candidate> chosen(std::size_t(sizers.markCount()));
    QList<qsizetype> sizable;
    for (qsizetype m = 0; m < sizers.markCount(); ++m) {
        chosen[std::size_t(m)] = sizers.best(m);
        if (sizers.best(m).found())
            sizable << m;
    }
    auto distinctTypes = [&] {
        QList<std::pair<SectionChoice, int>> types;
        for (qsizetype m : sizable) {
            const std::pair<SectionChoice, int> type{chosen[std::size_t(m)].choice, chosen[std::size_t(m)].height};
            if (!types.contains(type))
                types << type;
        }
        return types;
    };
    if (request.types > 0 && distinctTypes().size() > request.types) {
        TypeSearch search(sizers, sizable, request);
        search.run();
        result.proven = search.proven();
        result.sizings = search.sizings();
        result.branches = search.branches();
        if (!search.found()) {
            result.feasible = false;
        } else {
            for (const TypeSearch::Group& group : search.best())
                for (qsizetype m : group.members)
                    chosen[std::size_t(m)] = group.type;
        }
    }

    if (request.cancel && request.cancel->load()) {
        result.cancelled = true;
        result.feasible = false;
        return result;
    }
    const QList<std::pair<SectionChoice, int>> types = distinctTypes();
    result.typeCount = result.feasible ? int(types.size()) : 0;
    for (qsizetype m = 0; m < sizers.markCount(); ++m) {
        const FloorMark& mark = floor.marks[m];
        SizedMark sized;
        sized.name = mark.name;
        sized.form = mark.form;
        const Candidate& candidate = chosen[std::size_t(m)];
        if (!candidate.found() || !result.feasible) {
            sized.messages = sizers.messages(m);
            result.marks << sized;
            continue;
        }
        sized.sized = true;
        sized.section = sizers.describe(m, candidate);
        sized.height = sizers.heights()[candidate.height];
        sized.form = sizers.formAt(m, candidate.height);
        candidate.choice.applyTo(sized.form);
        sized.type = int(types.indexOf(std::pair<SectionChoice, int>{candidate.choice, candidate.height}));
        result.steel += sizers.area(m) * sized.section.weight;
        result.floor.marks[m].form = sized.form;
        result.marks << sized;
    }
    return result;
}
