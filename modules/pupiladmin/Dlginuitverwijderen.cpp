/*
 * Composes a warning from five read-only queries on one enrolment and leaves the deleting to the
 * caller. initDialog fills the header labels and then the list, in a fixed order: absences,
 * register lines, career lines, support records, the enrolment itself and possibly the pupil. A
 * shared status test decides whether a line also mentions Discimus. The caller runs initDialog
 * before showing the dialog and goes on only when the modal result is mrOk.
 */
#include "Dlginuitverwijderen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cInfoProvider = "DSPSelInuitInfo";
constexpr auto cAfwezighedenProvider = "DSPSelAfwMetDiscimus";
constexpr auto cAanwRegProvider = "DSPSelAanwReg";
constexpr auto cLoopbanenProvider = "DSPSelLbMetDiscimus";
constexpr auto cOndersteuningProvider = "DSPSelLLOMetDiscimus";
// Begins with a space because it is appended directly to a finished line.
constexpr auto cGeannuleerd = " en geannuleerd in Discimus";

// A status of 1, 3 or 5 means the record is known in the register.
bool InDiscimus(const TField* field)
{
    // A missing field or a null status counts as not known in the register, so the line gets no
    // mention of Discimus.
    if (field == nullptr || field->IsNull())
        return false;
    const int status = field->AsInteger();
    return status == 1 || status == 3 || status == 5;
}

// Returns an opened dataset that the caller owns; in initDialog each one is released when the
// function ends. The provider must have an IU_ID parameter.
std::unique_ptr<TQumoClientDataSet> Lees(TDMQumo* dataModule, const char* provider, int iuID)
{
    auto dataSet = std::make_unique<TQumoClientDataSet>(S(provider), dataModule->GetConnection());
    dataSet->ParamByName(S("IU_ID"))->SetValue(iuID);
    dataSet->Open();
    return dataSet;
}

} // namespace

