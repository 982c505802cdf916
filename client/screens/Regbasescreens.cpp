#include "Regbasescreens.h"

#include "Dlgannuleerdepartementobject.h"
#include "Dlgcodaextragegevens.h"
#include "Dlgdatetime.h"
#include "Dlgdepartementcalldetailinfo.h"
#include "Dlgdepartementcallinfo.h"
#include "Dlgdepartementcalls.h"
#include "Dlgdimonacalls.h"
#include "Dlgdocsignpssingle.h"
#include "Dlgdocviewer.h"
#include "Dlgeiddetails.h"
#include "Dlgfieldselector.h"
#include "Dlgfloatinputbox.h"
#include "Dlgiwsearchbroerzus.h"
#include "Dlgiwsearchleerling.h"
#include "Dlgkopieerstageuurrooster.h"
#include "Dlgperiode.h"
#include "Dlgqumodigitaaltekenen.h"
#include "Dlgqumodocsignbatchsignernodsuser.h"
#include "Dlgsearchpersoneel.h"
#include "Dlgselectbic.h"
#include "Dlgselectdeelgemeente.h"
#include "Dlgselectiscontactpersoon.h"
#include "Dlgselectlvsrollen.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "Fraselectlvsrollen.h"
#include "Frastudiebewijscombinatie.h"
#include "Frazerozuzending.h"
#include "Frmbrowseinstelling.h"
#include "Frmbrowseinstellingsgroep.h"
#include "Frmbrowseklasgroepen.h"
#include "Frmbrowseklasgroepenperklas.h"
#include "Frmbrowseklasgroepenpervp.h"
#include "Frmbrowseklassen.h"
#include "Frmbrowseklassenpervp.h"
#include "Frmbrowseospinstelling.h"
#include "Frmbrowsepersoontesten.h"
#include "Frmbrowsevestigingsplaats.h"
#include "Frmbrowsevwoinstelling.h"
#include "Frmbrowsewebzerozuinstelling.h"
#include "Frmdaterange.h"
#include "Frmdiensverbandselectioninput.h"
#include "Frmpersonamelding.h"
#include "Frmerrorlist.h"
#include "Frmoffice365user.h"
#include "Frmleerlinghistoriekbase.h"
#include "Frmleerlingsearch.h"
#include "Frmlookupgemeente.h"
#include "Frmlookupmodule.h"
#include "Frmnieuwegemeente.h"
#include "Frmovernamebroerzus.h"
#include "Frmpersoontestkopieer.h"
#include "Frmpersoontestvraag.h"
#include "Frmpersoontestvragen.h"
#include "Frmpersoonvragenlijst.h"
#include "Frmsearchcursus.h"
#include "Frmselbegeleider.h"
#include "Frmselectistekst.h"
#include "Frmselectparam.h"
#include "Frmstudiebewijscombinaties.h"
#include "Frmvtstatuutbase.h"
#include "Frmzoekleerling.h"
#include "Frmzerozuzending.h"
#include "Frmzoekpersoneelslid.h"
#include "Frmwebzerozuversturen.h"
#include "Frmwebzerozuversturenpersg.h"

#include "comn/Qumoutils.h"
#include "widgets/Formmanager.h"

namespace {

template <class T>
void RegisterSigningDialog(const QString& className)
{
    Docsign::RegisterDialogClass(className, [](QWidget* owner, TDataSet* loopDataset, const QString& report) {
        return std::unique_ptr<TDigitaalTekenenDlg>(new T(owner, loopDataset, report));
    });
}

// A base that only its derived screens open: known by name, but opening it
// by that name is a fault of the caller.
TQumoFormClass BaseFormClass(const QString& className, const QString& without)
{
    return TQumoFormClass{className, [className, without](QWidget*) -> TQumoForm* {
                              Qumoutils::RaiseClientError(QStringLiteral("Interne fout: %s is een basisscherm zonder %s"),
                                                          {className, without});
                          }};
}

} // namespace

