/*
 * Wraps a subclass's single shape into the list the base class expects. If shapeIn gives no shape,
 * it returns an empty list with the subclass's warning.
 */
#include "engine/physics/box2dsingleshapefixture.h"

Box2DSingleShapeFixture::Box2DSingleShapeFixture(QObject* parent)
    : Box2DFixture(parent)
{
}

std::vector<std::unique_ptr<b2Shape>> Box2DSingleShapeFixture::createShapes(const Box2DWorld& world)
{
    std::vector<std::unique_ptr<b2Shape>> shapes;
    if (std::unique_ptr<b2Shape> shape = shapeIn(world))
        shapes.push_back(std::move(shape));
    else
        qWarning("%s", invalidShapeWarning());
    return shapes;
}
