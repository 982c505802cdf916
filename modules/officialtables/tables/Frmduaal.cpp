/*
 * Runs the two dual-learning tables on one shared base that adds a kind combo beside the bound
 * editors. The combo has no data link: TabelStaat copies the row's number into it, a choice by the
 * user puts the row in edit, and the BeforePost hook copies the index back. FLaden keeps the first
 * of these steps from setting off the second. The derived constructors supply the table, the kind
 * field, the codes and the description function, then add their own editors.
 */
#include "Frmduaal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

using Offtabelregels::TRechtenRegel;

// The position of a code in codes is the number stored in soortVeld, so reordering the codes
// changes what existing rows mean. omschrijving is also called with -1, the index without a
// choice.
TOffDuaalForm::TOffDuaalForm(QWidget* parent, const TOffTabelDef& def, const char* soortVeld, const char* label,
                             QStringList codes, QString (*omschrijving)(int))
    : TOffTabelForm(parent, def), FSoortVeld(S(soortVeld)), FOmschrijving(omschrijving)
{
    auto* rij = new QWidget(Formulier()->parentWidget());
    auto* h = new QHBoxLayout(rij);
    h->setContentsMargins(0, 0, 0, 0);
    FSoort = Named<QComboBox>(S("CBSoort"), rij);
    FSoort->addItems(codes);
    FSoort->setCurrentIndex(-1);
    FSoortLabel = Named<QLabel>(S("LSoort"), rij);
    h->addWidget(FSoort);
    h->addWidget(FSoortLabel, 1);
    Formulier()->addRow(S(label), rij);
    connect(FSoort, &QComboBox::currentIndexChanged, this, Guarded([this] {
                ToonOmschrijving();
                // The description follows in either case, but only a choice by the user may open
                // the row for editing; filling the combo under FLaden must not.
                if (FLaden || !CDSTabel()->Active())
                    return;
                if (CDSTabel()->State() == dsBrowse) {
                    if (!CanEdit())
                        return;
                    CDSTabel()->Edit();
                }
            }));
    // An earlier handler is kept and runs first; plain assignment would drop it.
    const auto beforePost = CDSTabel()->BeforePost;
    CDSTabel()->BeforePost = [this, beforePost](TDataSet& dataSet) {
        if (beforePost)
            beforePost(dataSet);
        // No choice is stored as -1, which TabelStaat shows as an empty combo again.
        const int index = FSoort->currentIndex();
        dataSet.FieldByName(FSoortVeld)->SetAsInteger(index);
    };
}

void TOffDuaalForm::TabelStaat()
{
    // While the row is edited the combo keeps what the user chose.
    if (CDSTabel()->State() == dsEdit)
        return;
    FLaden = true;
    const bool rij = CDSTabel()->Active() && !CDSTabel()->IsEmpty();
    TField* soort = rij ? CDSTabel()->FieldByName(FSoortVeld) : nullptr;
    // A null or a number past the list shows no choice: with three codes, 2 selects the last one
    // and 3 gives -1.
    FSoort->setCurrentIndex(soort && !soort->IsNull() && soort->AsInteger() < FSoort->count() ? soort->AsInteger()
                                                                                               : -1);
    FSoort->setEnabled(CDSTabel()->State() == dsInsert || MagHuidigeWijzigen());
    FLaden = false;
    // Needed besides the combo's own signal, which stays silent when the index is set to the value
    // it already has.
    ToonOmschrijving();
}

void TOffDuaalForm::ToonOmschrijving()
{
    FSoortLabel->setText(FOmschrijving(FSoort->currentIndex()));
}

TOffDuaalTrajectenForm::TOffDuaalTrajectenForm(QWidget* parent)
    : TOffDuaalForm(parent, {"DSPDuaalTraject", "DT_ID", "DT_CODE", "DT_RECORDTYPE", TRechtenRegel::rrStandaard},
                    "DT_SOORTOVEREENKOMST", "Soort overeenkomst", Offtabelregels::OvereenkomstCodes(),
                    &Offtabelregels::OvereenkomstOmschrijving)
{
    SetCaption(S("Standaardtrajecten"));
    SetTabCaption(S("Standaardtrajecten"));
    SetNieuw({{"DT_CODE", S("00000")},
              {"DT_RECORDTYPE", S("U")},
              {"DT_GELDIGVAN", QDate(1900, 1, 1)},
              {"DT_GELDIGTOT", QDate(2999, 12, 31)}});
    Tekst("DT_CODE", "Code");
    Tekst("DT_OMSCHRIJVING", "Omschrijving");
    Tekst("DT_OMSCHRIJVINGVOLLEDIG", "Volledige omschrijving");
    Datum("DT_GELDIGVAN", "Geldig van");
    Datum("DT_GELDIGTOT", "Geldig tot");
    Kolom("DT_RECORDTYPE", "Type");
    AddFormLink(S("Kwalificaties"), S("&Kwalificaties"), TOffDuaalKwalificatiesForm::StaticClassName(), true);
}

TOffDuaalKwalificatiesForm::TOffDuaalKwalificatiesForm(QWidget* parent)
    : TOffDuaalForm(parent,
                    {"DSPKwalificatiesPerTraject", "KW_ID", "KW_CODE", "KW_RECORDTYPE", TRechtenRegel::rrStandaard},
                    "KW_SOORTKWALIFICATIE", "Soort kwalificatie", Offtabelregels::KwalificatieCodes(),
                    &Offtabelregels::KwalificatieOmschrijving)
{
    SetCaption(S("Kwalificaties"));
    SetTabCaption(S("Kwalificaties"));
    SetMasterKey(CDSTabel(), S("DT_ID"));
    SetNieuw({{"KW_RECORDTYPE", S("U")}, {"KW_FLAGS", 2}});
    // The kept handler fills in the SetNieuw values; after it, the new qualification is tied to
    // the trajectory in the table's DT_ID parameter.
    const auto nieuw = CDSTabel()->OnNewRecord;
    CDSTabel()->OnNewRecord = [this, nieuw](TDataSet& dataSet) {
        nieuw(dataSet);
        Meester(dataSet, "KW_DUAALTRAJECT_FK", "DT_ID");
    };
    Tekst("KW_CODE", "Code");
    Tekst("KW_OMSCHRIJVING", "Omschrijving");
    Tekst("KW_NIVEAU", "Niveau");
    Datum("KW_GELDIGVAN", "Geldig van");
    Datum("KW_GELDIGTOT", "Geldig tot");
    Kolom("KW_RECORDTYPE", "Type");
}
