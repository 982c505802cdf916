#pragma once
// Opening a document or a folder with the desktop's default program.

#include "qumogui_export.h"

#include <QString>

#include <functional>

namespace Desktop {

// Opens an existing local file or folder; false when it does not exist or
// the desktop has no program for it. Only local paths are opened: the
// text is never taken as a web address or a command.
QUMOGUI_EXPORT bool OpenDocument(const QString& path);
// The folder that holds path (or path itself when it is a folder).
QUMOGUI_EXPORT bool OpenFolder(const QString& path);

// Replaces how a URL is opened (tests record the calls); empty restores it.
QUMOGUI_EXPORT void SetOpener(std::function<bool(const QString& localFile)> opener);

} // namespace Desktop
