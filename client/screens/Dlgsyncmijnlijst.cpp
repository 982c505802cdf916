/*
 * Builds the settings form for filling the assigned lists and converts its state to and from job
 * data. The base form offers all institutions or a single one, and each change of radio button or
 * institution ends in UpdateOK, which decides whether OK can be pressed. The derived form adds its
 * check box to the FExtra panel and sets the two handlers that write and read the ten values. An
 * institution id of -1 means none throughout.
 */
#include "Dlgsyncmijnlijst.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectInstellingSchool";
// Only the situation on the work date (16), filled from the groups (32);
// 1 empties the list first.
constexpr int cOperatie = 16 + 32;
constexpr int cLeegmaken = 1;

} // namespace

TSyncMijnGroepenBaseForm::TSyncMijnGroepenBaseForm(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider));
    CDSInstellingen->SetReadOnly(true);
    RBAlle = new QRadioButton(S("Alle instellingen"), this);
    RBAlle->setObjectName(S("RBAlle"));
    RBAlleen = new QRadioButton(S("Alleen instelling"), this);
    RBAlleen->setObjectName(S("RBAlleen"));
    RBAlleen->setChecked(true);
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LBInstelling = new QLabel(this);
    LBInstelling->setObjectName(S("LBInstelling"));
    // Shows number and name of the institution just chosen, or an empty text when there is none or
    // it can't be found, and then decides on the OK button again.
    LEInstelling->OnChange = [this] {
        const int is = GekozenIS();
        LBInstelling->setText(is != -1 && CDSInstellingen->Active() && CDSInstellingen->Locate(S("IS_ID"), is)
                                  ? CDSInstellingen->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ")
                                        + CDSInstellingen->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()
                                  : QString());
        UpdateOK();
    };
    connect(RBAlle, &QRadioButton::clicked, this, Guarded([this] { RadioClick(); }));
    connect(RBAlleen, &QRadioButton::clicked, this, Guarded([this] { RadioClick(); }));
    BOK = new QPushButton(S("&OK"), this);
    BOK->setObjectName(S("BOK"));
    BOK->setDefault(true);
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // An empty panel between the institution and the buttons; a derived form adds its own controls
    // to this layout without touching the rest.
    FExtra = new QWidget(this);
    new QVBoxLayout(FExtra);
    FExtra->layout()->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RBAlle);
    layout->addWidget(RBAlleen);
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(LEInstelling);
    instelling->addWidget(LBInstelling, 1);
    layout->addLayout(instelling);
    layout->addWidget(FExtra);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch();
    knoppen->addWidget(BOK);
    knoppen->addWidget(annuleren);
    layout->addLayout(knoppen);
    RunUserAction([this] { CDSInstellingen->Open(); });
    // Brings the controls in line with the initial radio button. This comes last because UpdateOK
    // uses the OK button, which has to exist by then.
    RadioClick();
}

TSyncMijnGroepenBaseForm::~TSyncMijnGroepenBaseForm() = default;

int TSyncMijnGroepenBaseForm::GekozenIS() const
{
    return int(LEInstelling->GetLookupID());
}

// The school of the chosen institution; -1 without one.
int TSyncMijnGroepenBaseForm::GekozenSC() const
{
    const int is = GekozenIS();
    // Locate moves the dataset's cursor to the institution, so the SC_ID read below belongs to
    // that row.
    if (is == -1 || !CDSInstellingen->Active() || !CDSInstellingen->Locate(S("IS_ID"), is))
        return -1;
    return CDSInstellingen->FieldByName(S("SC_ID"))->AsInteger();
}

// Choosing all institutions drops the chosen one as well as disabling the field, so GekozenIS()
// can't report an institution that no longer counts.
void TSyncMijnGroepenBaseForm::RadioClick()
{
    if (RBAlle->isChecked())
        LEInstelling->SetLookupID(-1);
    LEInstelling->setEnabled(!RBAlle->isChecked());
    UpdateOK();
}

void TSyncMijnGroepenBaseForm::UpdateOK()
{
    BOK->setEnabled(RBAlle->isChecked() || (RBAlleen->isChecked() && GekozenIS() != -1));
}

TSyncMijnLijstForm::TSyncMijnLijstForm(QWidget* parent) : TSyncMijnGroepenBaseForm(parent)
{
    CBClear = new QCheckBox(S("Lijst leegmaken (gebeurt voor het vullen)"), FExtra);
    CBClear->setObjectName(S("CBClear"));
    FExtra->layout()->addWidget(CBClear);
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        const int is = GekozenIS();
        // The positions are fixed, since the handler below reads them by number: 1 is the
        // institution, 5 the options and 9 the choice of all institutions. The options are 48 for
        // a plain fill and 49 when the list is emptied first.
        return CreateJobData({-1, is, is == -1 ? -1 : GekozenSC(), -1, -1,
                              CBClear->isChecked() ? cOperatie | cLeegmaken : cOperatie, 0, QString(), QString(),
                              RBAlle->isChecked()});
    };
    // Emptying first is flag 1 of the options (value 5).
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        const QVariantList values = data.toList();
        // A job without saved settings has no institution yet; the radio buttons keep their state
        // and OK is judged again.
        if (data.isNull() || values.isEmpty()) {
            LEInstelling->SetLookupID(-1);
            UpdateOK();
            return;
        }
        LEInstelling->SetLookupID(values.value(1).toLongLong());
        const bool alle = values.value(9).toBool();
        // Setting a radio button from code does not emit clicked, so RadioClick doesn't run; that
        // is why the field is enabled and OK updated by hand below.
        RBAlle->setChecked(alle);
        RBAlleen->setChecked(!alle);
        if ((values.value(5).toInt() & cLeegmaken) != 0)
            CBClear->setChecked(true);
        LEInstelling->setEnabled(!alle);
        UpdateOK();
    };
}
