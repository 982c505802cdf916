#pragma once
// The school-year box of the Discimus screens and frames: the school years
// of a dataset by their description, each item carrying the value its
// screen works with, and where the work year stands among them.
//
//     FCDSSchooljaren->Open();
//     const int werkjaar = Discimusschooljaren::Vul(*FCDSSchooljaren, *FCBSchooljaar, TJaarWaarde::Jaar);
//     FCBSchooljaar->setCurrentIndex(werkjaar);

class QComboBox;
class TDataSet;

namespace Discimusschooljaren {

// What an item's data is: the year (the first four digits of SJ_CODE), the
// code read as a number, or the school year's id (SJ_ID).
enum class TJaarWaarde { Jaar, Code, ID };

// Fills the box anew with the rows of the open dataset `jaren`: the text is
// SJ_OMSCHRIJVING, the item data the value `waarde` names and, in the user
// role + 1, SJ_ID. Returns the index of the work year (Adminprefs::WerkJaar,
// or Adminprefs::WerkJaarID for ID), -1 when none of the rows is; the
// current item is the caller's to choose.
int Vul(TDataSet& jaren, QComboBox& box, TJaarWaarde waarde);

} // namespace Discimusschooljaren
