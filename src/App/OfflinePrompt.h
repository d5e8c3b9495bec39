#pragma once

#include "Core/Async.h"

namespace Vontarel::App {

/// The Yes/No prompt that tells the user a change could not reach the server and waits on the device. The popup
/// kit implements it; the store's host asks for one prompt at a time.
class IOfflinePrompt
{
public:
    virtual ~IOfflinePrompt() = default;

    /// Ends when the user has answered: true to be told again next time.
    virtual Async<bool> ShowAsync() = 0;
};

} // namespace Vontarel::App
