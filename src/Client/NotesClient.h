/*
 * The add methods read the parent's id from the note instead of taking it as an argument, and
 * share the private AddNote for the write itself.
 */
#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// Creates and updates the notes of projects, issues and tasks. A note names its parent itself.
class NotesClient : public ClientBase<Models::Note>
{
public:
    NotesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                HttpClient& http);

    Async<bool> UpdateAsync(std::shared_ptr<Models::Note> editNote, bool syncing);
    Async<std::shared_ptr<Models::Note>> AddToProjectAsync(std::shared_ptr<Models::Note> newNote, bool syncing);
    Async<std::shared_ptr<Models::Note>> AddToIssueAsync(std::shared_ptr<Models::Note> newNote, bool syncing);
    Async<std::shared_ptr<Models::Note>> AddToTaskAsync(std::shared_ptr<Models::Note> newNote, bool syncing);

private:
    // `parent` must be the id field that `action` expects, already checked for a null note and an
    // id below 1.
    Async<std::shared_ptr<Models::Note>> AddNote(std::shared_ptr<Models::Note> newNote, QString action,
                                                 int Models::Note::* parent, bool syncing);
};

} // namespace Vontarel::Client
