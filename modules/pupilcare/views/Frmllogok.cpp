/*
 * Shows the bits of LL_GOK and LLK_LEERLINGKENMERKEN as check boxes that can't be changed, and
 * joins the ticked ones into one text for the print. The boxes come from the table
 * Llooverzichtregels::Kenmerken, which also gives the field, bit, caption and group of each. The
 * screen keys the dataset on LL_ID and, once it is open, passes the pupil, the school and the
 * working date to the pupil card.
 */
#include "Frmllogok.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Llooverzichtregels.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

TLLOGOKFrame::TLLOGOKFrame(TQumoDBForm* form, QWidget* parent) : TLLOBaseFrame(form, parent)
{
    FGOK = form->CreateClientDataSet(S("DSPLLOGOKData"), S("CDSGOKData"));
    FGOK->SetIDField(S("LL_ID"));
    FGOK->SetReadOnly(true);
    // The ticked indicators as one text, for the print.
    FGOK->AddCalcField(S("GOK_INDICATOREN"), TFieldType::ftString, 2000);
    FGOK->OnCalcFields = [](TDataSet& dataSet) {
        // Both fields are read as 64-bit integers, because they are sets of bits. The ticked
        // captions are put below each other, one per line.
        dataSet.FieldByName(S("GOK_INDICATOREN"))
            ->SetAsString(Llooverzichtregels::AangevinkteKenmerken(dataSet.FieldByName(S("LL_GOK"))->AsLargeInt(),
                                                                    dataSet.FieldByName(S("LLK_LEERLINGKENMERKEN"))->AsLargeInt())
                              .join(QLatin1Char('\n')));
    };
    FDSGOK = form->CreateDataSource(FGOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* algemeen = Named<QGroupBox>(S("GBAlgemeen"), S("Algemeen"), this);
    auto* algemeenLayout = new QVBoxLayout(algemeen);
    auto* spreektalen = Named<QGroupBox>(S("GBSpreektalen"), S("Spreektalen"), this);
    auto* talenLayout = new QGridLayout(spreektalen);
    auto* diploma = Named<QGroupBox>(S("GBDiploma"), S("Moeder hoogst behaalde onderwijsdiploma:"), this);
    auto* diplomaLayout = new QVBoxLayout(diploma);
    QHash<QString, int> rijen;
    // Counts the columns within the current group and restarts at 1 with a new one. The boxes of a
    // group must therefore follow each other in the table: a group that came back later would go
    // on from the column of another group.
    int kolom = 0;
    for (const Llooverzichtregels::TKenmerk& k : Llooverzichtregels::Kenmerken()) {
        auto* box = Named<TQumoDBCheckFlags>(S("CB%1_%2").arg(S(k.Veld)).arg(k.Bit), this);
        box->setText(S(k.Caption));
        box->Bind(FDSGOK, S(k.Veld), k.Bit);
        // Shown, never changed here.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Keeps the space bar away from the box, as the attribute above stops just the mouse.
        box->setFocusPolicy(Qt::NoFocus);
        // Tested first, so a bit of LL_GOK goes to "Algemeen" whatever its number. For the other
        // field the number decides: bit 15 still belongs to the languages, bit 16 to the diplomas.
        if (QLatin1String(k.Veld) == QLatin1String("LL_GOK")) {
            algemeenLayout->addWidget(box);
        } else if (k.Bit < 16) {
            const QString groep = S(k.Groep);
            if (!rijen.contains(groep)) {
                // The size is taken before the group is added, so the first group gets row 0 and
                // the second row 1.
                rijen.insert(groep, rijen.size());
                talenLayout->addWidget(new QLabel(groep, spreektalen), rijen.value(groep), 0);
                kolom = 1;
            }
            talenLayout->addWidget(box, rijen.value(groep), kolom++);
        } else {
            diplomaLayout->addWidget(box);
        }
    }
    layout->addWidget(algemeen);
    layout->addWidget(spreektalen);
    layout->addWidget(diploma);
    layout->addStretch(1);
}

TLLOGOKForm::TLLOGOKForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLO Leerlingkenmerken"));
    SetTabCaption(S("GOK"));
    AddReportDef(S("GOK indicatoren"), S("LLOGOKIndicatoren.arf"), true);
    FFrame = Named<TLLOGOKFrame>(S("LLOGOKFr"), this, this);
    layout()->addWidget(FFrame);
    SetMainDataSource(FFrame->DSGOKData());
    SetMasterKey(FFrame->CDSGOKData(), S("LL_ID"));
    Screenrights::NoRecordChanges(*this);
    // The frame sets no AfterOpen of its own, so there is no earlier handler to call here.
    FFrame->CDSGOKData()->AfterOpen = [this](TDataSet& dataSet) {
        // Eof straight after opening means there is no row. The pupil then comes from the
        // parameter, so the card is still filled.
        const int leerling = dataSet.Eof() ? static_cast<TQumoClientDataSet&>(dataSet).ParamByName(S("LL_ID"))->AsInteger()
                                           : dataSet.FieldByName(S("LL_ID"))->AsInteger();
        LLOleerlingFicheFr()->ShowDataFor(leerling, IDOf(FMasterSCID), Adminprefs::WerkDatum());
    };
}

void TLLOGOKForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    // Set before the base class runs, as the AfterOpen handler needs the school.
    FMasterSCID = FindMasterField(master, S("SC_ID"));
    TLLOBaseForm::DoSetMasterBrowser(master);
}

void TLLOGOKForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("SC_ID=") + QString::number(IDOf(FMasterSCID))
           << S("WerkDatum=") + Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"));
    TLLOBaseForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TLLOGOKForm::ExtraReportDataSets() const
{
    // Nothing is added, because the frame's one dataset is already the main data source.
    return TLLOBaseForm::ExtraReportDataSets();
}
