#pragma once
// "DKO leerling selectie": the option enrolments job 229 selects, with the
// course lines of the current pupil below them (this school year, this and
// the previous one, or all; one domain), coloured by school year, and the
// twelve detail screens of a pupil as links. The settings page
// TLeerlingSelectieSettingsFrame edits the two colours.

#include "Frmdkoloopbaanselectiebase.h"

class TDKOLeerlingSelectieForm : public TDKOLoopbaanSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOLeerlingSelectieForm)
public:
    explicit TDKOLeerlingSelectieForm(QWidget* parent = nullptr);

    // 1 with "Leerlingen slechts 1 maal toevoegen aan lijst" ticked, else 2.
    int GetUniek() override;

protected:
    QDate GetGeboorteDatum() override;
    int GetAGID() override;
    void SetupForm() override;
    void RegisterFormLinks() override;
    void Opendata() override;
    TSettingsFrameClass SettingsFrameClass() const override;
    void LoopbaanKolommen(TDataSet& dataSet) override;

private:
    void VolgUniek();
};

// The settings page of the selection screen: its two row colours.
class TLeerlingSelectieSettingsFrame : public TDKOJaarKleurenSettingsFrame
{
public:
    explicit TLeerlingSelectieSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
};
