#pragma once

// A tab whose page is still to come: it shows its title, and nothing else.

#include "Views/Shell/Page.h"

namespace Vontarel::Views::Shell {

class PlaceholderPage : public Page
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Page::Page;
};

} // namespace Vontarel::Views::Shell
