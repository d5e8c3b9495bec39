#include "Client/ILocalService.h"
#include "Controls/Popups/IrregularDialog.h"
#include "Models/Json.h"
#include "RoughFixture.h"
#include "Views/Shell/RootFlyoutPage.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>
#include <random>

namespace Vontarel::Testing {
namespace {

/// What a person types into whatever field the taps open: words, numbers that are and are not, a formula, marks
/// and a long line. The test's keyboard has the keys of ASCII alone.
const QStringList Typed{QStringLiteral("Valve"),  QStringLiteral("12.5"),     QStringLiteral("-3"),
                        QStringLiteral("abc"),    QStringLiteral("0"),        QStringLiteral("1e309"),
                        QStringLiteral("=A1+B2"), QStringLiteral("<b>'; --"), QString(300, QChar('x'))};

/// Controls that leave the app or the session rather than use them: signing out, the camera and the picker,
/// whose windows are the desktop's.
const QStringList Untouched{AppResources::MenuItemLogout(), AppResources::ButtonTakePicture(),
                            AppResources::ButtonSelectFile()};

int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// Every record of a project's tree by its list and id, with its plain fields: what two copies of a project are
/// compared by.
void Flatten(const QJsonValue& value, const QString& list, QMap<QString, QJsonObject>& records)
{
    if (value.isArray()) {
        for (const auto each : value.toArray())
            Flatten(each, list, records);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    QJsonObject plain;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isArray() || it->isObject())
            Flatten(*it, it.key(), records);
        else
            plain.insert(it.key(), *it);
    }
    if (object.contains("Id"))
        records.insert(list + "/" + QString::number(object["Id"].toInt()), plain);
}

QMap<QString, QJsonObject> Flattened(const Models::Project& project)
{
    QMap<QString, QJsonObject> records;
    Flatten(QJsonDocument::fromJson(Json::Write(project)).object(), "Projects", records);
    return records;
}

std::string Text(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

class RandomUse : public RoughTest
{
protected:
    ~RandomUse() override
    {
        if (HasFailure() || qEnvironmentVariableIsSet("VONTAREL_ROUGH_TRACE")) {
            std::cerr << "What was done:\n" << done.join('\n').toStdString() << '\n';
            std::cerr << "Replay with VONTAREL_ROUGH_SEED=" << seed << " VONTAREL_ROUGH_STEPS=" << steps << '\n';
        }
    }

    /// The controls a finger could reach now: those of the popup on top while one stands, else the page's.
    QList<QQuickItem*> Reachable()
    {
        auto& popups = app->Shell().Popups();
        QQuickItem* within = popups.IsEmpty() ? nullptr : popups.Top();
        const QRectF window(QPointF(), Ui().Window().size());
        // An open menu lies over the page: a finger aimed at what it covers lands on the menu's entry there, which
        // may be one that is never to be touched.
        QQuickItem* menu = nullptr;
        for (QQuickItem* child : Ui().Window().contentItem()->childItems())
            if (const auto* root = qobject_cast<Views::Shell::RootFlyoutPage*>(child); root && root->IsPresented())
                menu = root->Menu();
        const QRectF covered = menu ? menu->mapRectToScene(menu->boundingRect()) : QRectF();
        return Ui().FindAll(
            [&](QQuickItem& item) {
                const QString name = UiDriver::AccessibleName(item);
                if (name.isEmpty() || !item.isEnabled() || item.inherits("QQuickText") || Untouched.contains(name))
                    return false;
                // A page or a panel is named too, but a finger means what lies on it.
                const QRectF box = item.mapRectToScene(item.boundingRect());
                if (menu && !within && covered.contains(box.center()) && !menu->isAncestorOf(&item))
                    return false;
                return box.width() > 0 && box.height() > 0 && window.contains(box.center())
                       && box.width() * box.height() < window.width() * window.height() / 4;
            },
            within);
    }

    bool InTransition()
    {
        const auto pages = app->Shell().Popups().Pages();
        return std::any_of(pages.begin(), pages.end(), [](Controls::PopupPage* page) {
            const auto state = page->CurrentState();
            return state == Controls::PopupPage::State::Opening || state == Controls::PopupPage::State::Closing;
        });
    }

    void Rest()
    {
        Ui().Settle();
        (void)Ui().WaitUntil([&] { return !InTransition(); });
    }

    bool BusyShows()
    {
        const auto pages = app->Shell().Popups().Pages();
        return std::any_of(pages.begin(), pages.end(),
                           [](Controls::PopupPage* page) { return qobject_cast<Controls::IrregularDialog*>(page); });
    }

    /// One thing a person does: mostly a tap on something in reach, typing where it opened a field, now and then
    /// Back.
    void Act()
    {
        std::uniform_int_distribution<int> percent(0, 99);
        if (percent(random) < 8) {
            if (QQuickItem* back = Ui().Find(AppResources::ButtonBack()); back && app->Shell().Popups().IsEmpty()) {
                done.append("Back");
                Ui().Tap(*back);
            } else {
                done.append("Escape");
                Ui().Press(Qt::Key_Escape);
            }
            return;
        }
        const auto reachable = Reachable();
        if (reachable.isEmpty())
            return;
        QQuickItem* item = reachable[std::uniform_int_distribution<qsizetype>(0, reachable.size() - 1)(random)];
        // Back on the project list, the person goes into the hospital again more often than not.
        if (percent(random) < 60)
            for (QQuickItem* row : reachable)
                if (UiDriver::AccessibleName(*row).startsWith(Hospital) && row->inherits("QQuickItem")
                    && QString(row->metaObject()->className()).startsWith("ProjectRow"))
                    item = row;
        const QPointer<QQuickItem> tapped(item);
        done.append(QStringLiteral("tap %1 (%2 of %3)")
                        .arg(UiDriver::AccessibleName(*item), QString::fromLatin1(item->metaObject()->className()))
                        .arg(reachable.size()));
        // A random finger may aim at a row that a list is just taking away.
        try {
            Ui().Tap(*item);
        } catch (const Error& gone) {
            done.append(QStringLiteral("  it went: ") + QString::fromUtf8(gone.what()));
        }
        Rest();
        if (tapped && tapped->hasActiveFocus()
            && (tapped->inherits("QQuickTextInput") || tapped->inherits("QQuickTextEdit"))) {
            if (percent(random) < 30)
                Ui().Press(Qt::Key_A, Qt::ControlModifier);
            const QString text = Typed[std::uniform_int_distribution<qsizetype>(0, Typed.size() - 1)(random)];
            done.append("type " + text);
            Ui().Type(text);
        }
    }

    /// The server comes and goes, and now and then mistreats a request.
    void Flap()
    {
        std::uniform_int_distribution<int> percent(0, 99);
        if (percent(random) < 7) {
            offline = !offline;
            done.append(offline ? "server offline" : "server online");
            server.SetOffline(offline);
        }
        if (percent(random) < 4) {
            const Fault kinds[] = {Fault::Drop, Fault::Hang, Fault::Status};
            const Fault kind = kinds[std::uniform_int_distribution<int>(0, 2)(random)];
            const int nth = std::uniform_int_distribution<int>(1, 3)(random);
            done.append(QStringLiteral("fault %1 on request %2").arg(int(kind)).arg(nth));
            server.AddFault({"", "api/**", kind, 500, nth, 1});
        }
        if (server.Hanging() > 0 && percent(random) < 20) {
            done.append("release");
            server.Release();
        }
    }

    /// Brings the network back and answers whatever stands, as a person does at the end of the day.
    void Calm()
    {
        server.SetOffline(false);
        server.ClearFaults();
        server.Release();
        auto& popups = app->Shell().Popups();
        for (int tries = 0; tries < 20 && !popups.IsEmpty(); ++tries) {
            Rest();
            if (BusyShows()) {
                // It stands for as long as its operation runs, which the released server now answers.
                (void)Ui().WaitUntil([&] { return !BusyShows(); });
                continue;
            }
            Controls::PopupPage* top = popups.Top();
            if (!top)
                break;
            QQuickItem* answer = nullptr;
            for (const QString& name : {top->property("buttonText").toString(), AppResources::ButtonNo(),
                                        AppResources::ButtonCancel(), AppResources::ButtonClose()})
                if (!answer && !name.isEmpty())
                    answer = Ui().Find(name, top);
            if (answer)
                Ui().Tap(*answer);
            else
                Ui().Press(Qt::Key_Escape);
        }
    }

    unsigned seed = static_cast<unsigned>(FromEnvironment("VONTAREL_ROUGH_SEED", 20261229));
    int steps = FromEnvironment("VONTAREL_ROUGH_STEPS", 500);
    std::mt19937 random{seed};
    bool offline = false;
    /// Each step, for the replay of a failure.
    QStringList done;
};

// Random taps, typing and Back on the demo project while the server flaps. Whatever the user did, and whatever
// the network did meanwhile, the app must not crash or warn, must leave no busy dialog standing, and once the
// network is back a last pass leaves nothing waiting and the server holding the device's copy of every record.
TEST_F(RandomUse, TapsTypingAndBackWhileTheServerFlapsLeaveTheDeviceAndTheServerAgreeing)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    OpenHospital();
    for (int step = 0; step < steps; ++step) {
        Flap();
        Act();
        Rest();
    }
    Calm();
    EXPECT_FALSE(BusyShows()) << "a busy dialog stands";

    auto& store = app->Context().Store();
    ASSERT_TRUE(Await(store.SyncChangesWithServerAsync())) << "the last pass did not end";
    Rest();
    // The taps may have downloaded another project in the hospital's place: the device holds one at a time.
    const auto storedProjects = Await(store.GetLocalProjectListAsync(false));
    ASSERT_EQ(storedProjects.size(), 1);
    const int stored = storedProjects.first()->Id;
    EXPECT_EQ(store.GetUnsyncedChangeCount(), 0);
    EXPECT_EQ(store.GetPendingSyncCount(stored), 0);
    // The header's badge; a project row's shows its count as the list loaded it.
    const auto inRow = [](QQuickItem* item) {
        for (; item; item = item->parentItem())
            if (QString(item->metaObject()->className()).startsWith("ProjectRow"))
                return true;
        return false;
    };
    for (const QString& label : {AppResources::LabelUnsyncedChange(), AppResources::LabelUnsyncedChanges()}) {
        const auto badges = Ui().FindAll(
            [&](QQuickItem& item) { return UiDriver::AccessibleName(item).endsWith(label) && !inRow(&item); });
        for (QQuickItem* badge : badges)
            ADD_FAILURE() << "the badge still shows: " << UiDriver::AccessibleName(*badge).toStdString() << " ("
                          << Ui().Screenshot("rough-badge").toStdString() << ")";
    }

    const auto kept = Await(store.GetProjectAsync(stored));
    ASSERT_TRUE(kept);
    std::shared_ptr<Models::Project> held;
    for (const auto project : server.State()["Projects"].toArray())
        if (project.toObject()["Id"].toInt() == stored)
            held = Json::Read<Models::Project>(QJsonDocument(project.toObject()).toJson());
    ASSERT_TRUE(held);
    const auto onDevice = Flattened(*kept);
    const auto onServer = Flattened(*held);
    int compared = 0;
    for (auto it = onDevice.begin(); it != onDevice.end(); ++it) {
        // The project's own fields and its people are the server's alone: the device sends neither.
        const QString& key = it.key();
        if (key.startsWith("Projects/") || key.startsWith("Users/"))
            continue;
        ASSERT_TRUE(onServer.contains(key)) << key.toStdString() << " is not on the server";
        const QJsonObject& theirs = onServer[key];
        for (auto field = it->begin(); field != it->end(); ++field)
            if (theirs.contains(field.key()))
                EXPECT_EQ(Text(*field), Text(theirs[field.key()]))
                    << key.toStdString() << " " << field.key().toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 10) << "the project's records are compared";
}

} // namespace
} // namespace Vontarel::Testing
