#pragma once
// The data module every screen that works on one teaching-load simulation makes for itself, and the sort of a simulation's lines on the user's columns.

class TLesverdelingDetails;
class TLVKolomLijst;
class TSortList;

namespace Dmlesverdelingsimulatie {

// Fills List with the lines of Lijnen in the order of the columns Kolommen
// (a list that does not own its columns). The program-wide column
// "Sortering Coopdracht" is made the last of Kolommen first, so that every
// co-assignment line follows its main line whatever the user sorts on.
void SortDetails(TLesverdelingDetails& Lijnen, TLVKolomLijst& Kolommen, TSortList& List);

} // namespace Dmlesverdelingsimulatie
