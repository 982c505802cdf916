/*
 * Lets the user pick one simulation from a grid and keeps its key when the choice is confirmed.
 * The caller supplies an institution and a school year, and each of these setters reruns the query
 * through Herlaad. On request the user can switch to another school year, which reloads the grid
 * with the year of the look-up edit. The school years are also copied to a private dataset that
 * gives each simulation row its year code. Two check boxes hold further wishes that the caller
 * reads back.
 */
#include "Frmselectlesverdeling.h"

#include "Schermdelen.h"
#include "Modaleknoppen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLesverdelingenProvider = "DSPSelectLesverdeling";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";

} // namespace

TSelectLesVerdelingForm::TSelectLesVerdelingForm(QWidget* parent)
    : TQumoDBForm(parent), FSchooljarenKopie(std::make_unique<TDataSet>())
{
    SetCaption(S("Selecteer een lesverdeling"));
    SetRightsKey(S("TLesVerdelingForm"));

    CDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    // The order matters beyond display: SetSJID steps one row back to find the preceding year.
    CDSSchooljaren->Sort(S("SJ_CODE"));
    // The year column reads this copy, so the filter and the cursor moves on CDSSchooljaren do not
    // affect the years shown in the grid.
    CDSSchooljaren->AfterOpen = [this](TDataSet&) {
        FSchooljarenKopie->Close();
        FSchooljarenKopie->LoadFromPacket(CDSSchooljaren->ToPacket());
    };

    CDSLesverdelingen = CreateClientDataSet(S(cLesverdelingenProvider), S("CDSLesverdelingen"));
    CDSLesverdelingen->AddLookupField(S("LT_SCHOOLJAAR"), TFieldType::ftString, 9, S("LT_SCHOOLJAAR_FK"),
                                      FSchooljarenKopie.get(), S("SJ_ID"), S("SJ_CODE"));
    CDSLesverdelingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LT_OMSCHRIJVING", "Omschrijving"},
                                  {"LT_ACTIEF", "Actief"},
                                  {"LT_VERSLEUTELD", "Vergrendeld"},
                                  {"LT_SCHOOLJAAR", "Schooljaar"}});
        dataSet.HideFields({"LT_ID", "LT_FLAGS", "LT_SCHOOLJAAR_FK"});
    };
    DSLesverdelingen = CreateDataSource(CDSLesverdelingen);
    SetMainDataSource(DSLesverdelingen);

    auto* layout = new QVBoxLayout(this);
    auto* keuze = new QWidget(this);
    auto* keuzeLayout = new QHBoxLayout(keuze);
    keuzeLayout->setContentsMargins(0, 0, 0, 0);
    RBZelfde = new QRadioButton(S("Van hetzelfde schooljaar"), keuze);
    RBZelfde->setObjectName(S("RBZelfde"));
    RBZelfde->setChecked(true);
    RBAnder = new QRadioButton(S("Van een ander schooljaar"), keuze);
    RBAnder->setObjectName(S("RBAnder"));
    LUSchooljaar = new TQumoCustomLookupEdit(keuze);
    LUSchooljaar->setObjectName(S("LUSchooljaar"));
    LUSchooljaar->SetLookupDataSet(CDSSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    LUSchooljaar->setEnabled(false);
    // A change in the look-up reloads the grid only while the other year is chosen; otherwise the
    // value waits until KeuzeSchooljaar reads it.
    LUSchooljaar->OnChange = [this] {
        if (RBAnder->isChecked())
            Herlaad(int(LUSchooljaar->GetLookupID()));
    };
    LUSchooljaar->Editor()->installEventFilter(this);
    keuzeLayout->addWidget(RBZelfde);
    keuzeLayout->addWidget(RBAnder);
    keuzeLayout->addWidget(LUSchooljaar, 1);
    // Hidden until SetAllowChangeSchooljaar shows it. That method finds the panel by the object
    // name set here, so the two names must stay equal.
    keuze->setVisible(false);
    keuze->setObjectName(S("PNSchooljaar"));
    // The clicked signal comes from the user and from one button at a time, whereas toggled would
    // fire for both buttons on a switch and load the list twice.
    connect(RBZelfde, &QRadioButton::clicked, this, Guarded([this] { KeuzeSchooljaar(); }));
    connect(RBAnder, &QRadioButton::clicked, this, Guarded([this] { KeuzeSchooljaar(); }));
    layout->addWidget(keuze);

    GLesverdelingen = Schermdelen::Grid(this, "GLesverdelingen", DSLesverdelingen);
    GLesverdelingen->SetColumnOrder({S("LT_SCHOOLJAAR"), S("LT_OMSCHRIJVING"), S("LT_ACTIEF"), S("LT_VERSLEUTELD")});
    GLesverdelingen->OnDblClick = Guarded([this] { Ok(); });
    layout->addWidget(GLesverdelingen, 1);

    CBLeegmaken = Named<QCheckBox>(S("CBLeegmaken"), S("&Huidige lesverdeling leegmaken"), this);
    CBVervangers = Named<QCheckBox>(S("CBVervangers"), S("&Vervangers mee kopiëren"), this);
    layout->addWidget(CBLeegmaken);
    layout->addWidget(CBVervangers);

    Modaleknoppen::AddOkAnnuleren(*this, layout, [this] { Ok(); });
}

