#pragma once
// Opening a document, a folder or a web or mail address with the desktop's
// default program.

#include "qumogui_export.h"

#include <QString>

class QUrl;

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
// The "mailto:" link of one mail address (trimmed): the characters that a
// mailto URI carries as they are (unreserved and the delimiters
// "!$'()*+,;:@") stay, all others are percent-encoded as UTF-8 (RFC 6068).
QUMOGUI_EXPORT QUrl MailtoUrl(const QString& address);
// Opens a new mail to the address (OpenLink of its MailtoUrl); the caller
// checks the address first.
QUMOGUI_EXPORT bool OpenMail(const QString& address);

// Opens a document location kept by the user (a file name, a "file:" URL
// or an "http:", "https:" or "mailto:" address) with the desktop's program
// for it, never running it: a file that is a program (of a program's or
// script's kind, or executable without a suffix) and any other kind of
// address are refused.
// Answers an empty text when it opened, else why it did not (in Dutch).
QUMOGUI_EXPORT QString OpenLocation(const QString& location);
// Whether the file is a program or script that opening would run.
QUMOGUI_EXPORT bool IsProgramFile(const QString& path);

// Replaces how a URL is opened (tests record the calls); empty restores it.
QUMOGUI_EXPORT void SetOpener(std::function<bool(const QString& localFile)> opener);

} // namespace Desktop
