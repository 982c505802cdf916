#include "O365utils.h"

#include "Adminprefs.h"
#include "Frajsonviewer.h"
#include "Instellingkeuze.h"
#include "MSGraphTypes.h"
#include "Tenantregels.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QIcon>
#include <QPixmap>
#include <QSplitter>
#include <QVBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QStringView>
#include <QToolButton>

#include <array>

namespace {

// The kinds of a group's or team's details, by their OGRTYPE.
const std::array<QStringView, 8> cDetailtypes{u"Klas",       u"Klasgroep", u"Leseenheid",   u"Leerlinggroep",
                                              u"Instelling", u"Individu",  u"Lesverdeling", u"Lesgroep"};

class TEscapeWist : public QObject
{
public:
    explicit TEscapeWist(QComboBox* box) : QObject(box), FBox(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FBox && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            FBox->setCurrentIndex(0);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* FBox;
};

} // namespace

namespace O365utils {

void EscapeWistKeuze(QComboBox* box)
{
    box->installEventFilter(new TEscapeWist(box));
}

void LogDetails(QWidget* page, TJsonViewerFrame*& request, TJsonViewerFrame*& response)
{
    const auto viewer = [](QWidget* owner, const char* name, const QString& caption, TJsonViewerFrame*& frame) {
        auto* box = new QWidget(owner);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(caption, box));
        frame = Named<TJsonViewerFrame>(S(name), box);
        // A logged creation or reset may carry the account's first password.
        frame->SetMaskedMembers({S("password"), S("passwordProfile")});
        layout->addWidget(frame, 1);
        return box;
    };
    auto* splitter = new QSplitter(Qt::Horizontal, page);
    splitter->addWidget(viewer(splitter, "fraRequest", S("Request"), request));
    splitter->addWidget(viewer(splitter, "fraResponse", S("Response"), response));
    auto* details = new QVBoxLayout(page);
    details->addWidget(splitter);
}

QString StatusTekst(int status)
{
    return status >= 0 && status < OfficeIDStatusObjectCount ? MSGraphTypes::cOfficeIDStatusObject[status].toString()
                                                             : QString();
}

QString GroeptypeTekst(int type)
{
    return type >= 0 && type < OfficeGroeptypeCount ? MSGraphTypes::cOfficeGroeptype[type].toString() : QString();
}

void GroepTeksten(TQumoClientDataSet& groepen)
{
    groepen.AddCalcField(S("Groeptype"), TFieldType::ftString, 50);
    groepen.AddCalcField(S("StatusObject"), TFieldType::ftString, 25);
    groepen.OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Groeptype"))
            ->SetAsString(GroeptypeTekst(dataSet.FieldByName(S("OGR_GROEPTYPE"))->AsInteger()));
        dataSet.FieldByName(S("StatusObject"))
            ->SetAsString(StatusTekst(dataSet.FieldByName(S("OFF_STATUSOBJECT"))->AsInteger()));
    };
}

TQumoClientDataSet* GroepDetails(TQumoDBForm& form)
{
    TQumoClientDataSet* details = form.CreateClientDataSet(S("DSPO365SelectGroepDetails"), S("CDSDetails"));
    details->SetReadOnly(true);
    details->SetIDField(S("OGRD_ID"));
    details->AddCalcField(S("Detailtype"), TFieldType::ftString, 20);
    details->OnCalcFields = [](TDataSet& dataSet) {
        const int type = dataSet.FieldByName(S("OGRTYPE"))->AsInteger();
        dataSet.FieldByName(S("Detailtype"))
            ->SetAsString(type >= 0 && type < int(cDetailtypes.size()) ? cDetailtypes[type].toString() : QString());
    };
    details->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"CODE", "Code"},
                                {"OMSCHRIJVING", "Omschrijving"},
                                {"SCHOOLJAAR", "Schooljaar"},
                                {"IS_CODE", "Instelling"},
                                {"Detailtype", "Type"}});
    };
    return details;
}

QComboBox* Keuze(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* box = Named<QComboBox>(name, parent);
    box->addItem(QString());
    box->addItems(items);
    EscapeWistKeuze(box);
    return box;
}

QComboBox* Keuze(QWidget* parent, const char* name)
{
    return Keuze(parent, S(name));
}

QToolButton* PijlKnop(QWidget* parent, const char* name, TAdminBitmapType glyph, const QString& hint)
{
    auto* button = Named<QToolButton>(S(name), parent);
    button->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph))));
    button->setToolTip(hint);
    return button;
}

QString DatabaseName(const TQumoForm& form)
{
    const auto connection = form.GetConnection();
    if (TDMQumo* session = DMQumo(); session && session->SessionActive()) {
        try {
            if (session->GetConnection() == connection)
                return session->DatabaseName();
        } catch (const EQumoError&) {
            // The session module has no connection: ask this screen's.
        }
    }
    return connection ? connection->Server().GetDatabaseNames().value(0) : QString();
}

