#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "game/battle/spatial/QuadTree.h"
#include "game/battle/spatial/SmallestEnclosingCircle.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace externallib;
using namespace zublib::quadtree;
using testing::ElementsAre;

struct Item : engine::Object {
    QuadBounds place;
};

struct FollowingPayload : BasePayload<Item> {
    explicit FollowingPayload(Item* item) : BasePayload(item->place, item) {}
    void UpdateBounds() override { bounds = data->place; }
};

class SpatialTest : public tests::EngineTest {
protected:
    std::vector<Item*> Query(QuadBounds region, int limit = 0) const {
        std::vector<BasePayload<Item>*> payloads;
        tree_.Query(region, payloads, limit);
        std::vector<Item*> items;
        for (const auto* payload : payloads) items.push_back(payload->data);
        return items;
    }

    QuadTree<Item> tree_{{-100, -100, 200, 200}, {.quadrantCapacity = 5, .maxLevel = 6}};
    engine::RandomStream random_{7};
};

TEST_F(SpatialTest, QueriesAgreeWithBruteForceWhileItemsMoveAndLeave) {
    // Half units put many edges exactly on one another and on centre lines; some items lie outside the tree.
    const auto coordinate = [&](int reach) { return static_cast<float>(random_.Range(-2 * reach, 2 * reach)) / 2; };
    std::vector<Item> items(400);
    std::set<Item*> held;
    for (Item& item : items) {
        const int reach = held.size() % 4 == 0 ? 130 : 15;
        item.place = {coordinate(reach), coordinate(reach), 1, 1};
        tree_.Insert(std::make_unique<FollowingPayload>(&item));
        held.insert(&item);
    }

    for (int round = 0; round < 200; ++round) {
        for (Item& item : items) item.place.x += coordinate(1), item.place.y += coordinate(1);
        tree_.Update();
        tree_.Remove(&items[round]);
        held.erase(&items[round]);

        const float side = round % 2 == 0 ? 6 : 150;
        const QuadBounds region{coordinate(20) - side / 2, coordinate(20), side, side};
        std::vector<Item*> expected, traversed;
        for (Item* item : held)
            if (std::abs(item->place.Center().x - region.Center().x) < (side + 1) / 2 &&
                std::abs(item->place.Center().y - region.Center().y) < (side + 1) / 2)
                expected.push_back(item);
        tree_.Traverse(region, [&](const auto* payload) { return traversed.push_back(payload->data), true; });
        for (std::vector<Item*> found : {Query(region), traversed}) {
            std::ranges::sort(found);
            ASSERT_EQ(found, expected) << "round " << round;
        }
    }
    EXPECT_EQ(log_.Count("node not found"), 0);
    tree_.Remove(&items[0]);
    EXPECT_EQ(log_.Count("QuadTree remove: node not found."), 1);
}

TEST_F(SpatialTest, TheSixthItemSplitsALeafAndResultsKeepTheirOrder) {
    Item across, lowerRight, lowerLeft, upperLeft, upperRight, onTheLine;
    tree_.Insert({-0.5f, 5, 1, 1}, &across);
    tree_.Insert({5, -5, 1, 1}, &lowerRight);
    tree_.Insert({-5, -5, 1, 1}, &lowerLeft);
    tree_.Insert({-5, 5, 1, 1}, &upperLeft);
    tree_.Insert({5, 5, 1, 1}, &upperRight);
    EXPECT_EQ(tree_.countNodes_, 1);
    tree_.Insert({-1, 0, 1, 1}, &onTheLine);
    EXPECT_EQ(tree_.countNodes_, 5);

    const QuadBounds all{-10, -10, 20, 20};
    EXPECT_THAT(Query(all), ElementsAre(&upperRight, &onTheLine, &upperLeft, &lowerLeft, &lowerRight, &across));
    EXPECT_THAT(Query(all, 2), ElementsAre(&upperRight, &onTheLine));
    std::vector<Item*> visited;
    tree_.Traverse(all, [&](const auto* payload) { return visited.push_back(payload->data), visited.size() < 2; });
    EXPECT_THAT(visited, ElementsAre(&across, &upperRight));
    EXPECT_THAT(Query({5.5f, 5.5f, 0, 1}), ElementsAre());
}

/// Tries every circle through two or three of the points.
double SmallestRadius(const std::vector<Point>& points) {
    double best = 1e9;
    const auto consider = [&](Circle circle) {
        if (circle.IsValid() && Circle{circle.c, circle.r + 1e-9}.Contains(points)) best = std::min(best, circle.r);
    };
    for (const Point a : points) {
        for (const Point b : points) {
            consider(SmallestEnclosingCircle::MakeDiameter(a, b));
            for (const Point c : points) consider(SmallestEnclosingCircle::MakeCircumcircle(a, b, c));
        }
    }
    return best;
}

TEST_F(SpatialTest, EnclosingCircleAgreesWithBruteForce) {
    EXPECT_FALSE(SmallestEnclosingCircle::MakeCircle({}).IsValid());
    for (int round = 0; round < 300; ++round) {
        // A small grid gives duplicates, lines and squares.
        const int grid = round % 2 == 0 ? 4 : 1000;
        std::vector<Point> points(1 + round % 11);
        for (Point& point : points) point = {random_.Range(0, grid) * 0.1, random_.Range(0, grid) * 0.1};
        const Circle circle = SmallestEnclosingCircle::MakeCircle(points);
        ASSERT_NEAR(circle.r, SmallestRadius(points), 1e-7) << "round " << round;
        ASSERT_TRUE((Circle{circle.c, circle.r + 1e-9}.Contains(points))) << "round " << round;
    }
}

}  // namespace
