/*
 * Puts one TDKOCursusDetailsPaneel on the page and passes the wizard's load, save and reload steps
 * on to it, each after the page base has done its own part.
 */
#include "Fradkoiwcursusdetailsnd.h"

#include "Fradkoiwcursusdetailsbasis.h"
#include "rtl/Literal.h"

#include <QLabel>
#include <QVBoxLayout>

TDKOCursusDetailsND::TDKOCursusDetailsND(QWidget* parent) : TDKOInschrijvingNDFrame(parent)
{
    PTitle->setText(S("Leerling inschrijven stap 5  -  Details gevolgde cursussen"));
    FPaneel = new TDKOCursusDetailsPaneel(Inhoud);
    auto* layout = new QVBoxLayout(Inhoud);
    layout->addWidget(FPaneel);
}

TDKOCursusDetailsND::~TDKOCursusDetailsND() = default;

void TDKOCursusDetailsND::InitFrame()
{
    TDKOInschrijvingNDFrame::InitFrame();
    FPaneel->DoSave = true;
}

void TDKOCursusDetailsND::LoadData()
{
    TDKOInschrijvingNDFrame::LoadData();
    // The panel gets the option that is current now; this page hands it another one only by
    // loading again.
    FPaneel->Laad(CurrentOptie(), FInschrijving);
}

void TDKOCursusDetailsND::SaveData()
{
    TDKOInschrijvingNDFrame::SaveData();
    FPaneel->Bewaar();
}

void TDKOCursusDetailsND::ReloadFromServer()
{
    TDKOInschrijvingNDFrame::ReloadFromServer();
    FPaneel->Herlaad();
}