QString FilterConditie(const TDataSet& dataSet, const QString& text, const QString& fieldName)
{
    const auto conditie = [&text](const TField& field) {
        if (field.DataType() == TFieldType::ftInteger || field.DataType() == TFieldType::ftLargeint) {
            bool number = false;
            const qint64 value = text.trimmed().toLongLong(&number);
            return S("(%1 = %2)").arg(field.FieldName()).arg(number ? value : -1);
        }
        QString literal = text.toLower();
        literal.replace(QLatin1Char('\''), S("''"));
        return S("(LOWER(%1) like '%%2%')").arg(field.FieldName(), literal);
    };
    if (!fieldName.isEmpty()) {
        const TField* field = dataSet.FindField(fieldName);
        return field ? conditie(*field) : QString();
    }
    QStringList delen;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField* field = dataSet.Fields(i);
        if (field->IsCalculated())
            continue;
        const TFieldType type = field->DataType();
        if (type == TFieldType::ftString || type == TFieldType::ftMemo || type == TFieldType::ftInteger
            || type == TFieldType::ftLargeint)
            delen << conditie(*field);
    }
    return delen.join(S(" OR "));
}

void Filter0365DataSet(TQumoClientDataSet& dataSet, const QString& text, const QString& fieldName)
{
    const QString naam = S(SnelfilterNaam);
    const QString conditie = dataSet.Active() && !text.isEmpty() ? FilterConditie(dataSet, text, fieldName) : QString();
    if (conditie.isEmpty()) {
        if (dataSet.NamedFilterActive(naam))
            dataSet.SetNamedFilterActive(naam, false);
        return;
    }
    dataSet.AddNamedFilter(naam, conditie, false, 0, true);
}

void AddLogTexts(TQumoClientDataSet& log)
{
    log.AddCalcField(S("RequestType"), TFieldType::ftString, 50);
    log.AddCalcField(S("Brontype"), TFieldType::ftString, 30);
    log.AddCalcField(S("Callstatus"), TFieldType::ftString, 80);
    log.OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("RequestType"))
            ->SetAsString(Tenantregels::RequestTypeTekst(dataSet.FieldByName(S("CL_REQUESTTYPE"))->AsInteger()));
        dataSet.FieldByName(S("Brontype"))
            ->SetAsString(Tenantregels::BronTekst(dataSet.FieldByName(S("CL_SOURCETYPE"))->AsInteger()));
        dataSet.FieldByName(S("Callstatus"))
            ->SetAsString(Tenantregels::StatusTekst(dataSet.FieldByName(S("CL_STATUS"))->AsInteger()));
    };
}

void KoppelInstelling(TQumoLookupEdit& lookup, TDataSource* master, TQumoClientDataSet& eigen)
{
    if (master)
        Adminprefs::InitInstellingLookup(&lookup, master);
    if (lookup.LookupDataSet() == &eigen && !eigen.Active())
        eigen.Open();
}

QFormLayout* InstellingPaneel(QWidget* owner, TDataSet* instellingen, TQumoLookupEdit*& lookup, QLabel*& naam,
                              std::function<void()> onChange)
{
    auto* top = Named<QWidget>(S("PTop"), owner);
    auto* form = new QFormLayout(top);
    lookup = Instellingkeuze::Lookup(top, instellingen, S("LUInstelling"));
    lookup->OnChange = std::move(onChange);
    naam = Instellingkeuze::NaamLabel(top);
    auto* instelling = new QHBoxLayout;
    instelling->addWidget(lookup);
    instelling->addWidget(naam, 1);
    auto* label = new QLabel(S("&Instelling"), top);
    label->setBuddy(lookup->Editor());
    form->addRow(label, instelling);
    return form;
}

void OpHuidigeRij(TQumoClientDataSet& list, const char* key, bool reopen, bool& busy,
                  const std::function<void()>& call, const std::function<void()>& after)
{
    const QVariant id = list.FieldByName(S(key))->Value();
    busy = true;
    list.DisableControls();
    const auto herstel = [&] {
        if (reopen) {
            list.Close();
            list.Open();
            list.Locate(S(key), id);
        }
        list.EnableControls();
        busy = false;
        after();
    };
    try {
        call();
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
}

bool MagGroepslidVerwijderen(int soort, int individu)
{
    return soort == individu
           || Qumodlg::QuestionDlg(S("Verwijderen groepslid"),
                                   S("Het te verwijderen lid is niet van het type individu.\n"
                                     "Ben je zeker dat je een lid van het type groep wilt verwijderen uit de office 365 "
                                     "groep?"),
                                   mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
                  == mrYes;
}

TQumoClientDataSet* InstellingenMetEntiteit(TQumoDBForm& form)
{
    TQumoClientDataSet* instellingen =
        form.CreateClientDataSet(S("DSPO365SelectISMetOCE"), S("CDSInstellingen"));
    instellingen->SetReadOnly(true);
    instellingen->SetIndexFieldNames(S("IS_CODE"));
    instellingen->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        accept = accept && !dataSet.FieldByName(S("IS_OFFICECOMMENTITEITLL_FK"))->IsNull();
    };
    instellingen->SetFiltered(true);
    return instellingen;
}

TQumoLookupEdit* SchooljaarKeuze(QWidget* parent, TDataSet* schooljaren, std::function<void()> onChange)
{
    auto* keuze = Named<TQumoLookupEdit>(S("LUSchooljaar"), parent);
    keuze->SetLookupDataSet(schooljaren, S("SJ_ID"), S("SJ_CODE"));
    keuze->SetSearchTitle(S("Selecteer een schooljaar"));
    keuze->OnChange = std::move(onChange);
    return keuze;
}

} // namespace O365utils
