#pragma once
// The arts-school pupils' photos. TDKOLeerlingFotoForm gives the pupils of
// one arts-school class their picture file of a folder below the photo
// folder, by double click or by dragging, and moves the class's photos
// between the photo folder and the photo cabinet; it is the pupils' class
// photo screen on the arts-school institutions and the course lines of the
// class. TDKOLeerlingFotoInKastForm copies the photos of all pupils of an
// institution between the photo folder and the cabinet, logging each step.

#include "Frmleerlingfoto.h"
#include "Frmleerlingfotoinkast.h"

class TDKOLeerlingFotoForm : public TLeerlingFotoForm
{
    QUMO_FORM_CLASS(TDKOLeerlingFotoForm)
public:
    explicit TDKOLeerlingFotoForm(QWidget* parent = nullptr);

    // The preference page "Fotos toekennen".
    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void HoudersGeopend(TDataSet& dataSet) override;
    void DoOnGetPrintParams(QStringList& params) override;
};

// The preference page of the arts-school class photos: column width, row
// height and the maximum size.
class TDKOFotoInKlasSettingsFrame : public TFotoInKlasSettingsFrame
{
public:
    using TFotoInKlasSettingsFrame::TFotoInKlasSettingsFrame;
};

class TDKOLeerlingFotoInKastForm : public TLeerlingFotoInKastForm
{
    QUMO_FORM_CLASS(TDKOLeerlingFotoInKastForm)
public:
    explicit TDKOLeerlingFotoInKastForm(QWidget* parent = nullptr);
};
