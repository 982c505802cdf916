#pragma once
// The partial-certificate rule, the certificate flags and the printed mark
// that the study-certificate screens of adult education share. A partial
// certificate has the attest code "ATTEST" or "DEELCERT"; every print of
// certificates ends by marking the paper certificates printed.
//
//     Vwocommonclient::MarkeerStudiebewijsAfgedrukt(CDSGetuigschrift->FieldByName("VGT_FLAGS"));
//     Vwocommonclient::MarkeerStudiebewijsAfgedrukt(&afgedrukt, CDSGetuigschriften);   // a batch

#include <QString>

class TDataSet;
class TField;
class TIDList;
class TQumoClientDataSet;

namespace Vwocommonclient {

// Bits of VGT_FLAGS (values).
inline constexpr int VlagVoorlopig = 1;
inline constexpr int VlagGeannuleerdDoorDavinci = 2;
inline constexpr int VlagAangemaaktVanuitDavinci = 4;
inline constexpr int VlagAfgedrukt = 8;
inline constexpr int VlagDigiSign = 16;

// The named command that marks a list of certificates printed.
inline constexpr const char* AfgedruktCommand = "VWOGetuigschriftenAfgedrukt";

// A certificate of one module: its attest code is "DEELCERT" or "ATTEST",
// in any case.
bool IsDeelattest(const QString& attestCode);

// Sets bit 3 of the flags field (VGT_FLAGS of a client dataset, else the
// client error "Interne fout: ongeldig vlagveld"); nothing when it is set
// already. A row in browse state is edited, posted without a question and
// applied at once; a row being edited keeps being edited.
void MarkeerStudiebewijsAfgedrukt(TField* flags);
// Marks the certificates of the list printed on the server in one named
// command on the dataset's connection (the ids as one typed list). A
// missing list or dataset is a client error; an empty list does nothing; a
// failure of the server is shown ("Fout bij doorsturen afgedrukte
// studiebewijzen eigenschap:") and not raised, so the print stands.
void MarkeerStudiebewijsAfgedrukt(const TIDList* ids, TQumoClientDataSet* dataSet);

// The school (SC_ID) of the institution in a list of institutions (IS_ID,
// SC_ID); `geen` when the list does not hold it. The list's cursor moves.
int SchoolVanInstelling(TDataSet& instellingen, int isID, int geen);

} // namespace Vwocommonclient
