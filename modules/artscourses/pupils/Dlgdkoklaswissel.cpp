/*
 * Lets the user pick a date and a class and shows how full that class would be. Init copies the
 * caller's classes into a local dataset and filters them there. Each change of date or class runs
 * Tellen, which reopens the count, and the count's AfterOpen fills the labels. OK depends only on
 * a class and a valid date; a class shown in red can still be chosen.
 */
#include "Dlgdkoklaswissel.h"

#include "Adminprefs.h"
#include "Dkocursusacties.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cAantalProvider = "DSPDKOGetAantalLeerlingenKlas";

} // namespace

TDKOKlasWisselForm::TDKOKlasWisselForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("DKOKlasWisselForm"));
    // Filled by Init with a copy, so the filter and the cursor used here leave the caller's list
    // as it is.
    FKlassen = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FKlassen->SetName(S("CDSKlassen"));
    FAantal = FData.CreateClientDataSet(S(cAantalProvider), S("CDSAantal"));
    // The label adds this pupil to the count: 19 found shows 20. KlasTeVol gets the count without
    // that addition. When no row comes back, the labels show 1 and a maximum of 0.
    FAantal->AfterOpen = [this](TDataSet& rij) {
        const bool gevonden = !rij.IsEmpty();
        const int aantal = gevonden ? rij.FieldByName(S("KL_AANTALLEERLINGEN"))->AsInteger() : 0;
        const int maximum = gevonden ? rij.FieldByName(S("KL_MAXLEERLINGEN"))->AsInteger() : 0;
        LAantal->setText(QString::number(aantal + 1));
        LAantal->setStyleSheet(Dkocursusacties::KlasTeVol(aantal, maximum) ? S("color: red") : S("color: green"));
        LMaximum->setText(QString::number(maximum));
    };

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* lDatum = new QLabel(S("Wissel &vanaf"), this);
    EDDatum = new QDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    EDDatum->setCalendarPopup(true);
    EDDatum->setDisplayFormat(S("dd/MM/yyyy"));
    EDDatum->setDate(Adminprefs::WerkDatum().date());
    lDatum->setBuddy(EDDatum);
    // Connected after the first setDate on purpose: a signal from that call would reach UpdateOK
    // while BOK is still null.
    connect(EDDatum, &QDateEdit::dateChanged, this, [this] { RunUserAction([this] { Tellen(); }); });
    grid->addWidget(lDatum, 0, 0);
    grid->addWidget(EDDatum, 0, 1, 1, 3);
    auto* lKlas = new QLabel(S("Nieuwe &klas"), this);
    LUKlas = new TQumoCustomLookupEdit(this);
    LUKlas->setObjectName(S("LUKlas"));
    LUKlas->SetLookupDataSet(FKlassen, S("KL_ID"), S("KL_CODE"));
    LUKlas->OnChange = [this] { Tellen(); };
    lKlas->setBuddy(LUKlas);
    grid->addWidget(lKlas, 1, 0);
    grid->addWidget(LUKlas, 1, 1, 1, 3);
    grid->addWidget(new QLabel(S("Aantal leerlingen klas :"), this), 2, 0);
    LAantal = new QLabel(this);
    LAantal->setObjectName(S("LAantal"));
    grid->addWidget(LAantal, 2, 1);
    grid->addWidget(new QLabel(S("Maximum :"), this), 2, 2);
    LMaximum = new QLabel(this);
    LMaximum->setObjectName(S("LMaximum"));
    grid->addWidget(LMaximum, 2, 3);
    layout->addLayout(grid);

    BOK = AddOkButton(S("&OK"), S("BOK"), [this] {
        if (KlasID() < 0 || !Datum().isValid())
            return;
        accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    UpdateOK();
}

void TDKOKlasWisselForm::Init(TQumoClientDataSet* klassen, int huidigeKlas,
                              const std::shared_ptr<TCustomQumoConnection>& connection, const QString& titel)
{
    setWindowTitle(titel);
    FData.SetConnection(connection);
    FKlassen->Close();
    if (klassen != nullptr && klassen->Active())
        FKlassen->LoadFromPacket(klassen->ToPacket());
    else
        FKlassen->CreateDataSet();
    // The caller's filter is joined in only while it is switched on there.
    FKlassen->SetFilter(Dkocursusacties::KlasWisselFilter(
        huidigeKlas, klassen != nullptr && klassen->Filtered() ? klassen->Filter() : QString()));
    FKlassen->SetFiltered(true);
    FKlassen->First();
    // Starts without a class, so OK stays disabled until the user picks one.
    LUKlas->SetLookupID(-1);
    UpdateOK();
}

QDate TDKOKlasWisselForm::Datum() const { return EDDatum->date(); }

void TDKOKlasWisselForm::SetDatum(const QDate& datum) { EDDatum->setDate(datum); }

qint64 TDKOKlasWisselForm::KlasID() const { return LUKlas->GetLookupID(); }

// Runs for either change. The button is updated first, so it is right even when the count is
// skipped; the labels then keep their earlier text.
void TDKOKlasWisselForm::Tellen()
{
    UpdateOK();
    if (KlasID() < 0 || !Datum().isValid())
        return;
    // Closed and reopened so that the new class and date are used.
    FAantal->Close();
    FAantal->ParamByName(S("KL_ID"))->SetValue(KlasID());
    FAantal->ParamByName(S("WISSELDATUM"))->SetValue(Datum());
    FAantal->Open();
}

void TDKOKlasWisselForm::UpdateOK() { BOK->setEnabled(KlasID() >= 0 && Datum().isValid()); }
