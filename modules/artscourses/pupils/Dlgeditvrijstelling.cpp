/*
 * Lets the user pick a new exemption for a course line and give a reason for it; it stores nothing
 * itself. Choosing a code runs VrijstellingChanged, which shows or hides the reason and the school
 * button and, while that button is shown, has AndereAcademieInReden fill the reason from the
 * enrolment. BSchoolClick fills the same text by hand. Both read the one school list FScholen,
 * opened on demand by OpenScholen, and both shape the text with SchoolTekst. Init has to run
 * before the dialog is shown, since it supplies the connection, the enrolment and the codes.
 */
#include "Dlgeditvrijstelling.h"

#include "Newparts.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cScholenProvider = "DSPSelectDKOSchool";
constexpr auto cAndereAcademieProvider = "DSPSelectAndereAcademie";
constexpr int cRedenLengte = 50;

} // namespace

TEditVrijstellingForm::TEditVrijstellingForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Wijziging vrijstelling"));
    FScholen = FData.CreateClientDataSet(S(cScholenProvider), S("CDSScholen"));
    FAndereAcademie = FData.CreateClientDataSet(S(cAndereAcademieProvider), S("CDSAndereAcademie"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    LOudeVrijstelling = new QLabel(S("&Oude vrijstelling"), this);
    EOudeVrijstelling = Named<QLineEdit>(S("EOudeVrijstelling"), this);
    EOudeVrijstelling->setReadOnly(true);
    LOudeVrijstelling->setBuddy(EOudeVrijstelling);
    grid->addWidget(LOudeVrijstelling, 0, 0);
    grid->addWidget(EOudeVrijstelling, 0, 1, 1, 2);

    auto* nieuw = new QLabel(S("&Nieuwe vrijstelling"), this);
    LUNieuweVrijstelling = new TQumoCustomLookupEdit(this);
    LUNieuweVrijstelling->setObjectName(S("LUNieuweVrijstelling"));
    LUNieuweVrijstelling->OnChange = Guarded([this] { VrijstellingChanged(); });
    nieuw->setBuddy(LUNieuweVrijstelling);
    grid->addWidget(nieuw, 1, 0);
    grid->addWidget(LUNieuweVrijstelling, 1, 1, 1, 2);

    LReden = new QLabel(S("&Reden"), this);
    LReden->setObjectName(S("LReden"));
    EReden = Named<QLineEdit>(S("EReden"), this);
    EReden->setMaxLength(255);
    LReden->setBuddy(EReden);
    BSchool = new QToolButton(this);
    BSchool->setObjectName(S("BSchool"));
    BSchool->setText(S("..."));
    connect(BSchool, &QToolButton::clicked, this, Guarded([this] { BSchoolClick(); }));
    grid->addWidget(LReden, 2, 0);
    grid->addWidget(EReden, 2, 1);
    grid->addWidget(BSchool, 2, 2);
    layout->addLayout(grid);

    BOK = AddOkButton(S("&OK"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    // Until a code is chosen: no reason, no school.
    LReden->hide();
    EReden->hide();
    BSchool->hide();
    // Needs BOK, so it comes after the buttons are made.
    UpdateOK();
}

void TEditVrijstellingForm::Init(TDataSource* vrijstellingen, const std::shared_ptr<TCustomQumoConnection>& connection,
                                 int iuID, const QString& oudeVrijstelling)
{
    FVrijstellingen = vrijstellingen;
    FIUID = iuID;
    FData.SetConnection(connection);
    EOudeVrijstelling->setText(oudeVrijstelling);
    TDataSet* lijst = vrijstellingen != nullptr ? vrijstellingen->DataSet() : nullptr;
    // The list comes from the caller and may still be closed. VrijstellingChanged looks the code
    // up in it, so it is opened here and left open.
    if (lijst != nullptr && !lijst->Active())
        lijst->Open();
    LUNieuweVrijstelling->SetLookupDataSet(lijst, S("P_ID"), S("P_OMSCHRIJVING"));
    FAndereAcademie->Close();
    FAndereAcademie->ParamByName(S("IU_ID"))->SetAsInteger(iuID);
    UpdateOK();
}

qint64 TEditVrijstellingForm::GetNieuweVrijstelling() const { return LUNieuweVrijstelling->GetLookupID(); }

QString TEditVrijstellingForm::GetReden() const { return EReden->text(); }

// With a number of six digits the fixed part takes 17 characters, so a municipality of up to 33
// fits; from 34 on the end is cut, closing bracket first. Both values go into one arg call, so a
// "%2" inside the first is not replaced by the second.
QString TEditVrijstellingForm::SchoolTekst(const QString& instellingsnummer, const QString& gemeente)
{
    return S("School: %1 (%2)").arg(instellingsnummer, gemeente).left(cRedenLengte);
}

// Works from the P_CODE of the chosen row, not from its id; no choice or no list gives an empty
// code, which matches no branch and leaves the controls as they stand.
void TEditVrijstellingForm::VrijstellingChanged()
{
    const qint64 id = LUNieuweVrijstelling->GetLookupID();
    TDataSet* lijst = LUNieuweVrijstelling->LookupDataSet();
    const QString code =
        id == -1 || lijst == nullptr ? QString() : lijst->Lookup(S("P_ID"), id, S("P_CODE")).toString().trimmed();
    if (code == QLatin1String("1")) {
        EReden->clear();
        LReden->hide();
        EReden->hide();
        BSchool->hide();
    } else if (code == QLatin1String("2")) {
        LReden->show();
        EReden->show();
        EReden->setEnabled(true);
        BSchool->hide();
    } else if (code == QLatin1String("3")) {
        LReden->show();
        EReden->show();
        EReden->setEnabled(false);
        BSchool->show();
    }
    // isHidden tells whether the button itself was hidden, also while the dialog is not on screen
    // yet; isVisible would be false then and skip the filling.
    if (!BSchool->isHidden())
        AndereAcademieInReden();
    UpdateOK();
}

void TEditVrijstellingForm::OpenScholen()
{
    if (!FScholen->Active())
        FScholen->Open();
}

// Closes and reopens the query for the current enrolment on each call. Without an enrolment,
// another academy or a matching school the reason stays as it was.
void TEditVrijstellingForm::AndereAcademieInReden()
{
    if (FIUID < 0)
        return;
    FAndereAcademie->Close();
    FAndereAcademie->ParamByName(S("IU_ID"))->SetAsInteger(FIUID);
    FAndereAcademie->Open();
    const int academie =
        FAndereAcademie->IsEmpty() ? 0 : FAndereAcademie->FieldByName(S("DIU_ANDEREACADEMIE_FK"))->AsInteger();
    FAndereAcademie->Close();
    if (academie <= 0)
        return;
    OpenScholen();
    if (FScholen->Locate(S("SC_ID"), academie))
        EReden->setText(SchoolTekst(FScholen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                    FScholen->FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
}

void TEditVrijstellingForm::BSchoolClick()
{
    OpenScholen();
    if (TLookupForm::Execute(this, *FScholen, S("SC_NAAM"), S("Scholen")))
        EReden->setText(SchoolTekst(FScholen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                    FScholen->FieldByName(S("GM_DEELGEMEENTE"))->AsString()));
    // Closed after the look-up, chosen or not, so the fields are read first; the next OpenScholen
    // opens the list again.
    FScholen->Close();
}

void TEditVrijstellingForm::UpdateOK()
{
    BOK->setEnabled(LUNieuweVrijstelling->GetLookupID() != -1);
}
