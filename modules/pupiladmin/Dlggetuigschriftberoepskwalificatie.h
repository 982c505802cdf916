#pragma once
// The professional and partial qualifications a certificate names: the
// qualifications of the pupil's group valid on the date, those already
// linked to the certificate ticked. A certificate type may impose one kind
// (0 professional, 1 partial): then only that kind is listed and at most
// one may be ticked. The caller reads the ticks (CDSSelectionKW's
// KW_SELECTED, KW_ID and TYPE, or CheckedIDs) and CDSGetSavedKW after OK.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>

class TDMQumo;
class TQumoClientDataSet;

class TGetuigschriftBeroepskwalificatieDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGetuigschriftBeroepskwalificatieDialog)
public:
    explicit TGetuigschriftBeroepskwalificatieDialog(QWidget* parent = nullptr);
    ~TGetuigschriftBeroepskwalificatieDialog() override;

    // soort: the imposed kind, -1 for none.
    void Init(TDMQumo* dataModule, int agID, int gtID, int soort, const QDate& datum);
    // The ids of the ticked qualifications, in list order.
    QList<int> CheckedIDs() const;
    // Raises when a kind is imposed and more than one is ticked.
    void ControleerAantal();
    void BOKClick();

    TQumoClientDataSet* CDSSelectionKW() const { return FCDSSelectionKW; }
    TQumoClientDataSet* CDSGetSavedKW() const { return FCDSGetSavedKW; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FAGID = -1;
    int FGTID = -1;
    int FSoort = -1;
    QDate FDatum;
    TQumoClientDataSet* FCDSSelectionKW = nullptr;
    TQumoClientDataSet* FCDSGetSavedKW = nullptr;
    QWidget* FBOK = nullptr;
};
