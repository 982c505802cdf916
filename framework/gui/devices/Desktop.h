#pragma once
// Opening a document, a folder or a web or mail address with the desktop's
// default program.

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

// Opens a web address or a mail address ("mailto:", "http:" and "https:"
// only) with the desktop's program for it; false for any other scheme, a
// malformed address or when the desktop has no program for it.
QUMOGUI_EXPORT bool OpenLink(const QString& url);

// Replaces how a URL is opened (tests record the calls); empty restores it.
QUMOGUI_EXPORT void SetOpener(std::function<bool(const QString& localFile)> opener);

} // namespace Desktop
