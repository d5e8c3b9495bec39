#pragma once

// Every text that the program shows, by key: the key, the name under which QML reads it, and the English text.
// The texts stand exactly as users have always read them, odd spellings and double blanks included: support
// documents and screenshots quote them. A text with "{0}" is a pattern for Format.
//
// The support telephone line and the portal address are build settings (ResxSettings.h).

// clang-format off
#define VONTAREL_APP_RESOURCES(X) \
    X(Vontarel, vontarel, "Vontarel") \
    X(ButtonAddIssue, buttonAddIssue, "Add Issue") \
    X(ButtonAddNote, buttonAddNote, "Add Note") \
    X(ButtonAddResponse, buttonAddResponse, "Add Response") \
    X(ButtonAddTask, buttonAddTask, "Add Work") \
    X(ButtonCancel, buttonCancel, "Cancel") \
    X(ButtonClose, buttonClose, "Close") \
    X(ButtonDelete, buttonDelete, "Delete") \
    X(ButtonDone, buttonDone, "Done") \
    X(ButtonEmailSupport, buttonEmailSupport, "Email Support") \
    X(ButtonForgotPassword, buttonForgotPassword, "Forgot your password?") \
    X(ButtonGet, buttonGet, "Get") \
    X(ButtonLoaded, buttonLoaded, "Loaded") \
    X(ButtonLogin, buttonLogin, "Login") \
    X(ButtonNo, buttonNo, "No") \
    X(ButtonNoPicture, buttonNoPicture, "No Picture") \
    X(ButtonSave, buttonSave, "Save") \
    X(ButtonSelectFile, buttonSelectFile, "Select File") \
    X(ButtonSendPassword, buttonSendPassword, "Send Password") \
    X(ButtonTakePicture, buttonTakePicture, "Take Picture") \
    X(ButtonUpload, buttonUpload, "Upload") \
    X(ButtonView, buttonView, "View") \
    X(ButtonYes, buttonYes, "Yes") \
    X(AboutHeader, aboutHeader, "About Vontarel") \
    X(EntityCell, entityCell, "Table Cell") \
    X(EntityFile, entityFile, "File") \
    X(EntityIssue, entityIssue, "Issue") \
    X(EntityNote, entityNote, "Note") \
    X(EntityProject, entityProject, "Project") \
    X(EntitySubSystem, entitySubSystem, "Sub Item") \
    X(EntitySystem, entitySystem, "System") \
    X(EntityTable, entityTable, "Table") \
    X(EntityTask, entityTask, "Work") \
    X(ErrorAddingToServer, errorAddingToServer, "Your device is offline. All changes made while offline will be stored locally and synced with the cloud once your network is restored. If you'd like to continue to receive this message press the Yes button, to not see it again press the No button.") \
    X(ErrorAssignedToRequired, errorAssignedToRequired, "Assigned To is required.") \
    X(ErrorCreatingIssue, errorCreatingIssue, "There was an error creating the issue.  Please try again. If you continue to experience problems please make sure you have an internet connection.") \
    X(ErrorCreatingNote, errorCreatingNote, "There was an error creating the note.  Please try again. If you continue to experience problems please make sure you have an internet connection.") \
    X(ErrorCreatingTask, errorCreatingTask, "There was an error creating the work.  Please try again. If you continue to experience problems please make sure you have an internet connection.") \
    X(ErrorDescriptionRequired, errorDescriptionRequired, "Description is required.") \
    X(ErrorDownloadingImage, errorDownloadingImage, "There was an error downloading the image. Please make sure you have a network connection and try again.") \
    X(ErrorEmailingLog, errorEmailingLog, "There was an error emailing the log. Please try again.") \
    X(ErrorGettingProjectsList, errorGettingProjectsList, "There was an error getting the list of projects. Please try again.") \
    X(ErrorHoursMinimumError, errorHoursMinimumError, "Hours must be at least .01.") \
    X(ErrorNoteTextRequired, errorNoteTextRequired, "Note Text is required.") \
    X(ErrorPleaseEnterValidEmail, errorPleaseEnterValidEmail, "Please enter a valid e-mail") \
    X(ErrorPriorityRequired, errorPriorityRequired, "You must select a Priority or enter a New Priority.") \
    X(ErrorSavingFieldMessage, errorSavingFieldMessage, "Your device is offline. All changes made while offline will be stored locally and synced with the cloud once your network is restored.") \
    X(ErrorStatusRequired, errorStatusRequired, "Status is required.") \
    X(ErrorTextPleaseEnterValidEmailAddress, errorTextPleaseEnterValidEmailAddress, "Please enter an valid email address") \
    X(Facebook, facebook, "Facebook") \
    X(FetchingProjects, fetchingProjects, "Loading your project list, please wait.") \
    X(FormatDate, formatDate, "MMM d, yyyy") \
    X(FormatDateAndTime, formatDateAndTime, "MMM d, yyyy h:mm:ss tt") \
    X(LabelAddIssueTo, labelAddIssueTo, "Add Issue To") \
    X(LabelAddingFile, labelAddingFile, "There was an error adding the file. Please try again.") \
    X(LabelAllChangesSynced, labelAllChangesSynced, "All changes have been synced to the server.  Vontarel will now reload the project list.") \
    X(LabelAppVersion, labelAppVersion, "Application Version: {0}") \
    X(LabelAreaServed, labelAreaServed, "Area Served") \
    X(LabelAssignedCompany, labelAssignedCompany, "Assigned Company") \
    X(LabelAssignedPerson, labelAssignedPerson, "Assigned Person") \
    X(LabelAssignedTo, labelAssignedTo, "Assigned To") \
    X(LabelAssociatedWith, labelAssociatedWith, "Associated With") \
    X(LabelAssociation, labelAssociation, "Association") \
    X(LabelCameraNotAvailable, labelCameraNotAvailable, "No camera available.  Please make sure you've given Vontarel permissions to access your camera.") \
    X(LabelCategory, labelCategory, "Category") \
    X(LabelClosedBy, labelClosedBy, "Closed By") \
    X(LabelCreatedBy, labelCreatedBy, "Created By") \
    X(LabelCreatingEntity, labelCreatingEntity, "Please wait while the {0} is created.") \
    X(LabelDateClosed, labelDateClosed, "Date Closed") \
    X(LabelDateCompleted, labelDateCompleted, "Date Completed") \
    X(LabelDateCreated, labelDateCreated, "Date Created") \
    X(LabelDateEntered, labelDateEntered, "Date Entered") \
    X(LabelDateOfLastEdit, labelDateOfLastEdit, "Date of Last Edit") \
    X(LabelDeleteIssueQuestion, labelDeleteIssueQuestion, "Are you sure you want to delete this issue?  This cannot be undone.") \
    X(LabelDeleteIssueTitle, labelDeleteIssueTitle, "Delete {0}") \
    X(LabelDeleteNotSupported, labelDeleteNotSupported, "Deleting of existing files is not currently supported.") \
    X(LabelDescription, labelDescription, "Description") \
    X(LabelDownloadingImage, labelDownloadingImage, "Please wait while the image is downloaded.") \
    X(LabelDueDate, labelDueDate, "Due Date") \
    X(LabelEmailLogSuccess, labelEmailLogSuccess, "The log file was successfully emailed to support.") \
    X(LabelEnteredBy, labelEnteredBy, "Entered By") \
    X(LabelErrorOpeningEmail, labelErrorOpeningEmail, "There was an error sending an email.") \
    X(LabelErrorOpeningUrl, labelErrorOpeningUrl, "There was an error opening {0}.") \
    X(LabelErrorPickingFile, labelErrorPickingFile, "There was an error selcting the file. Please make sure it has not been deleted.") \
    X(LabelEstimatedHours, labelEstimatedHours, "Estimated Hours") \
    X(LabelFileExists, labelFileExists, "{0} is already in the list of files.  Please select a differet file.") \
    X(LabelFileNotFound, labelFileNotFound, "{0} was not found.") \
    X(LabelFiles, labelFiles, "Files") \
    X(LabelForgotYourPassword, labelForgotYourPassword, "Forgot your password?") \
    X(LabelForgotYourPasswordExplained, labelForgotYourPasswordExplained, "Enter your username to receive a password reset link") \
    X(LabelHours, labelHours, "Hours") \
    X(LabelInitialStatus, labelInitialStatus, "Initial Status") \
    X(LabelIssueId, labelIssueId, "Issue ID") \
    X(LabelLastEditBy, labelLastEditBy, "Last Edit By") \
    X(LabelLastEditDate, labelLastEditDate, "Last Edit") \
    X(LabelLastOwnerEditBy, labelLastOwnerEditBy, "Last Owner Edit By") \
    X(LabelLastOwnerEditDate, labelLastOwnerEditDate, "Last Owner Edit") \
    X(LabelLastRespondentEditBy, labelLastRespondentEditBy, "Last Respondent Edit By") \
    X(LabelLastRespondentEditDate, labelLastRespondentEditDate, "Last Respondent Edit Date") \
    X(LabelLoadingTable, labelLoadingTable, "Loading table, please wait...") \
    X(LabelLocation, labelLocation, "Location") \
    X(LabelLoginFailed, labelLoginFailed, "Invalid user name or password") \
    X(ErrorServerUnreachable, errorServerUnreachable, "The server could not be reached. Please make sure you have a network connection and try again.") \
    X(LabelLogoutNotAllowed, labelLogoutNotAllowed, "You currently have unsynced chages.  You may not log out until all changes have been synced.") \
    X(LabelManufacturer, labelManufacturer, "Manufacturer") \
    X(LabelMarkedCompletedBy, labelMarkedCompletedBy, "Marked Completed By") \
    X(LabelModelNumber, labelModelNumber, "Model Number") \
    X(LabelName, labelName, "Name") \
    X(LabelNewCategory, labelNewCategory, "New Category") \
    X(LabelNewPriority, labelNewPriority, "New Priority") \
    X(LabelNoTableDescription, labelNoTableDescription, "[No Table Description]") \
    X(LabelNotAuthorized, labelNotAuthorized, "You must login to use Vontarel. You will now be directed to the login screen. Any unsaved changes will be stored locally.") \
    X(LabelNote, labelNote, "Note") \
    X(LabelNoteFileUploadError, labelNoteFileUploadError, "The note was saved but the following files failed to upload:{0}") \
    X(LabelNotes, labelNotes, "Notes") \
    X(LabelPassword, labelPassword, "Password") \
    X(LabelPendingChange, labelPendingChange, "There is {0} local change that needs to be sent to the cloud. When a data connection is available Vontarel will sync the changes.") \
    X(LabelPendingChanges, labelPendingChanges, "There are {0} local changes that need to be sent to the cloud. When a data connection is available Vontarel will sync the changes.") \
    X(LabelPriority, labelPriority, "Priority") \
    X(LabelRespondentStatus, labelRespondentStatus, "Respondent Status") \
    X(LabelSerialNumber, labelSerialNumber, "Serial Number") \
    X(LabelStatus, labelStatus, "Status") \
    X(LabelSyncFailed, labelSyncFailed, "There was a problem syncing the changes with the server. Please make sure you have a good data connection and try again.") \
    X(LabelSyncingPleaseWait, labelSyncingPleaseWait, "Syncing project changes with the server, please wait.") \
    X(LabelSystemProperties, labelSystemProperties, "Custom Properties") \
    X(LabelTableDescription, labelTableDescription, "Table Description") \
    X(LabelTextDownloadingProject, labelTextDownloadingProject, "Loading {0}, please wait.") \
    X(LabelTextDownloadingProjectError, labelTextDownloadingProjectError, "There was an error downloading {0}. Please try again.") \
    X(LabelTextLoginInstructions, labelTextLoginInstructions, "Login with your username and password") \
    X(LabelTextLoginWelcomeMessage, labelTextLoginWelcomeMessage, "Vontarel") \
    X(LabelTextOpenIssuesCount, labelTextOpenIssuesCount, "{0} open issues") \
    X(LabelTextSelectWork, labelTextSelectWork, "Please select an item on previous tab") \
    X(LabelTextWorkItemsCount, labelTextWorkItemsCount, "{0} incomplete work items") \
    X(LabelType, labelType, "Type") \
    X(LabelUnsyncedChange, labelUnsyncedChange, "Unsynced Change") \
    X(LabelUnsyncedChanges, labelUnsyncedChanges, "Unsynced Changes") \
    X(LabelUploadLog, labelUploadLog, "Provide some information about the error you're seeing. Please include the project you were working on and what the issue is.") \
    X(LabelUploadingFile, labelUploadingFile, "Please wait while your file is uploaded.") \
    X(LabelUserName, labelUserName, "User Name") \
    X(LinkedIn, linkedIn, "LinkedIn") \
    X(MenuItemAbout, menuItemAbout, "About") \
    X(MenuItemEmailLogs, menuItemEmailLogs, "Email Logs") \
    X(MenuItemLoadProjects, menuItemLoadProjects, "Load Projects") \
    X(MenuItemLogout, menuItemLogout, "Logout") \
    X(MenuItemVisitWebsite, menuItemVisitWebsite, "Web Portal") \
    X(PageTitleProjectsList, pageTitleProjectsList, "Projects") \
    X(PlaceholderFilterIssues, placeholderFilterIssues, "Filter Issues") \
    X(PlaceholderFilterProjects, placeholderFilterProjects, "Filter Projects") \
    X(PlaceholderFilterSystems, placeholderFilterSystems, "Filter Systems") \
    X(PlaceholderFilterWork, placeholderFilterWork, "Filter Work") \
    X(DataUnreadableTitle, dataUnreadableTitle, "Data Cannot Be Read") \
    X(DataUnreadableMessage, dataUnreadableMessage, "The data on this device cannot be read: the file {0} is damaged ({1}). It is left as it is. To go on, the app can set it aside and start on a new database, so that the project can be downloaded again.") \
    X(DataReadOnlyTitle, dataReadOnlyTitle, "Data Cannot Be Written") \
    X(DataReadOnlyMessage, dataReadOnlyMessage, "The data on this device cannot be written: the app may not write in the folder {0} ({1}). Let the app write there, then try again.") \
    X(DataSetAsideTitle, dataSetAsideTitle, "Set The Data Aside?") \
    X(DataSetAsideCounted, dataSetAsideCounted, "Changes not yet synced that the file still shows: {0}. The file is kept whole as {1}, where it can still be read, and the app starts on a new database.") \
    X(DataSetAsideUncounted, dataSetAsideUncounted, "The file is too damaged to tell how many changes not yet synced it holds. It is kept whole as {0}, where it can still be read, and the app starts on a new database.") \
    X(DataSetAsideFailed, dataSetAsideFailed, "The file could not be set aside, and nothing was changed: {0}") \
    X(ButtonSetAside, buttonSetAside, "Set Aside") \
    X(ButtonStartAnew, buttonStartAnew, "Start Anew") \
    X(ButtonTryAgain, buttonTryAgain, "Try Again") \
    X(ButtonNotNow, buttonNotNow, "Not Now") \
    X(StorageFailedMessage, storageFailedMessage, "This device's storage refused a write, so the last step was not kept. What was saved before is still there; please try again.") \
    X(StorageFullMessage, storageFullMessage, "This device's storage is full, so nothing more can be kept on it. Free some space on the device and try again.") \
    X(StorageReadOnlyMessage, storageReadOnlyMessage, "The app's data folder on this device cannot be written, so nothing more can be kept on it.") \
    X(StorageRemovedMessage, storageRemovedMessage, "The app's data on this device was removed while the app ran, so nothing more can be kept. Close the app and start it again.") \
    X(StorageUnreadableMessage, storageUnreadableMessage, "The data on this device cannot be read, so the change was not kept.") \
    X(TaskComplete, taskComplete, "Complete") \
    X(TaskInProgress, taskInProgress, "In Progress") \
    X(TaskNotStarted, taskNotStarted, "Not Started") \
    X(TaskStatusComplete, taskStatusComplete, "Complete") \
    X(TaskStatusInProgress, taskStatusInProgress, "In Progress") \
    X(TaskStatusNotStarted, taskStatusNotStarted, "Not Started") \
    X(TextAboutVontarel, textAboutVontarel, "Vontarel keeps the systems, work and issues of your building projects in one place, in the office and on site") \
    X(TextFollowUs, textFollowUs, "Follow Us On Social Media") \
    X(TextPhone, textPhone, VONTAREL_SUPPORT_PHONE_TEXT) \
    X(TextWebAddress, textWebAddress, VONTAREL_WEB_PORTAL_ADDRESS) \
    X(TitleAboutUs, titleAboutUs, "About Vontarel") \
    X(TitleAddIssue, titleAddIssue, "Add Issue") \
    X(TitleAddNote, titleAddNote, "Add Note") \
    X(TitleAddTask, titleAddTask, "Add Work") \
    X(TitleEdit, titleEdit, "Edit") \
    X(TitleError, titleError, "Error") \
    X(TitleFileListPage, titleFileListPage, "{0} Files") \
    X(TitleForgotPassword, titleForgotPassword, "Forgot Password") \
    X(TitleInfo, titleInfo, "Information") \
    X(TitleIssueDetails, titleIssueDetails, "Issue Details") \
    X(TitleIssueNotes, titleIssueNotes, "Issue Notes") \
    X(TitleIssues, titleIssues, "Issues") \
    X(TitleNotAuthorized, titleNotAuthorized, "Not Authorized") \
    X(TitleNote, titleNote, "Note") \
    X(TitleNoteDetails, titleNoteDetails, "Note Details") \
    X(TitleNotice, titleNotice, "Notice") \
    X(TitleOverview, titleOverview, "Overview") \
    X(TitlePicturePopup, titlePicturePopup, "Image Viewer") \
    X(TitlePleaseWait, titlePleaseWait, "Please Wait") \
    X(TitleProject, titleProject, "Project") \
    X(TitleProjectNotes, titleProjectNotes, "Project Notes") \
    X(TitleProjects, titleProjects, "Projects") \
    X(TitleSystems, titleSystems, "Systems") \
    X(TitleTaskIssues, titleTaskIssues, "Task Issues") \
    X(TitleUploadError, titleUploadError, "File Upload Error") \
    X(TitleUploadLogs, titleUploadLogs, "Upload Logs") \
    X(TitleWork, titleWork, "Work") \
    X(TitleWorkNotes, titleWorkNotes, "Work Notes") \
    X(TitleWorkStatus, titleWorkStatus, "") \
    X(TitleWorkTable, titleWorkTable, "Work Table") \
    X(Twitter, twitter, "Twitter") \
    X(ErrorChangeNotSaved, errorChangeNotSaved, "The change could not be saved. Please try again.") \
    X(ButtonPreviousMonth, buttonPreviousMonth, "Previous Month") \
    X(ButtonNextMonth, buttonNextMonth, "Next Month") \
    X(TitleMainMenu, titleMainMenu, "Main Menu") \
    X(ButtonBack, buttonBack, "Back") \
    X(ButtonExpand, buttonExpand, "Expand") \
    X(ButtonCollapse, buttonCollapse, "Collapse") \
    X(ErrorHoursRequired, errorHoursRequired, "Hours are required.") \
    X(ButtonClearSearch, buttonClearSearch, "Clear Search") \
    X(TitleSelectPicture, titleSelectPicture, "Select a Picture") \
    X(ButtonOpen, buttonOpen, "Open") \
    X(ButtonFolderUp, buttonFolderUp, "Up One Folder") \
    X(LabelPictureTypes, labelPictureTypes, "JPEG and PNG pictures (.jpg, .jpeg, .png)") \
    X(LabelNoPictures, labelNoPictures, "There are no pictures in this folder.") \
    X(ErrorPasswordRequired, errorPasswordRequired, "Password is required.") \
    X(LabelPictureNotAdded, labelPictureNotAdded, "The picture was not added: the page it was for has closed.")
// clang-format on
