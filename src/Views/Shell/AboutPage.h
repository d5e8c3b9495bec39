/*
 * Turns each tap on a link into one Link value for the private Open, while the close handler goes
 * to the navigator through CloseSelf.
 */
#pragma once

// What the product is and how to reach its maker. Opened over everything by the menu; "Done" closes it.

#include "ViewModels/Shell/AboutViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Shell {

class AboutPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::Shell::AboutViewModel* viewModel READ ViewModel CONSTANT)

public:
    explicit AboutPage(QQuickItem* parent = nullptr);

    ViewModels::Shell::AboutViewModel* ViewModel() const { return _viewModel; }

    Q_INVOKABLE void emailButtonClicked() { Open(ViewModels::Shell::AboutViewModel::Link::Email); }
    Q_INVOKABLE void homepageTapped() { Open(ViewModels::Shell::AboutViewModel::Link::Homepage); }
    Q_INVOKABLE void linkedInIconTapped() { Open(ViewModels::Shell::AboutViewModel::Link::LinkedIn); }
    Q_INVOKABLE void twitterIconTapped() { Open(ViewModels::Shell::AboutViewModel::Link::Twitter); }
    Q_INVOKABLE void facebookIconTapped() { Open(ViewModels::Shell::AboutViewModel::Link::Facebook); }
    Q_INVOKABLE void closeButtonClicked() { CloseSelf(); }

private:
    // Each link handler ends here, so a failed link is reported in the same way whichever was
    // tapped.
    void Open(ViewModels::Shell::AboutViewModel::Link link);

    // Set once in the constructor and not replaced, as the CONSTANT property requires.
    ViewModels::Shell::AboutViewModel* _viewModel;
};

} // namespace Vontarel::Views::Shell
