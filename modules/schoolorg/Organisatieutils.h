#pragma once
// What the screens of the organisations behind the schools share, web and
// mail links opened safely, the stored form of certificate and key blobs
// with its deployment key, and the enterprise-number rules of a governing
// body.

#include <QByteArray>
#include <QString>

class QLabel;
class TField;

namespace Organisatieutils {

// The address a web link opens: one that begins with "http://" or
// "https://" (in any case) as it stands, any other with "http://" before
// it; the address keeps its own case.
QString WebAddress(const QString& text);
// Opens the web address of the text (nothing for an empty text); only
// http and https addresses reach the desktop.
void OpenWeb(const QString& text);
// Opens a new mail to a valid address; nothing for another text.
void OpenMail(const QString& address);

// The picture file a logo or stamp name stands for: a name longer than 2
// characters that begins with one backslash (not two) loses it; a name that
// is no absolute path is taken under the photo folder. Empty when the name
// is empty.
QString LogoPath(const QString& name);
// Shows the picture of the name in the label; the label is hidden when the
// name is empty or the file is missing.
void ShowLogo(QLabel* label, const QString& name);

// Certificates and private keys are stored as their text in 8-bit
// characters, each byte combined by exclusive or with the byte of the key
// at the same position modulo the key's length, written as two lower-case
// hexadecimal digits. Every client of a database uses the same key.
QByteArray ScrambleBlob(const QString& text, const QByteArray& key);
// The text of a stored blob; an odd length or a character that is no
// hexadecimal digit raises a client error.
QString UnscrambleBlob(const QByteArray& stored, const QByteArray& key);

// The key of the stored blobs: a deployment setting of 16 hexadecimal
// digits kept sealed in the settings file (section "Certificaten", key
// "Blobsleutel"). Without one BlobKey raises "De sleutel voor certificaten
// is niet ingesteld. ..." as a client error; the key is never shown.
QByteArray BlobKey();
bool HasBlobKey();
// Stores a new key sealed; raises a client error for a text that is not
// 16 hexadecimal digits.
void SetBlobKey(const QString& key);

// The enterprise number of a governing body: empty, or exactly 10 digits
// ("Het bedrijfsnummer moeten 10 numerieke karakters zijn" otherwise).
QString CheckBedrijfsnummer(const QString& value);
// Before posting: a filled number holds digits only ("Een
// ondernemingsnummer kan alleen uit numerieke karakters bestaan..." with the
// value otherwise).
QString CheckOndernemingsnummerNumeriek(const QString& value);

} // namespace Organisatieutils
