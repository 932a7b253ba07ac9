/*
 * Registers the engine's native types with QML. The scheduler is uncreatable, the game items go
 * into "Daxum" 4.0, the FPS meter also goes under the caller's uri, and the editor, slider, path
 * and skeleton helpers go into "Daxum.impl" 4.0. The physics types come from the Box2D plugin,
 * registered under both the caller's uri and "Daxum".
 */
#include "engine/engineregistration.h"

#include "engine/editordataobjects.h"
#include "engine/editordelegates.h"
#include "engine/editorslider.h"
#include "engine/everyframe.h"
#include "engine/fpsmeterbaseitem.h"
#include "engine/itemeditor.h"
#include "engine/mipsoscheduler.h"
#include "engine/numberrow.h"
#include "engine/movementanimation.h"
#include "engine/particleitem.h"
#include "engine/pathwalker.h"
#include "engine/propertydelegatebase.h"
#include "engine/propertyfanout.h"
#include "engine/physics/box2dplugin.h"
#include "engine/skeletonbounds.h"
#include "engine/slidergroove.h"
#include "engine/sliderknob.h"
#include "engine/steertopointbehavior.h"
#include "engine/textescapes.h"
#include "engine/texturepackerspriteinternal.h"
#include "engine/typewriteritem.h"

#include <QQmlEngine>

void registerEngineTypes(const char* uri)
{
    // The scheduler exists once per application and is reached through the
    // context property "mipsoScheduler".
    qmlRegisterUncreatableType<MipsoScheduler>("Daxum", 4, 0, "MipsoScheduler",
        QStringLiteral("Creation of MipsoScheduler is not allowed, this is set by the system and only exists once in the application."));

    // The same class is registered under two modules, so FpsMeterBase resolves from either import.
    qmlRegisterType<FpsMeterBaseItem>(uri, 4, 0, "FpsMeterBase");
    qmlRegisterType<FpsMeterBaseItem>("Daxum", 4, 0, "FpsMeterBase");
    qmlRegisterType<MovementAnimation>("Daxum", 4, 0, "MovementAnimation");
    // The QML name differs from the class: SteerToPointBehavior is exposed as MoveToPointHelper.
    qmlRegisterType<SteerToPointBehavior>("Daxum", 4, 0, "MoveToPointHelper");
    qmlRegisterType<EveryFrame>("Daxum", 4, 0, "EveryFrame");
    qmlRegisterType<TypeWriterItem>("Daxum", 4, 0, "TypeWriterItem");
    // ItemEditor is exposed as ItemEditorBase.
    qmlRegisterType<ItemEditor>("Daxum", 4, 0, "ItemEditorBase");
    qmlRegisterType<ParticleItem>("Daxum", 4, 0, "ParticleBase");
    qmlRegisterType<TexturePackerSpriteInternal>("Daxum", 4, 0, "TexturePackerSpriteInternal");

    // The helpers of the item editor, the level editor, the game sliders, path movement
    // and skeletons, in the SDK's private module.
    qmlRegisterType<PropertyFanout>("Daxum.impl", 4, 0, "PropertyFanout");
    qmlRegisterType<PropertyDelegateBase>("Daxum.impl", 4, 0, "PropertyDelegateBase");
    // The engine calls each singleton provider once per engine and takes ownership of the returned
    // object; only this provider is handed the QML engine, and the others are constructed without
    // arguments.
    qmlRegisterSingletonType<EditorDataObjects>("Daxum.impl", 4, 0, "EditorDataObjects",
        [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new EditorDataObjects(engine); });
    qmlRegisterType<EditorSlider>("Daxum.impl", 4, 0, "EditorSlider");
    qmlRegisterType<NumberRow>("Daxum.impl", 4, 0, "NumberRow");
    qmlRegisterSingletonType<EditorDelegates>("Daxum.impl", 4, 0, "EditorDelegates",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new EditorDelegates; });
    qmlRegisterType<SliderGroove>("Daxum.impl", 4, 0, "SliderGroove");
    qmlRegisterType<SliderKnob>("Daxum.impl", 4, 0, "SliderKnob");
    qmlRegisterType<PathWalker>("Daxum.impl", 4, 0, "PathWalker");
    qmlRegisterSingletonType<SkeletonBounds>("Daxum.impl", 4, 0, "SkeletonBounds",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new SkeletonBounds; });
    qmlRegisterSingletonType<TextEscapes>("Daxum.impl", 4, 0, "TextEscapes",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new TextEscapes; });
}

void registerPhysicsTypes(const char* uri)
{
    // The plugin object lives only for the duration of registration; the registrations it makes
    // stay in place after it is destroyed.
    Box2DPlugin physics;
    physics.registerTypes(uri);
    // The uri overload registers the types at the plugin's own version, while this overload
    // registers them again under "Daxum" 4.0.
    physics.registerTypes("Daxum", 4, 0);
}
