#pragma once
// Batches of study certificates for the signing service: the rows an award
// of certificates in group leaves (server job 334) become one signing
// request per attest code, one package per certificate, all signed by the
// institution's signer of study certificates.
//
//     TVwoUtils::DocSignGetuigschriftBatch(*this, *CDSResultaat, gtNieuwUitgereikt, isID, klasCode);

#include <QString>

class TDataSet;
class TQumoDBForm;

// Which rows of the award go into the batch: every certificate awarded now
// or before, or only those awarded by this run.
enum TGetuigschriftSelection
{
    gtAlle = 0,
    gtNieuwUitgereikt = 1
};

class TVwoUtils
{
public:
    TVwoUtils() = delete;

    // The rows' columns J_BOOLEAN1 (awarded now), J_BOOLEAN2 (awarded
    // before), J_SHORTTEXT1 (attest code), J_TEXT2 (Davinci type), J_TEXT1
    // (report), J_LONGTEXT2 (participant), J_LONGTEXT1 (certificate),
    // J_INTEGER5 (VGT_ID) and J_INTEGER1 (LL_ID) must exist. Without a signer
    // nothing is sent and nothing said; a signer without staff member stops
    // with "Kon geen PS_ID bepalen voor deze contactpersoon". The rows'
    // filter is back as it was afterwards, also after an error.
    static void DocSignGetuigschriftBatch(TQumoDBForm& sender, TDataSet& rows, TGetuigschriftSelection selection,
                                          int instellingID, const QString& groepOmschrijving);
    // The base filter of a selection.
    static QString SelectieFilter(TGetuigschriftSelection selection);
};
