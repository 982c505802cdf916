#pragma once
// The competences of a certificate: the institution's own competences
// (fixed texts of kind 2) and the official competences of the
// professional qualifications of the pupil's group. The certificate frame
// initialises the dialog, shows it modally and after OK takes
// GetCompetentieTekst as the certificate's supplement.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>

class TDMQumo;
class TQumoClientDataSet;

class TStudiebewijsCompetentieDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStudiebewijsCompetentieDialog)
public:
    explicit TStudiebewijsCompetentieDialog(QWidget* parent = nullptr);
    ~TStudiebewijsCompetentieDialog() override;

    void init(int isID, int agID, const QDate& datumUitgereikt, TDMQumo* dataModule);
    // The chosen competences, own ones first, joined with ", "; empty when
    // nothing is ticked.
    QString GetCompetentieTekst() const;

    TQumoClientDataSet* CDSClausuleringen() const { return FCDSClausuleringen; }
    TQumoClientDataSet* CDSCompetenties() const { return FCDSCompetenties; }

private:
    TQumoClientDataSet* FCDSClausuleringen = nullptr;
    TQumoClientDataSet* FCDSCompetenties = nullptr;
};
