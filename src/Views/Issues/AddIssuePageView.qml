import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Files
import Vontarel.Views.Issues
import Vontarel.Views.Shell

// The issue's inputs: how urgent and of which kind, what is wrong, its status, who answers it, by when and in how
// many hours.
AddIssuePage {
    id: page

    component Caption: FormCaption {
        layout: body
    }

    Accessible.name: page.viewModel.NavBarTitle
    titleView: NavigationBarView {
        navBarTitle: page.viewModel.NavBarTitle
        unsyncedCount: page.viewModel.UnsyncedCount
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.basePageColor
    }
    CreateFormLayout {
        id: body

        form: page.viewModel
        saveText: AppResources.buttonAddIssue

        Caption {
            text: AppResources.labelPriority
        }
        VontarelPicker {
            Layout.fillWidth: true
            name: AppResources.labelPriority
            model: page.viewModel.priorities
            currentIndex: page.viewModel.priorityIndex
            onActivated: index => page.viewModel.priorityIndex = index
        }
        Caption {
            text: AppResources.labelNewPriority
        }
        VontarelEntry {
            Layout.fillWidth: true
            name: AppResources.labelNewPriority
            text: page.viewModel.newPriority
            onTextEdited: page.viewModel.newPriority = text
        }
        Caption {
            text: AppResources.labelCategory
        }
        VontarelPicker {
            Layout.fillWidth: true
            name: AppResources.labelCategory
            model: page.viewModel.categories
            currentIndex: page.viewModel.categoryIndex
            onActivated: index => page.viewModel.categoryIndex = index
        }
        Caption {
            text: AppResources.labelNewCategory
        }
        VontarelEntry {
            Layout.fillWidth: true
            name: AppResources.labelNewCategory
            text: page.viewModel.newCategory
            onTextEdited: page.viewModel.newCategory = text
        }
        Caption {
            Layout.alignment: Qt.AlignTop
            text: AppResources.labelDescription
        }
        VontarelEditor {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.descriptionEditorHeight
            name: AppResources.labelDescription
            text: page.viewModel.description
            onTextChanged: page.viewModel.description = text
        }
        Caption {
            text: AppResources.labelInitialStatus
        }
        VontarelPicker {
            Layout.fillWidth: true
            name: AppResources.labelInitialStatus
            model: page.viewModel.statuses
            currentIndex: page.viewModel.statusIndex
            onActivated: index => page.viewModel.statusIndex = index
        }
        Caption {
            text: AppResources.labelAssignedTo
        }
        VontarelPicker {
            Layout.fillWidth: true
            name: AppResources.labelAssignedTo
            model: page.viewModel.users
            currentIndex: page.viewModel.assigneeIndex
            onActivated: index => page.viewModel.assigneeIndex = index
        }
        Caption {
            text: AppResources.labelDueDate
        }
        VontarelDateField {
            Layout.fillWidth: true
            name: AppResources.labelDueDate
            text: page.viewModel.dueDateText
            onClicked: page.viewModel.editDueDate()
        }
        Caption {
            text: AppResources.labelEstimatedHours
        }
        VontarelEntry {
            Layout.fillWidth: true
            name: AppResources.labelEstimatedHours
            text: page.viewModel.hoursText
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: NumberValidator {
            }
            onTextEdited: page.viewModel.hoursText = text
        }
    }
}