void TSelectLesVerdelingForm::InitDataModule()
{
    CDSSchooljaren->Open();
}

// Reloads with the year that goes with the current radio button, so the order in which institution
// and year are set does not affect the final list.
void TSelectLesVerdelingForm::SetISID(int id)
{
    FISID = id;
    Herlaad(RBAnder->isChecked() ? int(LUSchooljaar->GetLookupID()) : FSJID);
}

void TSelectLesVerdelingForm::SetSJID(int id)
{
    FSJID = id;
    if (id != -1) {
        // The other year the look-up offers first: the one before.
        if (!CDSSchooljaren->Active())
            CDSSchooljaren->Open();
        // A filter still switched on could hide the year that is looked for, or the one before it.
        CDSSchooljaren->SetFiltered(false);
        if (CDSSchooljaren->Locate(S("SJ_ID"), id)) {
            CDSSchooljaren->Prior();
            // On the first row Prior stays where it is, so the key is still the given one and the
            // look-up is not set. With 2022-2023 given, the look-up gets 2021-2022 when that is
            // the row before.
            if (CDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger() != id)
                LUSchooljaar->SetLookupID(CDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger());
        }
        // Sets just the filter text; eventFilter switches it on when the look-up gets the focus.
        CDSSchooljaren->SetFilter(S("SJ_ID <> ") + QString::number(id));
    }
    Herlaad(id);
}

void TSelectLesVerdelingForm::SetHideID(int id)
{
    FHideID = id;
    // With 7 the filter reads (LT_ID<>7). The value -1 stands for hiding nothing: the text is set,
    // but the filter stays off.
    CDSLesverdelingen->SetFilter(QString::asprintf("(LT_ID<>%d)", id));
    CDSLesverdelingen->SetFiltered(id != -1);
}

void TSelectLesVerdelingForm::SetHideClear(bool value)
{
    CBLeegmaken->setVisible(!value);
}

void TSelectLesVerdelingForm::SetAllowChangeSchooljaar(bool value)
{
    findChild<QWidget*>(S("PNSchooljaar"))->setVisible(value);
}

bool TSelectLesVerdelingForm::HuidigeLeegmaken() const
{
    return CBLeegmaken->isChecked();
}

bool TSelectLesVerdelingForm::VervangersKopieren() const
{
    return CBVervangers->isChecked();
}

// Parameters are set while the dataset is closed, so that the following open uses them. A year of
// -1 means no year and is passed with FilterSJ 0; any other value goes with FilterSJ 1.
void TSelectLesVerdelingForm::Herlaad(int sjID)
{
    CDSLesverdelingen->Close();
    CDSLesverdelingen->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSLesverdelingen->ParamByName(S("SJ_ID"))->SetValue(sjID);
    CDSLesverdelingen->ParamByName(S("FilterSJ"))->SetValue(sjID == -1 ? 0 : 1);
    CDSLesverdelingen->Open();
}

void TSelectLesVerdelingForm::KeuzeSchooljaar()
{
    LUSchooljaar->setEnabled(RBAnder->isChecked());
    Herlaad(RBAnder->isChecked() ? int(LUSchooljaar->GetLookupID()) : FSJID);
}

// Shared by the OK button and a double-click in the grid. Without a row to choose it does nothing,
// so the dialog stays open; otherwise the key is stored before the modal result ends the dialog.
void TSelectLesVerdelingForm::Ok()
{
    if (!CDSLesverdelingen->Active() || CDSLesverdelingen->IsEmpty())
        return;
    FLTID = CDSLesverdelingen->FieldByName(S("LT_ID"))->AsInteger();
    SetModalResult(mrOk);
}

// Switches the year filter with the focus of the look-up's editor and passes the event on, so the
// editor handles its focus as usual. Without an own year (-1) there is nothing to leave out.
bool TSelectLesVerdelingForm::eventFilter(QObject* watched, QEvent* event)
{
    // The other year is never the caller's own: the filter holds while the
    // look-up has the focus.
    if (watched == LUSchooljaar->Editor() && FSJID != -1) {
        if (event->type() == QEvent::FocusIn)
            CDSSchooljaren->SetFiltered(true);
        else if (event->type() == QEvent::FocusOut)
            CDSSchooljaren->SetFiltered(false);
    }
    return TQumoDBForm::eventFilter(watched, event);
}

bool TSelectLesVerdelingForm::ZelfdeSchooljaar() const
{
    return RBZelfde->isChecked();
}
