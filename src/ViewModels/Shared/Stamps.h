#pragma once
// The stamps that say who changed a record last by changing something it holds: a task after its status, a task or
// an issue after a note or a file. A stamp goes on the record that every screen shows and is saved as a field edit
// is; a stamp that nothing kept, on the server or on the device, comes off again, so that no screen shows a last
// edit that neither holds. The change it follows stands whatever becomes of its stamp.
#include "App/SignInState.h"
#include "Client/IVontarelClient.h"
#include "ViewModels/Shared/FieldEdit.h"

namespace Vontarel::ViewModels {

// Both stamp with the user signed in when they are called. With nobody signed in there is nobody to stamp with:
// they write nothing and answer a sign-in refused before anything was stored, which the caller reports as it
// reports a save's.

/// Stamps the task as last edited now by the signed-in user and saves it. `failureLog` is logged when nothing kept
/// it.
Async<SaveVerdict> StampTaskAsync(Client::IVontarelClient* client, const App::SignInState& signIn,
                                  std::shared_ptr<Models::Task> task, QString failureLog);

/// Stamps the issue as last edited now by the signed-in user: the respondent's stamp when the user works for the
/// company the issue is assigned to, the owner's otherwise. Then saves it.
Async<SaveVerdict> StampIssueAsync(Client::IVontarelClient* client, const App::SignInState& signIn,
                                   std::shared_ptr<Models::Issue> issue, QString failureLog);

/// Whether the stamp's save met a refused sign-in, which the user is told once for the whole app.
inline bool Refused(SaveVerdict verdict)
{
    return verdict == SaveVerdict::Queued || verdict == SaveVerdict::RefusedStoringNothing;
}

} // namespace Vontarel::ViewModels
