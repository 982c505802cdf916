#pragma once
// The calls an adult-education institution made to the Davinci register in
// a span, for one kind of object at a time (participants, registrations,
// placements, participations), with status, result and call type in
// words; a double click shows the whole history of the row's object. The
// screen only reads.

#include "Frmvwodavincicallsbase.h"

class TVWODavinciCallsForm : public TVWODavinciCallsBaseForm
{
    QUMO_FORM_CLASS(TVWODavinciCallsForm)
public:
    explicit TVWODavinciCallsForm(QWidget* parent = nullptr);

    enum TSoort : int { skCursisten, skAanmeldingen, skPlaatsingen, skParticipaties };

    THistoriek Historiek() const override;

protected:
    void ZetVelden(TDataSet& ds, int soort) override;
    void ToonKolommen(int soort) override;
};
