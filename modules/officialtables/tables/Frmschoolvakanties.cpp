/*
 * Lists and edits the school holidays of one school year, chosen in the header above the table.
 * The work year on opening and a later choice both go through KiesSchooljaar, which reloads the
 * table for that SJ_ID. Field handlers on the two dates, set once the table is open, refuse a
 * wrong period and adjust the flags. The check box for a school day follows the dates through
 * VolgLesdag, on a change as well as on a scroll.
 */
#include "Frmschoolvakanties.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

using Offtabelregels::TRechtenRegel;

TSchoolVakantiesForm::TSchoolVakantiesForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPSchoolVakantie", "VA_ID", "VA_VAN;VA_TOT", "VA_TYPERECORD", TRechtenRegel::rrD})
{
    SetCaption(S("Schoolvakanties"));
    SetTabCaption(S("Schoolvakanties"));
    SetOpenBijStart(false);
    SetNieuw({{"VA_TYPERECORD", S("U")}, {"VA_FLAGS", 0}});
    // The handler already on the data set is kept and run first; assigning a new one without it
    // would drop what it fills in for a new row.
    const auto nieuw = CDSTabel()->OnNewRecord;
    CDSTabel()->OnNewRecord = [this, nieuw](TDataSet& dataSet) {
        nieuw(dataSet);
        Meester(dataSet, "VA_SCHOOLJAAR_FK", "SJ_ID");
    };

    FJaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    FJaren->SetReadOnly(true);
    auto* rij = new QHBoxLayout;
    auto* label = new QLabel(S("Schooljaar:"), this);
    FJaarKeuze = Named<TQumoLookupEdit>(S("LUSchooljaar"), this);
    FJaarKeuze->SetLookupDataSet(FJaren, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FJaarKeuze->OnChange = [this] { KiesSchooljaar(int(FJaarKeuze->GetLookupID())); };
    rij->addWidget(label);
    rij->addWidget(FJaarKeuze, 1);
    Kop()->addLayout(rij);

    Datum("VA_VAN", "Van");
    Datum("VA_TOT", "Tot");
    Tekst("VA_OMSCHRIJVING", "Omschrijving");
    FLesdag = Vlag("VA_FLAGS", 0, "Lesdag");
    FLesdag->setVisible(Adminprefs::TypeSchool() == tsSocialePromotie);
    Kolom("VA_TYPERECORD", "Type");
    AddReportDef(S("Schoolvakanties schooljaar"), S("ovakantiej.arf"), true);
    AddReportDef(S("Schoolvakanties periode"), S("ovakantie.arf"));
}

void TSchoolVakantiesForm::InitDataModule()
{
    TOffTabelForm::InitDataModule();
    FJaren->Open();
    FJaarKeuze->SetLookupID(Adminprefs::WerkJaarID());
    KiesSchooljaar(Adminprefs::WerkJaarID());
}

void TSchoolVakantiesForm::KiesSchooljaar(int id)
{
    CDSTabel()->RefreshParam(S("SJ_ID"), id);
}

void TSchoolVakantiesForm::TabelGeopend()
{
    // Called with flags 0 and its result ignored: only an exception from the rule matters here,
    // and it stops the change before volg runs.
    const auto check = [](TField& field) {
        TDataSet* ds = field.DataSet();
        // The refusal keeps the field as it was.
        Offtabelregels::VakantieFlags(ds->FieldByName(S("VA_VAN"))->AsDate(), ds->FieldByName(S("VA_TOT"))->AsDate(),
                                      0);
    };
    const auto volg = [this](TField& field) {
        TDataSet* ds = field.DataSet();
        TField* flags = ds->FieldByName(S("VA_FLAGS"));
        const int nieuw = Offtabelregels::VakantieFlags(ds->FieldByName(S("VA_VAN"))->AsDate(),
                                                        ds->FieldByName(S("VA_TOT"))->AsDate(), flags->AsInteger());
        // Written only when the value differs, so a date change that leaves the flags alone causes
        // no second field change.
        if (nieuw != flags->AsInteger())
            flags->SetAsInteger(nieuw);
        VolgLesdag();
    };
    for (const char* veld : {"VA_VAN", "VA_TOT"}) {
        TField* field = CDSTabel()->FieldByName(S(veld));
        field->OnValidate = check;
        field->OnChange = volg;
    }
}

void TSchoolVakantiesForm::TabelGescrold()
{
    VolgLesdag();
}

void TSchoolVakantiesForm::VolgLesdag()
{
    // A closed or empty table gives two null dates. These are equal to each other, so the isValid
    // test below is what keeps the box disabled then.
    const bool rij = CDSTabel()->Active() && !CDSTabel()->IsEmpty();
    const QDate van = rij ? CDSTabel()->FieldByName(S("VA_VAN"))->AsDate() : QDate();
    const QDate tot = rij ? CDSTabel()->FieldByName(S("VA_TOT"))->AsDate() : QDate();
    FLesdag->setEnabled(van.isValid() && van == tot);
}
