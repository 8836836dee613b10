#pragma once
#include <QString>

// The document's name as one file name that common file systems take, for the name a save
// or the print dialog suggests: no folder separators, nothing that Windows refuses (a time's
// colon among them) and no control characters, each put as "_"; no blanks or dots at its
// ends. "Отчет" when nothing is left.
QString DocumentFileName(const QString& name);
