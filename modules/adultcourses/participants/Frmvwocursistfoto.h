#pragma once
// The adult-education participants' photos. TVWOCursistFotoForm gives the
// participants of one class their picture file of a folder below the photo
// folder, by double-click or by dragging, and moves the class's photos
// between the photo folder and the photo cabinet; it is the pupils' class
// photo screen on the participants of a class of the school year.
// TVWOCursistFotoInKastForm copies the photos of all participants of a
// school between the photo folder and the cabinet, logging each step.

#include "Frmleerlingfoto.h"
#include "Frmleerlingfotoinkast.h"

class TVWOCursistFotoForm : public TLeerlingFotoForm
{
    QUMO_FORM_CLASS(TVWOCursistFotoForm)
public:
    explicit TVWOCursistFotoForm(QWidget* parent = nullptr);

    // The preference page "Fotos toekennen".
    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void KlassenParams() override;
    void HoudersParams() override;
    void HoudersGeopend(TDataSet& dataSet) override;
    void DoOnGetPrintParams(QStringList& params) override;
};

// The preference page of the participants' class photos: column width, row
// height and the maximum size.
class TCursistFotoSettingsFrame : public TFotoInKlasSettingsFrame
{
public:
    using TFotoInKlasSettingsFrame::TFotoInKlasSettingsFrame;
};

class TVWOCursistFotoInKastForm : public TLeerlingFotoInKastForm
{
    QUMO_FORM_CLASS(TVWOCursistFotoInKastForm)
public:
    explicit TVWOCursistFotoInKastForm(QWidget* parent = nullptr);
};
