/*
 * Lets the user pick one contact person of an institution and type his function. InitDialog has to
 * run before the dialog is shown: it reopens the dataset for one institution and one kind of
 * contact and copies its rows into the combo box. The getters then answer from the combo box and
 * the function field. The dataset stays open after that, because GetCP looks up the chosen name in
 * it again.
 */
#include "Dlgselectiscontactpersoon.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPSelectInstellingCP";

} // namespace

TSelectISContactpersoonDialog::TSelectISContactpersoonDialog(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Selecteer de juiste persoon"));
    FPersonen = CreateClientDataSet(QString::fromLatin1(cProvider), QStringLiteral("CDSContactpersonen"));
    FPersonen->SetIDField(QStringLiteral("IC_ID"));
    FPersonen->SetReadOnly(true);
    FPersonen->AddCalcField(QStringLiteral("IC_AfdrukNaam"), TFieldType::ftString, 200);
    // The printed name is calculated for each row from the first name and the name with a space
    // between them, so A and B give "A B".
    FPersonen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(QStringLiteral("IC_AfdrukNaam"))
            ->SetAsString(dataSet.FieldByName(QStringLiteral("IC_VOORNAAM"))->AsString() + QLatin1Char(' ') +
                          dataSet.FieldByName(QStringLiteral("IC_NAAM"))->AsString());
    };
    SetMainDataSource(CreateDataSource(FPersonen));

    FPersoon = Named<QComboBox>(QStringLiteral("CBPersoon"), this);
    FFunctie = Named<QLineEdit>(QStringLiteral("EDFunctie"), this);
    FPersoonLabel = Named<QLabel>(QStringLiteral("LPersoon"), this);
    FPersoonLabel->setBuddy(FPersoon);
    FFunctieLabel = Named<QLabel>(QStringLiteral("LFunctie"), QStringLiteral("Functie"), this);
    FFunctieLabel->setBuddy(FFunctie);
    auto* grid = new QGridLayout();
    grid->addWidget(FPersoonLabel, 0, 0);
    grid->addWidget(FPersoon, 0, 1);
    grid->addWidget(FFunctieLabel, 1, 0);
    grid->addWidget(FFunctie, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FAfdrukken = Basescreens::AddButton(this, buttons, QStringLiteral("Afdrukken"),
                                        QStringLiteral("BAfdrukken"), true);
    FCancel = Basescreens::AddButton(this, buttons, QStringLiteral("Annuleren"), QStringLiteral("BCancel"));
    layout->addLayout(buttons);
    connect(FAfdrukken, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(480, 150);
}

TSelectISContactpersoonDialog::~TSelectISContactpersoonDialog() = default;

void TSelectISContactpersoonDialog::InitDialog(TDMQumo* dataModule, const QString& title,
                                               const QString& typeCP, const QString& cpCaption,
                                               const QString& functieCaption, int isID, bool showFunctie)
{
    Basescreens::InitDataModule(*this, dataModule);
    // The dataset may still be open from an earlier call; it is closed so that the new parameters
    // are the ones used by Open().
    FPersonen->Close();
    FPersonen->ParamByName(QStringLiteral("TypeCP"))->SetValue(typeCP);
    FPersonen->ParamByName(QStringLiteral("IS_ID"))->SetValue(isID);
    FPersonen->Open();
    FPersoon->clear();
    // The IC_ID goes along as item data, so the choice is read back by id and two persons with the
    // same name stay apart.
    for (FPersonen->First(); !FPersonen->Eof(); FPersonen->Next())
        FPersoon->addItem(FPersonen->FieldByName(QStringLiteral("IC_AfdrukNaam"))->AsString(),
                          FPersonen->FieldByName(QStringLiteral("IC_ID"))->AsInteger());
    FPersonen->First();
    // With exactly one row index 0 is chosen at once. With no rows or, say, three the index is -1,
    // and GetCPID() gives -1 until the user picks.
    FPersoon->setCurrentIndex(FPersonen->RecordCount() == 1 ? 0 : -1);
    FFunctie->setVisible(showFunctie);
    FFunctieLabel->setVisible(showFunctie);
    FPersoonLabel->setText(cpCaption);
    FFunctieLabel->setText(functieCaption);
    SetCaption(title);
}

int TSelectISContactpersoonDialog::GetCPID() const
{
    return FPersoon->currentIndex() < 0 ? -1 : FPersoon->currentData().toInt();
}

// Finds the chosen id in the dataset again, which moves its cursor although the method is const.
// An id of 0 or less, a closed dataset or an id that is not found gives an empty text.
QString TSelectISContactpersoonDialog::GetCP() const
{
    const int id = GetCPID();
    if (id <= 0 || !FPersonen->Active() || !FPersonen->Locate(QStringLiteral("IC_ID"), QVariant(id)))
        return QString();
    return FPersonen->FieldByName(QStringLiteral("IC_AfdrukNaam"))->AsString();
}

QString TSelectISContactpersoonDialog::GetFunctie() const
{
    return FFunctie->text();
}
