/*
 * Puts the shared course-details panel on an old-decree wizard page. Each page operation runs its
 * base first and then has the panel load, save or refresh.
 */
#include "Fradkoiwcursusdetails.h"

#include "Fradkoiwcursusdetailsbasis.h"
#include "rtl/Literal.h"

#include <QLabel>
#include <QVBoxLayout>

TDKOCursusDetails::TDKOCursusDetails(QWidget* parent) : TDKOInschrijvingFrame(parent)
{
    PTitle->setText(S("Leerling inschrijven stap 5  -  Details gevolgde cursussen"));
    FPaneel = new TDKOCursusDetailsPaneel(Inhoud);
    auto* layout = new QVBoxLayout(Inhoud);
    layout->addWidget(FPaneel);
}

TDKOCursusDetails::~TDKOCursusDetails() = default;

void TDKOCursusDetails::InitFrame()
{
    TDKOInschrijvingFrame::InitFrame();
    // While DoSave is false the panel shows a changed exemption, admission period or typed reason
    // but does not store it in the course line.
    FPaneel->DoSave = true;
}

void TDKOCursusDetails::LoadData()
{
    TDKOInschrijvingFrame::LoadData();
    FPaneel->Laad(FOptie, FInschrijving);
}

void TDKOCursusDetails::SaveData()
{
    TDKOInschrijvingFrame::SaveData();
    FPaneel->Bewaar();
}

void TDKOCursusDetails::ReloadFromServer()
{
    TDKOInschrijvingFrame::ReloadFromServer();
    FPaneel->Herlaad();
}
