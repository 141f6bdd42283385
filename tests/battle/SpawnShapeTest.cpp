/*
 * Reads four kinds of formation from one YAML template and checks the places they give out. A
 * component carries the shapes so that the normal template loading fills them, and each place is
 * then compared with a point given as radius and angle.
 */
#include "battle/spawn/SpawnShape.h"

#include "engine/resources/Templates.h"
#include "support/EngineTest.h"

struct Formations : Component {
    // These names are the keys that the template below uses for its shapes.
    void Describe(Fields& fields) override {
        fields("circle", circle)("pairs", pairs)("rings", rings)("points", points);
    }

    SpawnCircle circle;
    SpawnCirclePositions pairs;
    SpawnCircleWithRadiuses rings;
    SpawnWithResializablePoints points;
};

namespace {

void ExpectAt(const SpawnShape& shape, int place, float radius, float degrees) {
    const Vec2 expected = radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    EXPECT_LT(glm::distance(shape.GetPosition(place), expected), 1e-3f) << "place " << place << " at " << degrees;
}

TEST_F(EngineTest, FormationsLayOutTheirPlaces) {
    Templates::Register<Formations>();
    const Formations* shapes = Instantiate(R"(
components:
  Formations:
    circle: {degrees: 180, resolution: 0.025, radius: 2, defaultRotation: 1.5708}
    pairs: {positions: [30], radius: 1, xzOffsets: [0.5]}
    rings: {positionsCountOnRadius: [2, 3], radiuses: [1, 2], degrees: 60, defaultRotation: 90, maxPositions: 5}
    points: {positions: [[1, 0], [0, 3]]}
)")
                                   ->GetComponent<Formations>();

    // 180 * 0.025 = 4.5 gives 4 steps of 45 degrees. The rotation of 1.5708 is in radians, a
    // quarter turn, so place 1 is at 90 + 45 = 135.
    EXPECT_EQ(shapes->circle.MaxSteps(), 4) << "4.5 rounds to even";
    ExpectAt(shapes->circle, 1, 2, 135);
    // One listed angle makes two places: 30 degrees at radius 1 + 0.5, and the opposite side, 30 +
    // 180 = 210, at the plain radius.
    EXPECT_EQ(shapes->pairs.MaxSteps(), 2);
    ExpectAt(shapes->pairs, 0, 1.5f, 30);
    ExpectAt(shapes->pairs, 1, 1, 210);
    ExpectAt(shapes->rings, 0, 1, 105);
    ExpectAt(shapes->rings, 1, 1, 75);
    ExpectAt(shapes->rings, 2, 2, 100);
    // The rings hold 2 + 3 places numbered from 0, so 5 is one past the last and still gets a
    // position, whereas the list of points throws.
    ExpectAt(shapes->rings, 5, 2, 70);
    ExpectAt(shapes->points, 1, 3, 90);
    EXPECT_THROW(shapes->points.GetPosition(2), std::out_of_range);
}

}  // namespace