TInuitVerwijderenDialog::TInuitVerwijderenDialog(QWidget* parent)
    : TQumoForm(parent)
{
    SetCaption(S("Waarschuwing !"));
    // Replaces the window flags as a whole, which makes this a separate dialog window even with a
    // parent.
    setWindowFlags(Qt::Dialog);
    auto* layout = new QVBoxLayout(this);
    auto* kop = new QFormLayout;
    FLLeerling = Named<QLabel>(S("LLeerling"), this);
    FLInstelling = Named<QLabel>(S("LInstelling"), this);
    FLDatum = Named<QLabel>(S("LDatum"), this);
    kop->addRow(S("van leerling"), FLLeerling);
    kop->addRow(S("in instelling"), FLInstelling);
    kop->addRow(S("voor inschrijvingsdatum"), FLDatum);
    layout->addLayout(kop);
    layout->addWidget(new QLabel(S("Volgende acties zullen uitgevoerd worden:"), this));
    FLBActies = Named<QListWidget>(S("LBActies"), this);
    layout->addWidget(FLBActies);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    FBUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("&Uitvoeren"), this);
    FBNietUitvoeren = Named<QPushButton>(S("BNietUitvoeren"), S("&Niet uitvoeren"), this);
    FBNietUitvoeren->setDefault(true);
    knoppen->addWidget(FBUitvoeren);
    knoppen->addWidget(FBNietUitvoeren);
    layout->addLayout(knoppen);
    connect(FBUitvoeren, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FBNietUitvoeren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TInuitVerwijderenDialog::~TInuitVerwijderenDialog() = default;

// Expects d to lie between 0 and n. One absence has its own singular sentence; from two on, the
// ending depends on d. With n = 3, d = 3 appends " en geannuleerd in Discimus", d = 1 gives "en 1
// daarvan wordt", d = 2 gives "en 2 daarvan worden", and d = 0 leaves the plain sentence.
QString TInuitVerwijderenDialog::AfwezigheidLijn(int n, int d)
{
    if (n <= 0)
        return QString();
    if (n == 1)
        return S("Er is 1 afwezigheid die verwijderd wordt") + (d > 0 ? S(cGeannuleerd) : QString());
    const QString lijn = Sysutils::Format(S("Er zijn %d afwezigheden die verwijderd worden"), {n});
    // Tested before the partial counts, so that 3 out of 3 does not read as "3 daarvan".
    if (d == n)
        return lijn + S(cGeannuleerd);
    if (d == 1)
        return lijn + S(" en 1 daarvan wordt geannuleerd in Discimus");
    if (d > 0)
        return Sysutils::Format(S("%s en %d daarvan worden geannuleerd in Discimus"), {lijn, d});
    return lijn;
}

void TInuitVerwijderenDialog::initDialog(TDMQumo* dataModule, int iuID, bool metLeerling)
{
    // Kept until the end of the function, because the statuses of the enrolment and the pupil are
    // read from it for the last lines.
    const auto info = Lees(dataModule, cInfoProvider, iuID);
    FLLeerling->setText(info->FieldByName(S("LL_VOORNAAM"))->AsString() + QLatin1Char(' ')
                        + info->FieldByName(S("LL_NAAM"))->AsString());
    FLInstelling->setText(info->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString());
    FLDatum->setText(info->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate().toString(S("dd/MM/yyyy")));
    // A second call replaces the list instead of adding to it.
    FLBActies->clear();

    // Absences are counted into one summary line, while the datasets below give a line per row.
    // Without absences the text is empty and no line is added.
    const auto afwezigheden = Lees(dataModule, cAfwezighedenProvider, iuID);
    int n = 0;
    int d = 0;
    for (afwezigheden->First(); !afwezigheden->Eof(); afwezigheden->Next()) {
        ++n;
        if (InDiscimus(afwezigheden->FieldByName(S("LAF_STATUS"))))
            ++d;
    }
    if (const QString lijn = AfwezigheidLijn(n, d); !lijn.isEmpty())
        FLBActies->addItem(lijn);

    // The trailing underscore is needed because "register" is a reserved word in C++. These lines
    // carry no Discimus ending, as no status is read for them.
    const auto register_ = Lees(dataModule, cAanwRegProvider, iuID);
    for (register_->First(); !register_->Eof(); register_->Next())
        FLBActies->addItem(Sysutils::Format(S("Aanwezigheidsregister lijn nr %d voor maand %d %d wordt verwijderd"),
                                            {register_->FieldByName(S("IAR_LIJNNR"))->AsInteger(),
                                             register_->FieldByName(S("IAR_MAAND"))->AsInteger(),
                                             register_->FieldByName(S("IAR_JAAR"))->AsInteger()}));

    const auto loopbanen = Lees(dataModule, cLoopbanenProvider, iuID);
    for (loopbanen->First(); !loopbanen->Eof(); loopbanen->Next())
        FLBActies->addItem(Sysutils::Format(S("Loopbaan voor klas %s wordt verwijderd"),
                                            {loopbanen->FieldByName(S("KL_CODE"))->AsString()})
                           + (InDiscimus(loopbanen->FieldByName(S("LB_STATUS"))) ? S(cGeannuleerd) : QString()));

    const auto ondersteuning = Lees(dataModule, cOndersteuningProvider, iuID);
    // The description is put in lower case because it stands in the middle of the sentence.
    for (ondersteuning->First(); !ondersteuning->Eof(); ondersteuning->Next())
        FLBActies->addItem(
            Sysutils::Format(S("Leerlingondersteuning voor %s wordt verwijderd"),
                             {ondersteuning->FieldByName(S("SJ_OMSCHRIJVING"))->AsString().toLower()})
            + (InDiscimus(ondersteuning->FieldByName(S("LLO_STATUS"))) ? S(cGeannuleerd) : QString()));

    // Added whatever the queries return, so the list has at least this line after initDialog.
    FLBActies->addItem(S("Het inuit record wordt verwijderd uit de databank")
                       + (InDiscimus(info->FieldByName(S("IU_STATUS"))) ? S(cGeannuleerd) : QString()));
    // All three conditions must hold. With metLeerling set and LL_STATUS 3, the line appears when
    // ANDEREIU is 0 and stays away when it is 1.
    if (metLeerling && InDiscimus(info->FieldByName(S("LL_STATUS")))
        && info->FieldByName(S("ANDEREIU"))->AsInteger() == 0)
        FLBActies->addItem(S("De leerling wordt geannuleerd in Discimus"));
}

// Reads the texts back from the list widget in display order, so the result is what the user sees,
// and it is empty before initDialog.
QStringList TInuitVerwijderenDialog::Acties() const
{
    QStringList lijnen;
    for (int i = 0; i < FLBActies->count(); ++i)
        lijnen << FLBActies->item(i)->text();
    return lijnen;
}

QString TInuitVerwijderenDialog::Leerling() const
{
    return FLLeerling->text();
}

QString TInuitVerwijderenDialog::Instelling() const
{
    return FLInstelling->text();
}

QString TInuitVerwijderenDialog::Inschrijvingsdatum() const
{
    return FLDatum->text();
}
