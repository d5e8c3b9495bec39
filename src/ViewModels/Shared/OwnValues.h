#pragma once
#include "Models/OwnValues.h"

namespace Vontarel::ViewModels {

using Models::CopyOwnValues;
using Models::MergeOwnValues;
using Models::SameOwnValues;

} // namespace Vontarel::ViewModels
