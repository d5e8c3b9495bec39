/*
 * Checks the two start checks by table: each row sets up a display environment or a pair of
 * endpoints, calls the check, and compares the optional line it returns. No line means that the
 * start may go on; otherwise a fragment of the text is matched, so the rest of the wording can
 * change freely.
 */
#include "Platform/Desktop/StartChecks.h"

#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vontarel;
using namespace Vontarel::Desktop;
using testing::HasSubstr;

namespace {

// A null value removes the variable, while an empty but non-null string would set it to nothing;
// the `{}` cells below are null.
void SetEnvironment(const char* name, const QString& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value.toUtf8());
}

TEST(StartChecksTest, TellsWhenThereIsNoDisplay)
{
    const struct
    {
        const char* Case;
        QString Platform, X, Wayland;
        bool Missing;
    } cases[] = {
        {"nothing set", {}, {}, {}, true},
        {"an X display nobody serves", {}, ":4711", {}, true},
        {"an X display of another host", {}, "build-host:0", {}, false},
        {"Wayland", {}, {}, "wayland-0", false},
        {"Wayland asked for but absent", "wayland", ":4711", {}, true},
        {"drawing off the screen", "offscreen", {}, {}, false},
    };
    // Every row writes all three variables, so neither the machine's own display nor the row
    // before decides the result.
    for (const auto& [what, platform, x, wayland, missing] : cases) {
        SetEnvironment("QT_QPA_PLATFORM", platform);
        SetEnvironment("DISPLAY", x);
        SetEnvironment("WAYLAND_DISPLAY", wayland);
        const std::optional<QString> line = MissingDisplay();
        EXPECT_EQ(line.has_value(), missing) << what;
        if (line)
            EXPECT_THAT(line->toStdString(), HasSubstr("No display")) << what;
    }
}

TEST(StartChecksTest, TellsWhichEndpointIsMissingOrNotPrivate)
{
    const struct
    {
        const char* Api;
        const char* Identity;
        const char* Missing;
    } cases[] = {
        {"https://api.example.test", "https://id.example.test", nullptr},
        {"", "https://id.example.test", "VONTAREL_API_ENDPOINT to"},
        {"https://api.example.test", "id.example.test", "VONTAREL_IDENTITY_ENDPOINT to"},
        {"", "", "VONTAREL_API_ENDPOINT and VONTAREL_IDENTITY_ENDPOINT"},
        // Plain http reaches this machine only.
        {"http://127.0.0.1:8080", "http://127.0.0.1:8081/", nullptr},
        {"http://127.45.0.9/", "http://LocalHost:8081", nullptr},
        {"http://[::1]:8080/", "https://id.example.test", nullptr},
        {"http://api.example.test", "https://id.example.test", "VONTAREL_API_ENDPOINT must be an https address"},
        {"https://api.example.test", "http://192.0.2.7:8081", "VONTAREL_IDENTITY_ENDPOINT must be an https address"},
        {"http://127.0.0.1.example.test", "http://localhost.example.test",
         "VONTAREL_API_ENDPOINT and VONTAREL_IDENTITY_ENDPOINT must"},
        {"http://128.0.0.1", "http://[::2]", "VONTAREL_API_ENDPOINT and VONTAREL_IDENTITY_ENDPOINT must"},
    };
    for (const auto& [api, identity, missing] : cases) {
        Client::DebugClientConfiguration configuration;
        configuration.SetApiEndpoint(QUrl(api));
        configuration.SetIdentityEndpoint(QUrl(identity));
        const std::optional<QString> line = MissingEndpoint(configuration);
        // Without a line, `value_or` gives an empty text, which fails the match instead of reading
        // an empty optional.
        if (!missing)
            EXPECT_EQ(line, std::nullopt) << api << ' ' << identity;
        else
            EXPECT_THAT(line.value_or("").toStdString(), HasSubstr(missing)) << api << ' ' << identity;
    }
}

} // namespace
