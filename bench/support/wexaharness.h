#pragma once

// The time tracker's data layer (DataModel with its dispatcher Logic, from the
// application's compiled documents) in a window-less document, driven from C++.
#include "benchsupport.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QVariant>

#include <vector>

#include "runtime/daxumapplication.h"

namespace bench {

// The user the benchmarks sign in as.
extern const QString wexaUser;
extern const QString wexaPassword;

class WexaHarness
{
public:
    // Loads the harness into the engine; whether it loaded.
    bool load(QQmlEngine& engine);

    // A new data model restored from the store (any earlier one is destroyed).
    QObject* newModel();
    QObject* model() const;

    // Calls the harness function `name` (see the document in wexaharness.cpp).
    QVariant call(const char* name, const QVariantList& arguments = {});

    // Whether the model's synchronisation, requests and issue merges have all ended.
    bool idle();
    // Waits until idle() holds; whether it did within timeoutMs.
    bool waitIdle(int timeoutMs);

private:
    QPointer<QObject> m_root;
};

// A benchmark of the data layer in this process: a private home, the application
// objects as the time tracker makes them, the emulator (Jira Server) and the harness.
class WexaSession
{
    struct PrivateHome
    {
        PrivateHome() { enterPrivateHome(folder); }
        QTemporaryDir folder;
    };
    // First made, last gone: the emulator and the harness below end while the
    // application object still exists.
    PrivateHome m_home;
    QApplication m_application;
    DaxumApplication m_daxum;
    QQmlApplicationEngine m_engine;

public:
    WexaSession(int& argc, char** argv);
    // Starts the emulator and loads the harness; whether both worked.
    bool start();

    JiraEmulator jira;
    WexaHarness harness;
};

// What prepareCache() seeded on the emulator: an issue and a worklog of the user
// that are in the cache as well, so that actions on them reach Jira.
struct CachedTemplates
{
    QString issueId;
    QString worklogId;
    QString worklogStarted;
    bool valid() const { return !worklogId.isEmpty(); }
};

// Writes the store of a signed-in Jira Server user of the emulator with a cache of
// `worklogs` worklogs (about twenty a day, back from now) and `issues` issues,
// made from one worklog and one issue of the emulator as templates; the load dates
// are the emulator's now, so the next synchronisation finds no change.
CachedTemplates prepareCache(JiraEmulator& jira, WexaHarness& harness, int worklogs, int issues);

// Prepares Qt as the application's entry point does, before the application object
// is made: OpenGL, shared contexts and the web view's back end.
void prepareQtAsTheApplication();

// Readies the engine as the application's entry point does; its main document is
// then loaded from daxum.mainQmlFileName().
void initializeAsTheApplication(DaxumApplication& daxum, QQmlApplicationEngine& engine);

// The sizes of the worklog cache a benchmark runs with: its arguments from `first`
// on, or 1,000, 10,000 and 50,000.
std::vector<int> cacheSizes(int argc, char** argv, int first);

} // namespace bench
