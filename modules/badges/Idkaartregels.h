#pragma once
// The rules the identity-card screens apply, without widgets: the check of
// a typed chip number, where a stored photo path points, the stored form of
// a chosen photo file, the default photo of a person and whether a card's
// nationality is Belgian.

#include <QString>

namespace Idkaartregels {

// The answers of the chip check; only ChipGeldig counts as valid.
inline constexpr int ChipGeldig = 0;
inline constexpr int ChipFoutTeken = 4;
inline constexpr int ChipFouteLengte = 8;
inline constexpr int ChipLeeg = 12;
inline constexpr int ChipLengte = 32;

// A typed chip number: not empty, exactly 32 characters, only
// "0123456789ABCDEF" (upper case).
int ControleerChipID(const QString& chipID);
inline bool IsGeldigeChipID(const QString& chipID) { return ControleerChipID(chipID) == ChipGeldig; }

// An absolute path: from the root ("/", "\"), a network path ("\\server")
// or one with a drive ("C:").
bool IsAbsoluutPad(const QString& pad);
// The photo folder joined with a relative path.
QString InFotoMap(const QString& fotoMap, const QString& pad);
// The file a stored photo path names: one leading backslash (not two) of a
// path longer than two characters is dropped, and a relative path lies in
// the photo folder. Empty for an empty path.
QString FotoBestand(const QString& opgeslagen, const QString& fotoMap);
// How a photo file is stored: relative to the photo folder when it lies in
// it, else as it is.
QString RelatiefFotoPad(const QString& bestand, const QString& fotoMap);
// The default photo file of a person: the photo folder + prefix ("LL_",
// "PS_") + id + ".jpg".
QString StandaardFoto(const QString& fotoMap, const QString& prefix, qint64 id);
// A card's nationality is Belgian when its first four letters, in lower
// case, are "belg".
bool IsBelgischeNationaliteit(const QString& nationaliteit);

} // namespace Idkaartregels
