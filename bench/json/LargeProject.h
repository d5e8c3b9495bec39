#pragma once

#include <QByteArray>

/// The large project's JSON as the development server sends it: about 100,000 records (200 groups, 2,000
/// systems, 8,000 sub-systems, 20,000 tasks, 5,000 issues, 10,000 notes, 5,000 files, 50,000 table cells). The
/// server generates it the same way every time, so runs compare.
namespace Vontarel::Bench {

QByteArray LargeProjectJson();

} // namespace Vontarel::Bench
