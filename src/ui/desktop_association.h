#pragma once
// Whether the desktop names a program for a file's type. Its opener starts detached and
// cannot say afterwards that it found none, so the window asks first.
#include <QString>

// False only when the desktop's own query (xdg-mime) answers that no program opens the
// file's type; a desktop without that query, or one that does not answer, is given the
// benefit of the doubt.
bool DesktopHasProgramFor(const QString& file);
