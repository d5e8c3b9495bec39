#pragma once

#include "Client/VontarelClient.h"
#include "support/Await.h"
#include "support/RecordingLocalService.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {

/// A client facade signed in as a site lead, over a store in memory, against the API at `api`.
class SignedInClient
{
public:
    explicit SignedInClient(const QUrl& api, const QUrl& identity = {});

    Client::DebugClientConfiguration Config;
    RecordingLocalService Store;
    Client::VontarelClient Facade{Config, Store};
    std::shared_ptr<Models::ApplicationUser> User;
};

} // namespace Vontarel::Testing
