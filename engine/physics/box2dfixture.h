#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantList>

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class Box2DBody;
class Box2DWorld;

// The material and collision filter of a body's shape, and the receiver of the
// world's contact signals. Subclasses describe the shape in pixels of the body's
// frame. Most shapes are one library fixture; a two-sided chain is two.
class Box2DFixture : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/physics/box2dbody.h")
    Q_PROPERTY(float density READ density WRITE setDensity NOTIFY densityChanged)
    Q_PROPERTY(float friction READ friction WRITE setFriction NOTIFY frictionChanged)
    Q_PROPERTY(float restitution READ restitution WRITE setRestitution NOTIFY restitutionChanged)
    Q_PROPERTY(bool sensor READ isSensor WRITE setSensor NOTIFY sensorChanged)
    Q_PROPERTY(CategoryFlags categories READ categories WRITE setCategories NOTIFY categoriesChanged)
    Q_PROPERTY(CategoryFlags collidesWith READ collidesWith WRITE setCollidesWith NOTIFY collidesWithChanged)
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex NOTIFY groupIndexChanged)

public:
    enum CategoryFlag {
        Category1 = 0x0001, Category2 = 0x0002, Category3 = 0x0004, Category4 = 0x0008,
        Category5 = 0x0010, Category6 = 0x0020, Category7 = 0x0040, Category8 = 0x0080,
        Category9 = 0x0100, Category10 = 0x0200, Category11 = 0x0400, Category12 = 0x0800,
        Category13 = 0x1000, Category14 = 0x2000, Category15 = 0x4000, Category16 = 0x8000,
        All = 0xFFFF, None = 0x0000
    };
    Q_DECLARE_FLAGS(CategoryFlags, CategoryFlag)
    Q_FLAG(CategoryFlags)

    explicit Box2DFixture(QObject* parent = nullptr);
    ~Box2DFixture() override;

    float density() const;
    void setDensity(float density);
    float friction() const { return m_fixtureDef.friction; }
    void setFriction(float friction);
    float restitution() const { return m_fixtureDef.restitution; }
    void setRestitution(float restitution);
    bool isSensor() const { return m_fixtureDef.isSensor; }
    void setSensor(bool sensor);
    CategoryFlags categories() const { return CategoryFlags(m_fixtureDef.filter.categoryBits); }
    void setCategories(CategoryFlags categories);
    CategoryFlags collidesWith() const { return CategoryFlags(m_fixtureDef.filter.maskBits); }
    void setCollidesWith(CategoryFlags mask);
    int groupIndex() const { return m_fixtureDef.filter.groupIndex; }
    void setGroupIndex(int index);

    void initialize(Box2DBody* body);
    void recreateFixture();
    // The body's library body is gone (world or body destroyed): drop the handles.
    void forgetPhysicsFixture();
    void detachFromBody() { m_body = nullptr; }
    const std::vector<b2Fixture*>& physicsFixtures() const { return m_fixtures; }
    Box2DWorld* world() const;

    // The fixture object of a library fixture.
    static Box2DFixture* of(b2Fixture* fixture)
    {
        return reinterpret_cast<Box2DFixture*>(fixture->GetUserData().pointer);
    }

    // Whether anything (a QML handler included) listens to contactChanged.
    bool hasContactChangedReceivers() const;
    // Whether anything listens to beginContact or endContact: the world records the
    // contacts of a pair only when one of its fixtures does.
    bool hasBeginEndReceivers() const;
    // False while no fixture anywhere has a receiver of contactChanged connected, so
    // that the world need not visit the fixtures of every touching contact.
    static bool anyContactChangedReceivers();
    // Changes whenever a fixture anywhere gains or loses a receiver of beginContact or
    // endContact, or library fixtures, so that a world asks its fixtures again only then.
    static quint64 beginEndGeneration();

    Q_INVOKABLE Box2DBody* getBody() const { return m_body; }

signals:
    void densityChanged();
    void frictionChanged();
    void restitutionChanged();
    void sensorChanged();
    void categoriesChanged();
    void collidesWithChanged();
    void groupIndexChanged();
    void beginContact(Box2DFixture* other, const QPointF& contactNormal);
    void endContact(Box2DFixture* other);
    void contactChanged(Box2DFixture* other);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

    // The library shapes of this fixture, in pixels converted by `world`; empty when
    // the parameters are invalid (the subclass says why).
    virtual std::vector<std::unique_ptr<b2Shape>> createShapes(const Box2DWorld& world) = 0;
    // A shape parameter changed: rebuild a live fixture.
    void shapeChanged();
    // The world whose scale converts the shape: the body's, or the default world
    // while the fixture has no body.
    const Box2DWorld& scaleWorld() const;
    static QList<QPointF> toPoints(const QVariantList& vertices);
    // Metres of each vertex, or empty with a warning when a vertex is out of the
    // library's bounds or "<type>: vertices are too close together".
    static std::vector<b2Vec2> toMeters(const Box2DWorld& world, const QList<QPointF>& points, const char* type);

private:
    void destroyPhysicsFixtures();
    void refreshReceivers() const;
    void applyFilter();
    float pixelsPerMeter() const;

    std::vector<b2Fixture*> m_fixtures;
    // Whether contactChanged, beginContact and endContact have receivers, asked once
    // after each change of the connections: the world asks for every touching
    // contact on every step.
    mutable bool m_receiversKnown = false;
    mutable bool m_hasContactChangedReceivers = false;
    mutable bool m_hasBeginEndReceivers = false;
    b2FixtureDef m_fixtureDef;
    Box2DBody* m_body = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Box2DFixture::CategoryFlags)
