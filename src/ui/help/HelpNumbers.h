#pragma once

#include <QString>

namespace orvelink::helpnumbers {

// The context-help number of each control that has one, fixed by its name: the pages are built
// when first shown, in any order, and a control keeps its number whichever page came first.
// 0 when the control has none.
int of(const QString &controlName);
// The control with this number; empty when there is none.
QString nameOf(int number);

} // namespace orvelink::helpnumbers
