/*
 * Collects the data for a bank payment file and keeps Ok in step with what is filled in.
 * InitDialog binds the session and brings the type-dependent controls up to date. Opening the
 * account dataset fills the combo box, and choosing an entry runs RekeningChosen, which looks up
 * the account number and, for the European type, its BIC. The dataset's cursor is shared by
 * filling, searching and choosing, so FFilling keeps these from interfering. Changes to the type,
 * account, BIC or file name end in UpdateOk.
 */
#include "Dlgcodaextragegevens.h"

#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "checks/Bankiban.h"
#include "db/Db.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TCodaExtraGegevensForm::TCodaExtraGegevensForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Selecteer het bankrekeningnummer en geef een bestandsnaam"));
    FType = Named<QComboBox>(QStringLiteral("CBType"), this);
    FType->addItems({QStringLiteral("Belgisch"), QStringLiteral("Europees")});
    // Happens before the signals are connected, so TypeChanged does not run yet and FEuropees
    // stays false until InitDialog calls it.
    FType->setCurrentIndex(1);
    FRekening = Named<QComboBox>(QStringLiteral("CBRekening"), this);
    FRekeningTekst = Named<QLabel>(QStringLiteral("LRekening"), this);
    FBIC = Named<QLineEdit>(QStringLiteral("EDBIC"), this);
    FBICLabel = new QLabel(QStringLiteral("BIC"), this);
    FMededeling = Named<QLineEdit>(QStringLiteral("EDMededeling"), this);
    FBestandsnaam = Named<QLineEdit>(QStringLiteral("EDBestandsnaam"), this);
    FKiesBestand = new QToolButton(this);
    FKiesBestand->setText(QStringLiteral("..."));

    auto* rekening = new QHBoxLayout();
    rekening->addWidget(FRekening);
    rekening->addWidget(FRekeningTekst, 1);
    auto* bestand = new QHBoxLayout();
    bestand->addWidget(FBestandsnaam, 1);
    bestand->addWidget(FKiesBestand);
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("Type"), FType);
    form->addRow(QStringLiteral("Rekeningnummer"), rekening);
    form->addRow(FBICLabel, FBIC);
    form->addRow(QStringLiteral("Mededeling"), FMededeling);
    form->addRow(QStringLiteral("Bestandsnaam"), bestand);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FOk = Basescreens::AddButton(this, buttons, QStringLiteral("Ok"), QStringLiteral("BOk"), true);
    FCancel = Basescreens::AddButton(this, buttons, QStringLiteral("Cancel"), QStringLiteral("BCancel"));
    layout->addLayout(buttons);

    connect(FType, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
    connect(FRekening, &QComboBox::currentIndexChanged, this, [this] { RekeningChosen(); });
    // Cuts typed, pasted and programmatically set text alike, so SetMededeling needs no check of
    // its own. With 110 characters, setText(left(106)) fires this signal again; 106 is not above
    // the limit, so it stops there.
    connect(FMededeling, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.size() > MaxMededeling)
            FMededeling->setText(text.left(MaxMededeling));
    });
    connect(FBIC, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(FBestandsnaam, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    // A cancelled file dialog returns an empty string, in which case the earlier name is kept.
    connect(FKiesBestand, &QToolButton::clicked, this, Guarded([this] {
        const QString name =
            QFileDialog::getSaveFileName(this, QStringLiteral("Gef bestandsnaam"), FBestandsnaam->text());
        if (!name.isEmpty())
            FBestandsnaam->setText(name);
    }));
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(520, 220);
    Basescreens::CenterOnMainWindow(*this);
    UpdateOk();
}

// Defined here because the header only forward-declares the dataset class, and the unique_ptr
// needs the full type to delete it.
TCodaExtraGegevensForm::~TCodaExtraGegevensForm() = default;

void TCodaExtraGegevensForm::InitDataModule()
{
    FRekeningen = std::make_unique<TInstellingParamClientDataset>(GetConnection());
    FRekeningen->SetParamType(QStringLiteral("NRBR"));
    FRekeningen->SetReadOnly(true);
    // Each opening rebuilds the combo box, also the reopening in SetInstelling, so the list
    // follows the dataset without separate calls.
    FRekeningen->AfterOpen = [this](TDataSet&) { FillRekeningen(); };
    CreateDataSource(FRekeningen.get());
}

void TCodaExtraGegevensForm::InitDialog(TQumoAdminDataModule* dataModule)
{
    // Stored first because RekeningChosen takes the bank table from it; without a data module no
    // BIC can be found.
    FDataModule = dataModule;
    Basescreens::InitDataModule(*this, dataModule);
    TypeChanged();
}

void TCodaExtraGegevensForm::TypeChanged()
{
    // Relies on the order in which the constructor adds the types: 0 is Belgian, 1 is European.
    // Hiding the BIC box keeps its text, so switching back shows it again.
    FEuropees = FType->currentIndex() == 1;
    FBICLabel->setVisible(FEuropees);
    FBIC->setVisible(FEuropees);
    UpdateOk();
}

int TCodaExtraGegevensForm::GetInstelling() const
{
    // Gives 0 both before InitDataModule has created the dataset and when the dataset has no such
    // parameter.
    if (!FRekeningen)
        return 0;
    TParam* param = FRekeningen->FindParam(QStringLiteral("IS_ID"));
    return param ? param->Value().toInt() : 0;
}

void TCodaExtraGegevensForm::SetInstelling(int isID)
{
    // Needs the dataset from InitDataModule. The parameter is changed while the dataset is closed,
    // and reopening loads the new institution's accounts and clears the choice. A dataset that was
    // closed stays closed until something opens it, such as SetRekening.
    const bool wasOpen = FRekeningen->Active();
    FRekeningen->Close();
    FRekeningen->ParamByName(QStringLiteral("IS_ID"))->SetValue(isID);
    if (wasOpen)
        FRekeningen->Open();
}

void TCodaExtraGegevensForm::FillRekeningen()
{
    // clear and the first addItem change the current index and so emit currentIndexChanged.
    // Without the flag RekeningChosen would run inside the loop, and its LocateID could move the
    // cursor the loop is walking.
    FFilling = true;
    FRekening->clear();
    for (FRekeningen->First(); !FRekeningen->Eof(); FRekeningen->Next())
        FRekening->addItem(FRekeningen->FieldByName(QStringLiteral("P_CODE"))->AsString(),
                           FRekeningen->FieldByName(QStringLiteral("P_ID"))->AsLargeInt());
    // Undoes Qt's automatic selection of the first item, so the user has to choose an account.
    FRekening->setCurrentIndex(-1);
    FFilling = false;
    // Called by hand since the signals were ignored during the fill. With no account chosen it
    // empties the number label and leaves the BIC as it was.
    RekeningChosen();
}

void TCodaExtraGegevensForm::ChooseRekening(int index)
{
    FRekening->setCurrentIndex(index);
}

void TCodaExtraGegevensForm::SetRekening(const QString& rekening)
{
    // Opening also fills the combo box through AfterOpen, which findData below depends on.
    if (!FRekeningen->Active())
        FRekeningen->Open();
    // The search is on the account number, but the list shows P_CODE and carries P_ID, so the
    // found record's id leads to the right entry.
    if (FRekeningen->Locate(QStringLiteral("P_OMSCHRIJVING"), QVariant(rekening))) {
        const int index = FRekening->findData(FRekeningen->FieldByName(QStringLiteral("P_ID"))->AsLargeInt());
        FRekening->setCurrentIndex(index);
        // setCurrentIndex emits nothing when the index is unchanged, so this refreshes the number
        // and the BIC in that case too. After a real change it merely repeats the same work.
        RekeningChosen();
    } else {
        FBIC->clear();
    }
}

qint64 TCodaExtraGegevensForm::RekeningID() const
{
    return FRekening->currentIndex() < 0 ? -1 : FRekening->currentData().toLongLong();
}

QString TCodaExtraGegevensForm::Getrekening() const
{
    return FRekeningTekst->text();
}

void TCodaExtraGegevensForm::RekeningChosen()
{
    if (FFilling)
        return;
    const qint64 id = RekeningID();
    QString omschrijving;
    // Ids of 0 or less count as no account, here as well as in UpdateOk. An id that cannot be
    // found leaves the number empty.
    if (id > 0 && FRekeningen && FRekeningen->Active() && FRekeningen->LocateID(id))
        omschrijving = FRekeningen->FieldByName(QStringLiteral("P_OMSCHRIJVING"))->AsString();
    FRekeningTekst->setText(omschrijving);
    // Choosing an account for the European type replaces a BIC typed by hand, and empties it when
    // there is no bank table. For the Belgian type the BIC is left alone.
    if (id > 0 && FEuropees) {
        TIBANData* banken = FDataModule ? FDataModule->GetIBanData() : nullptr;
        FBIC->setText(banken ? banken->BIBANToBIC(omschrijving) : QString());
    }
    UpdateOk();
}

QString TCodaExtraGegevensForm::GetBestandsnaam() const
{
    return FBestandsnaam->text();
}

void TCodaExtraGegevensForm::SetBestandsnaam(const QString& value)
{
    FBestandsnaam->setText(value);
}

QString TCodaExtraGegevensForm::GetMededeling() const
{
    return FMededeling->text();
}

void TCodaExtraGegevensForm::SetMededeling(const QString& value)
{
    FMededeling->setText(value);
}

QString TCodaExtraGegevensForm::GetBIC() const
{
    return FBIC->text();
}

void TCodaExtraGegevensForm::SetBIC(const QString& value)
{
    FBIC->setText(value);
}

void TCodaExtraGegevensForm::UpdateOk()
{
    // With a file name and an account but no BIC, the Belgian type enables Ok and the European
    // type does not.
    FOk->setEnabled(!FBestandsnaam->text().isEmpty() && RekeningID() > 0 &&
                    (!FEuropees || !FBIC->text().isEmpty()));
}