namespace Regbasescreens {

void RegisterBaseScreens(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    manager.SetModuleCaption(module, QString::fromUtf8(ModuleCaption));
    manager.RegisterDialog(FormClass<TFloatInputBoxDlg>(), module);
    manager.RegisterDialog(FormClass<TSelectDeelgemeenteForm>(), module);
    manager.RegisterDialog(FormClass<TEIDDetailsForm>(), module);
    manager.RegisterDialog(FormClass<TDocViewer>(), module);
    RegisterSigningDialog<TQumoDigitaalTekenenDlg>(QStringLiteral("TQumoDigitaalTekenenDlg"));
    RegisterSigningDialog<TDocSignPsSingleDlg>(QStringLiteral("TDocSignPsSingleDlg"));
    RegisterSigningDialog<TDocSignStaffMemberStudentDocDlg>(QStringLiteral("TDocSignStaffMemberStudentDocDlg"));
    Docsign::RegisterBatchDialogClass(QStringLiteral("TQumoDocSignBatchSignerNoDsUserDlg"),
                                      [](QWidget* owner, const QStringList& requests) {
                                          return std::unique_ptr<TDocSignBatchSignerDlg>(
                                              new TQumoDocSignBatchSignerNoDsUserDlg(owner, requests));
                                      });
    const auto add = [&](const TQumoFormClass& formClass) {
        manager.RegisterForm(formClass, module, QString());
    };
    // The lists.
    add(FormClass<TBrowseInstellingenForm>());
    add(FormClass<TBrowseWebZerozuInstellingenForm>());
    add(FormClass<TBrowseVestigingsPlaatsForm>());
    add(FormClass<TBrowseKlassenForm>());
    add(FormClass<TBrowseKlassenPerVPForm>());
    add(FormClass<TBrowseKlasgroepenForm>());
    add(FormClass<TBrowseKlasgroepenPerVPForm>());
    add(FormClass<TBrowseKlasgroepenPerKlasForm>());
    add(FormClass<TBrowseOSPInstellingForm>());
    add(FormClass<TBrowseVWOInstellingForm>());
    add(FormClass<TBrowseInstellingsgroepForm>());
    // The pickers and dialogs.
    add(FormClass<TSelectISTekstForm>());
    add(FormClass<TErrorListForm>());
    add(FormClass<TSelectParameterForm>());
    add(FormClass<TDateTimeDialog>());
    add(FormClass<TPeriodeDialog>());
    add(FormClass<TSelectBICForm>());
    add(FormClass<TSelectLVSRollenForm>());
    add(FormClass<TKopieerStageUurroosterForm>());
    add(FormClass<TDateRangeForm>());
    add(FormClass<TSelectISContactpersoonDialog>());
    add(FormClass<TCodaExtraGegevensForm>());
    add(FormClass<TFieldSelectorForm>());
    // Study certificates.
    add(FormClass<TStudiebewijsOndertekenaarDialoog>());
    add(FormClass<TStudieBewijsCombinatiesForm>());
    // The Office 365 account of a person is a base: the pupil and staff
    // files open their variants of it.
    add(BaseFormClass(TOffice365UserForm::StaticClassName(), QStringLiteral("leerling of personeelslid")));
    // Staff and pupil searches and pickers, the history bases.
    add(FormClass<TSearchPersoneelDialog>());
    add(FormClass<TZoekPersoneelslidForm>());
    add(FormClass<TDiensverbandSelectionInputForm>());
    add(FormClass<TSelectbegeleiderForm>());
    add(FormClass<TZoekLeerlingForm>());
    add(FormClass<TOvernameBroerZusForm>());
    add(FormClass<TIWSearchLeerlingDialog>());
    add(FormClass<TIWSearchBroerZusDialog>());
    add(FormClass<TLeerlingHistoriekBaseForm>());
    add(FormClass<TVTStatuutBaseform>());
    add(FormClass<TSearchLeerlingForm>());
    // Municipality, module and course look-ups.
    add(FormClass<TLookupGemeenteForm>());
    add(FormClass<TNieuweGemeenteForm>());
    add(FormClass<TLookupModuleForm>());
    add(FormClass<TSearchCursusNrForm>());
    // The WebZerozu sending screens: bases that the pupil and staff
    // exchanges derive their menu screens from.
    add(FormClass<TWebZerozuVersturenForm>());
    add(FormClass<TWebZerozuVersturenPerSGForm>());
    // The submission files: the screens of the pupil, structure and
    // arts-school exchanges derive from the base and place the frame.
    add(BaseFormClass(TZerozuZendingForm::StaticClassName(), QStringLiteral("soort zending")));
    manager.RegisterFrame(FrameClass<TZerozuZendingFrame>(QString::fromLatin1(TZerozuZendingFrame::ClassName)),
                          module);
    // The department call log.
    manager.RegisterDialog(FormClass<TDepartementCallsDialog>(), module);
    manager.RegisterDialog(FormClass<TDepartementCallInfo>(), module);
    manager.RegisterDialog(FormClass<TWebserviceCallDetailInfoDialog>(), module);
    manager.RegisterDialog(FormClass<TAnnuleerDepartementObjectDlg>(), module).Number = 401;
    // The staff platform's notification and the calls of an internship
    // declaration.
    manager.RegisterDialog(FormClass<TPersonaMeldingForm>(), module).Number = 507;
    manager.RegisterDialog(FormClass<TDimonaCallsDialog>(), module);
    // Tests and questionnaires: the question editor and the questionnaire
    // of a person, opened by the screens of definitions, staff and
    // enrolments; the list of an institution's definitions opens by its
    // name (the menu entry "Keuzelijsten|Persoon testen/vragenlijsten" of
    // "Schoolstructuur" is the structure module's own screen).
    add(FormClass<TPersoonTestVragenForm>());
    add(FormClass<TPersoonVragenlijstForm>());
    manager.RegisterDialog(FormClass<TPersoonTestVraagForm>(), module);
    manager.RegisterDialog(FormClass<TPersoonTestKopieerForm>(), module);
    manager.RegisterModuleForm(FormClass<TBrowsePersoonTestenForm>(), module, QString(), QStringLiteral("Schoolstructuur"));
}

} // namespace Regbasescreens
